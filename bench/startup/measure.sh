#!/usr/bin/env bash
# Start-up of the program against a bare Qt program with one window of the main menu's size
# (bench_bare_window): the milliseconds from exec to the main window's map on the X server
# and to its first painted frame, the peak resident memory at those two moments, and the
# processor time used by the map (which a busy machine disturbs far less; by the first frame
# the program is already making its other windows, so that moment is left out).
# The two start in rounds on a private Xvfb, one after the other, the first of the round
# alternating, so that a machine that slows down or speeds up weighs on both alike. Each
# figure is given as the ratio program / baseline of every round, summed up by its median and
# interquartile range, beside the median of each program. Then the median cost of creating
# each window of the program, in its start-up order.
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

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null; then
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display and writes its number once the server accepts clients;
# -br makes the root black, so the clock sees when the window's first frame arrives.
Xvfb -br -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
  sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb

# On a shared machine a start now and then fails to reach the server; such a start is tried
# again, up to three times, and recorded only once it succeeds.
measure() {
  for _ in 1 2 3; do
    "$clock" "$1" 2>>"$work/errors.log" && return
  done
  cat "$work/errors.log" >&2
  kill -0 "$xvfb_pid" 2>/dev/null || echo "Xvfb ended: $(cat "$work/xvfb.log")" >&2
  exit 1
}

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
# One line per round: the program's six figures, then the baseline's.
paste -d' ' "$work/program" "$work/baseline" >"$work/rounds"

# The numbers on standard input: median, first and third quartile, minimum and maximum,
# each in format $1.
summary() {
  sort -g | awk -v f="$1" '
    { v[NR] = $1 }
    function at(q,  i, k) { i = 1 + q * (NR - 1); k = int(i); return v[k] + (i - k) * (v[k + 1 < NR ? k + 1 : NR] - v[k]) }
    END { printf f " " f " " f " " f " " f "\n", at(0.5), at(0.25), at(0.75), v[1], v[NR] }'
}

report() {  # title, column, unit, number format, goal or "-"
  local column=$2 pm bm rm rq1 rq3 rlo rhi
  read -r pm _ < <(awk -v c="$column" '{ print $c }' "$work/rounds" | summary "$4")
  read -r bm _ < <(awk -v c=$((column + 6)) '{ print $c }' "$work/rounds" | summary "$4")
  read -r rm rq1 rq3 rlo rhi < <(awk -v c="$column" '{ print $c / $(c + 6) }' "$work/rounds" | summary %.3f)
  printf '%s (%d rounds)\n' "$1" "$rounds"
  printf '  medians            %s %s against %s %s\n' "$pm" "$3" "$bm" "$3"
  printf '  ratio per round    median %s  interquartile %s-%s  range %s-%s' "$rm" "$rq1" "$rq3" "$rlo" "$rhi"
  [[ $5 == - ]] || printf '  (goal at most %s)' "$5"
  printf '\n'
}

printf '%s against %s' "$program" "$baseline"
retried=$(grep -c "^bench_map_clock:" "$work/errors.log" || true)
((retried == 0)) || printf ' (%d starts tried again)' "$retried"
printf '\n'
# The clock's columns: ms to the map, ms to the first frame, peak kB at each, processor ms
# used by each.
report "Start-up to the main window's map" 1 ms %.1f "$goal"
report "Start-up to the main window's first frame" 2 ms %.1f "$goal"
report "Peak resident memory at the map" 3 kB %.0f -
report "Peak resident memory at the first frame" 4 kB %.0f "$goal"
report "Processor time used by the map" 5 ms %.1f -

# The windows in the order the program creates them; the first one also pays for Qt's set-up
# on first use (fonts, style).
readonly windows=(TForm1 TForm2 TForm3 TForm4 TForm5 TForm6 TForm8 TForm7)
for _ in $(seq "$rounds"); do "$costs" 2>>"$work/errors.log" >>"$work/costs"; done
printf 'Creating each window (ms, median of %d runs)\n ' "$rounds"
for i in "${!windows[@]}"; do
  printf ' %s %s' "${windows[i]}" "$(cut -d' ' -f$((i + 1)) "$work/costs" | summary %.2f | cut -d' ' -f1)"
done
printf '\n'
