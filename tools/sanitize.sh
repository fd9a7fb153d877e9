#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# CTest test of the tree; any sanitizer report fails the run.
# Usage: tools/sanitize.sh [g++|clang++]   (g++ by default)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

compiler=${1:-g++}
case "$compiler" in
  g++) cc=gcc ;;
  clang++) cc=clang ;;
  *) echo "Usage: $0 [g++|clang++]" >&2; exit 2 ;;
esac
build=build/sanitize/$cc

# The test discovery at build time runs the test programs too, so the options hold for both.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:check_initialization_order=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan-suppressions.txt:print_suppressions=0"
if symbolizer=$(command -v llvm-symbolizer); then
  export ASAN_SYMBOLIZER_PATH=$symbolizer
fi

# Configured again on every run, so the tests added since the last run are built and run too.
CXX=$compiler cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHOB_SANITIZE=ON >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure --no-tests=error -j "$(nproc)"
