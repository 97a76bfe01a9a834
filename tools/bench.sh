#!/usr/bin/env bash
# Runs the suite's benchmarks (not tests) and prints their figures. Needs a
# build (tools/suite.sh test or run) and, for the start-up benchmark, Xvfb.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"

need=()
for p in xvfb xauth libxcb1-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if ((${#need[@]})); then
  sudo_cmd=(); [[ "$(id -u)" != 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${need[@]}"
fi
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)"

echo "== Launcher start-up (under Xvfb)"
xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/bench/launcher/bench_startup" 20 "$build/suite/Tollimark" "$build/bench/launcher/bench_minimal"

echo "== Sound (SDL's disk audio driver, so no sound card is needed)"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$build/bench/launcher/bench_sound" "$build/suite" 20

echo "== Quiz: loading one question from a 32,767-line question file"
QT_QPA_PLATFORM=offscreen "$build/bench/quiz/bench_loadquestion"

echo "== Drill: the make-10 search over all 10,000 inputs"
"$build/bench/drill/drill_make10_bench" 20
