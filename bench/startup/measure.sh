#!/usr/bin/env bash
# Start-up of the program against a bare Qt program with one window of the main menu's size
# (bench_bare_window): the milliseconds from exec to the main window's map on the X server
# and to its first painted frame, the peak resident memory at those two moments, the
# processor time used by the map (which a busy machine disturbs far less; by the first frame
# the program is already making its other windows, so that moment is left out), and the
# resident memory once the program has settled, every window made and prepared.
# The two start in rounds on a private Xvfb, one after the other, the first of the round
# alternating, so that a machine that slows down or speeds up weighs on both alike. Each
# figure is given as the ratio program / baseline of every round, summed up by its median and
# interquartile range, beside the median of each program. Then the median cost of creating
# each window of the program, in its start-up order, and visits.sh: each window's first
# visit and the memory after a walk through every window and a print.
#
#   bench/startup/measure.sh [build-dir] [rounds] [program baseline]
#
# Defaults: build/release, 30 rounds, the build's hob-calculator against its
# bench_bare_window. Two other programs (say the program built before and after a change)
# are compared the same way.
set -euo pipefail
cd "$(dirname "$0")/../.."

readonly build=${1:-build/release}
readonly rounds=${2:-30}
readonly goal=1.10

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target hob-calculator bench_bare_window bench_map_clock bench_window_costs >/dev/null
readonly clock=$build/bench/startup/bench_map_clock
readonly program=${3:-$build/app/hob-calculator}
readonly baseline=${4:-$build/bench/startup/bench_bare_window}
readonly costs=$build/bench/startup/bench_window_costs

# shellcheck source=bench/startup/lib.sh
source bench/startup/lib.sh
start_xvfb

measure() { run_retried "$clock" "$1"; }

# One unrecorded start each fills the page cache and fontconfig's cache.
measure "$program" >/dev/null
measure "$baseline" >/dev/null
for round in $(seq "$rounds"); do
  if ((round % 2)); then
    measure "$program" >>"$work/program"
    measure "$baseline" >>"$work/baseline"
  else
    measure "$baseline" >>"$work/baseline"
    measure "$program" >>"$work/program"
  fi
done
# One line per round: the program's figures, then the baseline's.
readonly columns=8
paste -d' ' "$work/program" "$work/baseline" >"$work/rounds"

report() {  # title, column, unit, number format, goal or "-"
  paired "$work/rounds" "$2" $(($2 + columns)) "$1" "$3" "$4" "$5" "$rounds"
}

printf '%s against %s' "$program" "$baseline"
retried=$(grep -c "^bench_map_clock:" "$work/errors.log" || true)
((retried == 0)) || printf ' (%d starts tried again)' "$retried"
printf '\n'
# The clock's columns: ms to the map, ms to the first frame, peak kB at each, processor ms
# used by each, resident and peak kB once settled.
report "Start-up to the main window's map" 1 ms %.1f "$goal"
report "Start-up to the main window's first frame" 2 ms %.1f "$goal"
report "Peak resident memory at the map" 3 kB %.0f -
report "Peak resident memory at the first frame" 4 kB %.0f "$goal"
report "Processor time used by the map" 5 ms %.1f -
report "Resident memory once settled" 7 kB %.0f "$goal"
report "Peak resident memory once settled" 8 kB %.0f -

# The windows in the order the program creates them; the first one also pays for Qt's set-up
# on first use (fonts, style).
readonly windows=(TForm1 TForm2 TForm3 TForm4 TForm5 TForm6 TForm8 TForm7)
for _ in $(seq "$rounds"); do "$costs" 2>>"$work/errors.log" >>"$work/costs"; done
printf 'Creating each window (ms, median of %d runs)\n ' "$rounds"
for i in "${!windows[@]}"; do
  printf ' %s %s' "${windows[i]}" "$(cut -d' ' -f$((i + 1)) "$work/costs" | summary %.2f | cut -d' ' -f1)"
done
printf '\n'

# Each window's first visit, and the memory after a walk through every window and a print.
bench/startup/visits.sh "$build" "$rounds"
