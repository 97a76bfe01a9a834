#!/usr/bin/env bash
# Checks an installed suite under PREFIX (a `cmake --install` prefix, or the
# usr folder of an unpacked package) the way a user meets it:
# - every program has its command in PREFIX/bin, linked into the suite
#   folder PREFIX/lib/fennowick;
# - each menu entry starts an existing command and has its icon in every
#   size of the icon theme; the metadata is there;
# - each command answers --help and --version without a display, and
#   refuses an unknown option with exit code 2;
# - each program, started from its command on Qt's offscreen platform,
#   opens its window and finds its data next to its real file: the launcher
#   plays its tune, the quiz reads its answer keys without a start-up
#   message;
# - the question checker finds nothing in the installed questions, checks
#   the folder the quiz reads when given none, and makes a user's own
#   question folder once (--init); its manual page (English and Japanese)
#   and the teachers' guide to the questions are installed and read whole.
# Usage: tools/check-install.sh PREFIX
#        tools/check-install.sh --from-build BUILD   (installs BUILD into a
#                                                  temporary prefix first)
set -uo pipefail

usage="usage: tools/check-install.sh PREFIX | --from-build BUILD"
work="$(mktemp -d)"
started=()
cleanup() {
  for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

if [[ "${1:-}" == --from-build ]]; then
  prefix="$work/prefix"
  cmake --install "${2:?$usage}" --prefix "$prefix" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; echo "FAIL  cmake --install ${2}"; exit 1; }
else
  prefix="${1:?$usage}"
fi
prefix="$(cd "$prefix" && pwd)"
suite="$prefix/lib/fennowick"
domain="io.github.fennowick"
failures=0
passes=0

pass() { passes=$((passes + 1)); echo "ok    $*"; }
fail() { failures=$((failures + 1)); echo "FAIL  $*"; }

# command, program name, file in the suite folder
programs=(
  "tollimark Tollimark Tollimark"
  "veskalind Veskalind Veskalind"
  "quendrilo Quendrilo Quendriloその２.exe"
  "brenquist Brenquist Brenquist"
  "hobrenzel Hobrenzel Hobrenzel"
)

# Waits until the file exists and holds a line matching the pattern, or the
# process has ended; true when the line came.
wait_for_line() {
  local file="$1" pattern="$2" pid="$3"
  for _ in $(seq 1 600); do
    grep -q -- "$pattern" "$file" 2>/dev/null && return 0
    kill -0 "$pid" 2>/dev/null || { grep -q -- "$pattern" "$file" 2>/dev/null; return; }
    sleep 0.2
  done
  return 1
}

versions=()
for entry in "${programs[@]}"; do
  read -r command name file <<<"$entry"
  bin="$prefix/bin/$command"

  if [[ -L "$bin" && "$(readlink -f "$bin")" == "$(readlink -f "$suite/$file")" && -x "$suite/$file" ]]; then
    pass "$command links to lib/fennowick/$file"
  else
    fail "$command: $bin does not link to $suite/$file"
    continue
  fi

  # No display at all: the answers come before any window system is asked.
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --version 2>"$work/err")"
  code=$?
  if [[ $code == 0 && "$out" =~ ^$name\ \(Fennowick\)\ バージョン\ ([0-9]+\.[0-9]+\.[0-9]+)$ && ! -s "$work/err" ]]; then
    versions+=("${BASH_REMATCH[1]}")
    pass "$command --version: $out"
  else
    fail "$command --version: exit $code, output '$out', errors '$(cat "$work/err")'"
  fi
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --help 2>"$work/err")"
  code=$?
  if [[ $code == 0 && "$out" == "使い方 (Usage): $command [--help | --version]"* && "$out" == *"--version"* && ! -s "$work/err" ]]; then
    pass "$command --help"
  else
    fail "$command --help: exit $code, output '$out'"
  fi
  out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --no-such-option 2>"$work/err")"
  code=$?
  if [[ $code == 2 && -z "$out" && "$(wc -l <"$work/err")" == 1 ]] && grep -q -- "--no-such-option" "$work/err"; then
    pass "$command refuses an unknown option: $(cat "$work/err")"
  else
    fail "$command --no-such-option: exit $code, output '$out', errors '$(cat "$work/err")'"
  fi

  # Started from its command, in a folder of its own, with settings and
  # sound kept away from the user's. Qt reports each top-level window's
  # backing store as the window is first shown; that line says the program
  # got as far as its window.
  home="$work/$command"
  mkdir -p "$home/config"
  (cd "$home" && exec env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$home/audio.raw" \
    QT_LOGGING_RULES="qt.qpa.backingstore.debug=true" "$bin" >"$home/out" 2>"$home/log") &
  pid=$!
  started+=("$pid")
  if ! wait_for_line "$home/log" "qt.qpa.backingstore" "$pid"; then
    fail "$command did not open a window: $(grep -v '^qt\.' "$home/log" | head -3)"
  elif ! kill -0 "$pid" 2>/dev/null; then
    fail "$command ended right after it opened its window"
  elif grep -q "^$name: " "$home/log"; then
    fail "$command: $(grep "^$name: " "$home/log")"
  else
    case "$command" in
    tollimark)
      # The tune lies in サウンド next to the real program; a missing sound is
      # skipped silently, so the audio output opens only when it was found.
      for _ in $(seq 1 600); do [[ -e "$home/audio.raw" ]] && break; sleep 0.2; done
      if [[ -e "$home/audio.raw" ]]; then
        pass "$command started and plays its tune from $suite/サウンド"
      else
        fail "$command started but never played its tune"
      fi
      ;;
    quendrilo) pass "$command started and read its answer keys from $suite/Quendriloその２" ;;
    *) pass "$command started" ;;
    esac
  fi
  # Nothing here needs a clean end.
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
done

# The question checker, where the build made it: from its command, without
# a display, it finds nothing to report in the installed questions; without
# a folder it checks the installed ones while the user has none of their
# own, and --init makes that folder as a copy of them, once.
if [[ -e "$suite/quendrilo-check" ]]; then
  mkdir -m 700 "$work/runtime"
  check=(env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/check-data"
    "$prefix/bin/quendrilo-check")
  own="$work/check-data/fennowick/Quendriloその２"
  shipped="$(readlink -f "$suite/Quendriloその２")"
  if [[ "$(readlink -f "$prefix/bin/quendrilo-check")" == "$(readlink -f "$suite/quendrilo-check")" ]] \
    && "${check[@]}" "$suite/Quendriloその２" >"$work/check" 2>&1; then
    pass "quendrilo-check finds nothing in the installed questions"
  else
    fail "quendrilo-check: $(head -3 "$work/check")"
  fi
  out="$("${check[@]}" 2>&1)"
  code=$?
  if [[ $code == 0 && "$out" == "調べるフォルダー: $shipped（プログラムと一緒の問題。"* && "$(wc -l <<<"$out")" == 1 ]]; then
    pass "quendrilo-check without a folder checks $shipped"
  else
    fail "quendrilo-check without a folder: exit $code, output '$out'"
  fi
  out="$("${check[@]}" --init 2>&1)"
  code=$?
  if [[ $code == 0 && "$out" == *"$own"* ]] && diff -r "$shipped" "$own" >/dev/null; then
    pass "quendrilo-check --init copies the installed questions to $own"
  else
    fail "quendrilo-check --init: exit $code, output '$out'"
  fi
  echo "mine" >"$own/Quendrilo-100.txt"
  out="$("${check[@]}" --init 2>&1)"
  code=$?
  if [[ $code == 1 && "$(cat "$own/Quendrilo-100.txt")" == mine ]]; then
    pass "quendrilo-check --init leaves an existing folder as it is"
  else
    fail "quendrilo-check --init over an existing folder: exit $code, output '$out'"
  fi
  out="$("${check[@]}" 2>&1)"
  code=$?
  if [[ $code == 1 && "$out" == "調べるフォルダー: $own（自分の問題のフォルダー）"* ]]; then
    pass "quendrilo-check without a folder checks the user's own"
  else
    fail "quendrilo-check with an own folder: exit $code, output '$out'"
  fi

  # The checker's own manual page, not a link to the suite's, in both
  # languages, and the guide in both; each read whole (and the pages laid
  # out without a warning where groff is there to do it).
  for page in "$prefix/share/man/man1/quendrilo-check.1.gz" "$prefix/share/man/ja/man1/quendrilo-check.1.gz"; do
    if [[ -f "$page" && ! -L "$page" ]] && gzip -t "$page" 2>/dev/null && zcat "$page" | grep -qF -- '\-\-init'; then
      warnings=""
      if command -v groff >/dev/null; then
        warnings="$(zcat "$page" | groff -k -man -Tutf8 -ww -z 2>&1)"
      fi
      if [[ -z "$warnings" ]]; then
        pass "manual page ${page#"$prefix/"}"
      else
        fail "manual page ${page#"$prefix/"}: $warnings"
      fi
    else
      fail "no manual page of its own for quendrilo-check: $page"
    fi
  done
  for guide in "$prefix/share/doc/fennowick/teachers-guide.ja.md.gz" "$prefix/share/doc/fennowick/teachers-guide.en.md.gz"; do
    if gzip -t "$guide" 2>/dev/null && zcat "$guide" | grep -q 'quendrilo-check --init' \
      && zcat "$guide" | grep -q 'Quendrilo-xxx.txt' && zcat "$guide" | grep -q 'UTF-16'; then
      pass "teachers' guide ${guide#"$prefix/"}"
    else
      fail "no teachers' guide at $guide"
    fi
  done
fi

if [[ ${#versions[@]} == 5 && "$(printf '%s\n' "${versions[@]}" | sort -u | wc -l)" == 1 ]]; then
  pass "all five programs report version ${versions[0]}"
else
  fail "the programs report different versions: ${versions[*]}"
fi

for entry in "${programs[@]}"; do
  read -r command name file <<<"$entry"
  desktop="$prefix/share/applications/$domain.$name.desktop"
  if [[ ! -f "$desktop" ]]; then
    fail "no menu entry $desktop"
    continue
  fi
  exec_command="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
  icon="$(sed -n 's/^Icon=//p' "$desktop")"
  [[ -x "$prefix/bin/$exec_command" ]] && pass "$name's menu entry starts $exec_command" \
    || fail "$name's menu entry starts '$exec_command', which is not in $prefix/bin"
  missing=()
  for size in 16 24 32 48 64 128 256; do
    png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r -a b < <(od -An -tu1 -j16 -N8 "$png" 2>/dev/null)
    if ((${#b[@]} != 8)) || (((b[2] << 8 | b[3]) != size || (b[6] << 8 | b[7]) != size)); then
      missing+=("$size")
    fi
  done
  ((${#missing[@]} == 0)) && pass "$name's icon $icon in all seven sizes" \
    || fail "$name's icon $icon missing or of the wrong size at ${missing[*]}"
done
[[ -f "$prefix/share/metainfo/$domain.Fennowick.metainfo.xml" ]] && pass "metadata installed" \
  || fail "no metadata in $prefix/share/metainfo"

echo "$passes passed, $failures failed"
((failures == 0))
