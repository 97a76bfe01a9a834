#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer as well) in build-fuzz/ and runs each one after
# the other for the given number of seconds, on a working copy of its seed
# corpus (fuzz/corpus/<harness>; the seeds themselves are never changed).
#
#   bash tools/fuzz.sh [seconds] [harness...]     default: 60 seconds, all
#
# Prints executions per second, runs and the outcome of each harness, and
# exits non-zero when one of them found a fault; the input that shows it is
# kept in build-fuzz/findings/<harness>/, the run's log next to it.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build-fuzz"
seconds="${1:-60}"
shift || true

source "$root/tools/install-packages.sh"
source "$root/tools/sanitizers/env.sh"
install_packages build-essential cmake pkg-config qt6-base-dev libsdl2-mixer-dev "${sanitizer_packages[@]}"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE= \
  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" "${launcher[@]}" \
  -DSUITE_FUZZ=ON -DBUILD_TESTING=OFF -DSUITE_WARNINGS_AS_ERRORS=ON \
  -DSUITE_PARTS="colourlab;quiz;drill" >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_all

harnesses=("$@")
if ((${#harnesses[@]} == 0)); then
  for corpus in "$root"/fuzz/corpus/*/; do
    harnesses+=("$(basename "$corpus")")
  done
fi

# As in the tests: no screen, no speakers, a settings folder of its own.
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$build/config"
mkdir -p "$XDG_CONFIG_HOME"

failed=0
printf '%-16s %10s %12s  %s\n' harness exec/s runs outcome
for name in "${harnesses[@]}"; do
  work="$build/corpus/$name"
  findings="$build/findings/$name"
  log="$build/findings/$name.log"
  mkdir -p "$work" "$findings"
  status=0
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  speed="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)"
  if ((status == 0)); then
    outcome=clean
  else
    outcome="FAULT (exit $status; see $log)"
    failed=1
  fi
  printf '%-16s %10s %12s  %s\n' "$name" "${speed:--}" "${runs:--}" "$outcome"
done
exit "$failed"
