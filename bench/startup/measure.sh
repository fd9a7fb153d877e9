#!/usr/bin/env bash
# Start-up time (from exec to the main window's map on the X server, and to its first painted
# frame) and peak resident memory at those two moments, of the program against a bare Qt
# program with one comparable window. Runs both alternately on a private Xvfb and prints
# median, quartiles and range of each figure, and the ratio of the medians; then the median
# cost of creating each window of the program, in its start-up order.
#
#   bench/startup/measure.sh [build-dir] [runs]     (defaults: build/release, 20)
set -euo pipefail
cd "$(dirname "$0")/../.."

readonly build=${1:-build/release}
readonly runs=${2:-20}
readonly goal=1.3

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target hob-calculator bench_bare_window bench_map_clock bench_window_costs >/dev/null
readonly clock=$build/bench/startup/bench_map_clock
readonly program=$build/app/hob-calculator
readonly bare=$build/bench/startup/bench_bare_window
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

measure() { "$clock" "$1" 2>>"$work/errors.log" || { cat "$work/errors.log" >&2; exit 1; }; }

# One unrecorded start each fills the page cache and fontconfig's cache.
measure "$program" >/dev/null
measure "$bare" >/dev/null
for _ in $(seq "$runs"); do
  measure "$program" >>"$work/program"
  measure "$bare" >>"$work/bare"
done

# Column $1 of file $2 with format $3: median, first and third quartile, minimum and maximum.
summary() {
  cut -d' ' -f"$1" "$2" | sort -g | awk -v f="$3" '
    { v[NR] = $1 }
    function at(q,  i, k) { i = 1 + q * (NR - 1); k = int(i); return v[k] + (i - k) * (v[k + 1 < NR ? k + 1 : NR] - v[k]) }
    END { printf f " " f " " f " " f " " f "\n", at(0.5), at(0.25), at(0.75), v[1], v[NR] }'
}

report() {  # title, column, unit, number format
  read -r pm pq1 pq3 plo phi < <(summary "$2" "$work/program" "$4")
  read -r bm bq1 bq3 blo bhi < <(summary "$2" "$work/bare" "$4")
  local ratio
  ratio=$(awk -v a="$pm" -v b="$bm" 'BEGIN { printf "%.2f", a / b }')
  printf '%s (%s, %d runs each)\n' "$1" "$3" "$runs"
  printf '  hob-calculator     median %9s  quartiles %s-%s  range %s-%s\n' "$pm" "$pq1" "$pq3" "$plo" "$phi"
  printf '  bench_bare_window  median %9s  quartiles %s-%s  range %s-%s\n' "$bm" "$bq1" "$bq3" "$blo" "$bhi"
  printf '  ratio of medians   %s (goal within %s)\n' "$ratio" "$goal"
}

# The clock's columns: ms to the map, ms to the first frame, peak kB at each.
report "Start-up to the main window's map" 1 ms %.1f
report "Start-up to the main window's first frame" 2 ms %.1f
report "Peak resident memory at the map" 3 kB %.0f
report "Peak resident memory at the first frame" 4 kB %.0f

# The windows in the order the program creates them; the first one also pays for Qt's set-up
# on first use (fonts, style).
readonly windows=(TForm1 TForm2 TForm3 TForm4 TForm5 TForm6 TForm8 TForm7)
for _ in $(seq "$runs"); do "$costs" 2>>"$work/errors.log" >>"$work/costs"; done
printf 'Creating each window at start-up (ms, median of %d runs)\n ' "$runs"
for i in "${!windows[@]}"; do
  printf ' %s %s' "${windows[i]}" "$(summary $((i + 1)) "$work/costs" %.2f | cut -d' ' -f1)"
done
printf '\n'
