#!/usr/bin/env bash
# Builds the libFuzzer targets of the core with clang and runs each of them, side by side,
# for a bounded time (60 seconds unless given) from the committed seeds in fuzz/corpus/.
# A broken invariant or a sanitizer report fails the run; its input is kept in
# build/fuzz/findings/. Copy it into fuzz/corpus/<target>/ under a name saying what it is:
# the test test_seeds_<target> replays every seed there, so it becomes a regression test.
# Usage: tools/fuzz.sh [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh

seconds=${1:-60}
build=build/fuzz
targets=(fuzz_number_reading fuzz_read_module fuzz_accept_input fuzz_keystrokes fuzz_formats
  fuzz_whole_design fuzz_design_json fuzz_design_table)

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHOB_FUZZ=ON -DHOB_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

if symbolizer=$(command -v llvm-symbolizer); then
  export ASAN_SYMBOLIZER_PATH=$symbolizer
fi
mkdir -p "$build/findings"
pids=()
for target in "${targets[@]}"; do
  # New inputs go to the first corpus folder, so the committed seeds stay as they are.
  mkdir -p "$build/corpus/$target"
  "$build/fuzz/$target" "$build/corpus/$target" "fuzz/corpus/$target" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$target-" >"$build/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "$target: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" \
      | grep -o '[0-9]*$') runs, no finding"
  else
    failed=1
    echo "$target: FINDING (log $build/$target.log)" >&2
    grep -A20 -m1 -E 'Invariant broken|ERROR: |runtime error' "$build/$target.log" >&2 || true
  fi
done
exit "$failed"
