#!/usr/bin/env bash
# The command line against plain programs that write the same: --json --design, --dxf, --csv
# and --help against bench_plain_writer writing the same bytes in one call (the files once
# more against its --synced write, as safe as the program's file writer), and --report
# against bench_bare_pdf, a bare QPdfWriter program writing as many pages as the report
# (seven). Each pair runs in
# rounds, one after the other, the first of the round alternating; bench_run_clock gives
# the milliseconds from exec to the end and the peak resident memory. Each figure is the
# ratio program / yardstick of every round, median and interquartile range.
#
#   bench/commandline/measure.sh [build-dir] [rounds] [program]
set -euo pipefail
cd "$(dirname "$0")/../.."

readonly build=${1:-build/release}
readonly rounds=${2:-30}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target hob-calculator bench_run_clock bench_plain_writer bench_bare_pdf >/dev/null
readonly program=${3:-$build/app/hob-calculator}
readonly clock=$build/bench/commandline/bench_run_clock
readonly plain=$build/bench/commandline/bench_plain_writer
readonly bare_pdf=$build/bench/commandline/bench_bare_pdf

# shellcheck source=bench/startup/lib.sh
source bench/startup/lib.sh
files=$work/files
mkdir -p "$files"
# Qt's own folder for the report and the bare PDF program, so neither has a note to make.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# A design of 20 teeth read from its file, as a script would pass one.
"$program" --json --degree 8 --module 1.125 --teeth 20 >"$files/design.json"
"$program" --json --design "$files/design.json" >"$files/json.bytes"
"$program" --help >"$files/help.bytes"
"$program" --dxf "$files/profile.dxf" --design "$files/design.json"
"$program" --csv "$files/profile.csv" --design "$files/design.json"

# One pair a case: a name, the program's arguments, the yardstick's command, the goals of
# time and memory.
cases=(
  "--json --design|--json --design $files/design.json|$plain $files/json.bytes|2.0|3"
  "--dxf|--dxf $files/out.dxf --design $files/design.json|$plain $files/profile.dxf $files/plain.dxf|2.0|3"
  "--csv|--csv $files/out.csv --design $files/design.json|$plain $files/profile.csv $files/plain.csv|2.0|3"
  "--dxf, against a synced write|--dxf $files/out.dxf --design $files/design.json|$plain $files/profile.dxf $files/plain.dxf --synced|-|-"
  "--csv, against a synced write|--csv $files/out.csv --design $files/design.json|$plain $files/profile.csv $files/plain.csv --synced|-|-"
  "--help|--help|$plain $files/help.bytes|2.0|3"
  "--report (7 sheets)|--report $files/out.pdf --design $files/design.json|$bare_pdf $files/bare.pdf|1.3|-"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name arguments yardstick time_goal memory_goal <<<"$entry"
  read -ra arguments <<<"$arguments"
  read -ra yardstick <<<"$yardstick"
  : >"$work/program"
  : >"$work/yardstick"
  "$clock" "$program" "${arguments[@]}" >/dev/null
  "$clock" "${yardstick[@]}" >/dev/null
  for round in $(seq "$rounds"); do
    if ((round % 2)); then
      "$clock" "$program" "${arguments[@]}" >>"$work/program"
      "$clock" "${yardstick[@]}" >>"$work/yardstick"
    else
      "$clock" "${yardstick[@]}" >>"$work/yardstick"
      "$clock" "$program" "${arguments[@]}" >>"$work/program"
    fi
  done
  paste -d' ' "$work/program" "$work/yardstick" >"$work/rounds"
  paired "$work/rounds" 1 3 "hob-calculator $name: time to its end" ms %.2f "$time_goal" "$rounds"
  paired "$work/rounds" 2 4 "hob-calculator $name: peak resident memory" kB %.0f "$memory_goal" "$rounds"
done
