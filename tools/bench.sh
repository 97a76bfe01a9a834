#!/usr/bin/env bash
# Runs the suite's benchmarks (not tests) and prints their figures. Builds
# the suite first (on a fresh machine, tools/suite.sh installs what the build
# needs); the start-up benchmark runs under Xvfb.
#
#   tools/bench.sh [RUNS]     RUNS alternating start-up runs per program (20)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
runs="${1:-20}"

need=()
for p in xvfb xauth libxcb1-dev libxcb-damage0-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
  sudo_cmd=(); [[ "$(id -u)" != 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null

# The programs run in a private session: their own runtime and settings
# folders (the quiz counts its starts; the user's settings stay untouched),
# no desktop session bus, and an audio driver that plays into nothing but
# does play, so the launcher's music is loaded as it would be at a desktop.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
mkdir "$scratch/config"
session=(env -u DBUS_SESSION_BUS_ADDRESS -u SESSION_MANAGER
  XDG_RUNTIME_DIR="$scratch/runtime" XDG_CONFIG_HOME="$scratch/config"
  SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb)

suite="$build/suite"
echo "== Start-up until the first window is mapped, its first frame drawn, and peak memory (VmHWM) one second later"
echo "   against a minimal Qt Widgets window with one line of Japanese text (Xvfb, SDL dummy audio);"
echo "   bench_minimal_textbox is the same window with an empty one-line text box"
echo "   load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
xvfb-run -a -s "-screen 0 1280x1024x24" "${session[@]}" \
  "$build/bench/startup/bench_startup" "$runs" "$build/bench/startup/bench_minimal" \
  "$build/bench/startup/bench_minimal_textbox" \
  "$suite/Tollimark" "$suite/Veskalind" "$suite/Quendriloその２.exe" "$suite/Brenquist" "$suite/Hobrenzel"
echo "   load after: $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== Sound (SDL's dummy audio driver, so no sound card is needed)"
"${session[@]}" "$build/bench/launcher/bench_sound" "$suite" 20

echo "== Quiz: loading one question from a 32,767-line question file"
"${session[@]}" QT_QPA_PLATFORM=offscreen "$build/bench/quiz/bench_questionfile"

echo "== Drill: the make-10 search over all 10,000 inputs"
"$build/bench/drill/drill_make10_bench" 20
