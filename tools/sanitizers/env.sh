# Sourced by .ci/run and tools/fuzz.sh: how the sanitizer builds report.
# Every finding ends the process with an error, with a symbolised stack.
sanitizers_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export ASAN_OPTIONS="detect_leaks=1:strict_init_order=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$sanitizers_dir/lsan.supp:print_suppressions=0"
if command -v llvm-symbolizer-14 >/dev/null; then
  export ASAN_SYMBOLIZER_PATH="$(command -v llvm-symbolizer-14)"
fi
# The packages the clang builds need.
sanitizer_packages=(clang-14 libclang-rt-14-dev llvm-14)
