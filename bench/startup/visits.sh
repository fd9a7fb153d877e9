#!/usr/bin/env bash
# The first visit of each window against a bare window's re-show, and the program's memory
# after a walk through every window and a print against a bare program's after the same.
# bench_first_visits runs in rounds on a private Xvfb, in turns as the program (every window
# visited twice by a user's walk) and as the bare program (bare windows of the same sizes,
# each shown once at start, then shown again by a click), the first of the round
# alternating. Each visit is timed from the click on the button that opens the window to its
# first frame on the server. Each figure is given as the ratio of every round, median and
# interquartile range.
#
#   bench/startup/visits.sh [build-dir] [rounds]
set -euo pipefail
cd "$(dirname "$0")/../.."

readonly build=${1:-build/release}
readonly rounds=${2:-30}
readonly goal=1.3

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_first_visits >/dev/null
readonly visits=$build/bench/startup/bench_first_visits

# shellcheck source=bench/startup/lib.sh
source bench/startup/lib.sh
start_xvfb

measure() { run_retried "$visits" "$1"; }

measure program >/dev/null
measure bare >/dev/null
for round in $(seq "$rounds"); do
  if ((round % 2)); then
    measure program >>"$work/program"
    measure bare >>"$work/bare"
  else
    measure bare >>"$work/bare"
    measure program >>"$work/program"
  fi
done

# The program's line: seven first visits, seven second ones, four memory figures; the bare
# program's: seven re-shows, four memory figures. One line per round, the program's first.
readonly windows=("the input window" "the hob type window" "the main dimensions window"
  "the tooth profile window" "the roughness window" "the tolerance window" "the About box")
readonly n=${#windows[@]}
readonly bare=$((2 * n + 4))
paste -d' ' "$work/program" "$work/bare" >"$work/rounds"
for i in "${!windows[@]}"; do
  paired "$work/rounds" $((i + 1)) $((bare + i + 1)) \
    "First visit of ${windows[i]} against a bare window's re-show" ms %.2f "$goal" "$rounds"
  paired "$work/rounds" $((i + 1)) $((n + i + 1)) \
    "  the same against its own second visit" ms %.2f - "$rounds"
done
paired "$work/rounds" $((2 * n + 1)) $((bare + n + 1)) \
  "Resident memory once settled, against the bare program's" kB %.0f - "$rounds"
paired "$work/rounds" $((2 * n + 3)) $((bare + n + 3)) \
  "Resident memory after the walk and a print, against the bare program's" kB %.0f - "$rounds"
