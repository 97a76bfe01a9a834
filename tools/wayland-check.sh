#!/usr/bin/env bash
# Runs each program of a built suite folder as a native Wayland client on a
# headless weston and checks that it starts, that its windows survive being
# maximised, filling the screen and being restored with all their controls
# (the probe plugin of tools/waylandcheck asks for these from inside the
# unchanged program), and that the about box's corners outside its ellipse
# are clear (a screenshot of the compositor's output).
#
#   bash tools/wayland-check.sh SUITE_FOLDER PROBE_PLUGIN_FOLDER
#
# CTest runs it as tools_wayland. Exit code 77 (a skipped test) where weston
# or Qt's Wayland platform is not installed or weston cannot start.
set -uo pipefail

suite="$(cd "${1:?suite folder}" && pwd)"
plugins="$(cd "${2:?probe plugin folder}" && pwd)"

skip() { echo "SKIPPED: $*"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed (Debian: weston)"
compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null ||
  skip "Qt's Wayland platform is not installed (Debian: qt6-wayland)"

work="$(mktemp -d)"
weston_pid=
cleanup() {
  [[ -n "$weston_pid" ]] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
export WAYLAND_DISPLAY=fennowick-check
# A plain green desktop, so the about box's corners can be told from it.
cat > "$work/weston.ini" <<'INI'
[shell]
background-image=
background-color=0xff00a040
panel-position=none
INI

started=$SECONDS
# --debug lets weston-screenshooter take pictures of the output.
weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 --socket="$WAYLAND_DISPLAY" \
  --config="$work/weston.ini" --idle-time=0 --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
[[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] || { cat "$work/weston.log"; skip "weston could not start"; }

# The corners of the box drawn in the about box's colour (#C0C0FF) in a
# screenshot: all four must show what lies behind the box.
about_box_corners() {
  python3 - "$1" <<'PY'
import struct, sys, zlib

def read_png(path):
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    pos, idat = 8, b''
    while pos < len(data):
        length, kind = struct.unpack('>I4s', data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    assert depth == 8 and colour in (2, 6) and interlace == 0
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, bpp, rows

width, height, bpp, rows = read_png(sys.argv[1])
box = bytes((0xC0, 0xC0, 0xFF))
def is_box(x, y):
    return rows[y][x * bpp:x * bpp + 3] == box
xs, ys = [], []
for y in range(height):
    row = rows[y]
    at = row.find(box)
    while at >= 0:
        if at % bpp == 0:
            xs.append(at // bpp); ys.append(y)
        at = row.find(box, at + 1)
if not xs:
    print('no about box in the screenshot'); sys.exit(1)
left, right, top, bottom = min(xs), max(xs), min(ys), max(ys)
print('about box drawn in %d x %d at (%d, %d)' % (right - left + 1, bottom - top + 1, left, top))
corner = 12
clear = True
for cx, cy in ((left, top), (right - corner + 1, top), (left, bottom - corner + 1), (right - corner + 1, bottom - corner + 1)):
    filled = sum(is_box(x, y) for x in range(cx, cx + corner) for y in range(cy, cy + corner))
    print('  corner at (%d, %d): %d of %d pixels in the box colour' % (cx, cy, filled, corner * corner))
    clear &= filled == 0
sys.exit(0 if clear else 1)
PY
}

failures=0
# program, the control whose Return opens a second window (accessible name)
checks=(
  "Tollimark|Fennowick"
  "Veskalind|"
  "Quendriloその２.exe|初級"
  "Brenquist|問題"
  "Hobrenzel|"
)
for entry in "${checks[@]}"; do
  program="${entry%%|*}"
  open="${entry#*|}"
  echo "== $program"
  report="$work/$program.report"
  : >"$report"
  rm -f "$work/go"
  program_started=$SECONDS
  (cd "$suite" && env QT_QPA_PLATFORM=wayland QT_PLUGIN_PATH="$plugins" QT_QPA_GENERIC_PLUGINS=fennowickprobe \
    FENNOWICK_PROBE_REPORT="$report" FENNOWICK_PROBE_OPEN="$open" FENNOWICK_PROBE_GO="$work/go" \
    SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" timeout 90 "./$program") >"$work/out" 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    grep -qx shown "$report" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ "$program" == Tollimark ]] && grep -qx shown "$report"; then
    mkdir -p "$work/shots"
    (cd "$work/shots" && weston-screenshooter >/dev/null 2>&1)
    shot=("$work"/shots/*.png)
    if [[ -f "${shot[0]}" ]] && about_box_corners "${shot[0]}"; then
      echo "  about box: corners clear"
    else
      echo "  FAIL: the about box's corners are not clear"
      failures=$((failures + 1))
    fi
  fi
  touch "$work/go"
  wait "$pid"
  status=$?
  sed 's/^/  /' "$report"
  if [[ $status -ne 0 ]] || ! grep -qx done "$report"; then
    echo "  FAIL: $program ended with status $status"
    sed 's/^/  | /' "$work/out"
    failures=$((failures + 1))
  fi
  echo "  $((SECONDS - program_started)) s"
done
echo "Wayland check: $((SECONDS - started)) s, $failures failure(s)"
((failures == 0))
