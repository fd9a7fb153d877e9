#!/usr/bin/env bash
# A series in one run against the shell loop it replaces: ROWS designs through --batch, and
# the same designs through ROWS separate runs of the program, in paired rounds, the first of
# the round alternating. Two pairs: the design files (--batch against --json runs, which
# also generate the wheel a design file does not hold) and the reports (--batch --report
# against --report runs: the same work a design). Each figure is the ratio of every round,
# median and interquartile range.
#
#   bench/series/measure.sh [build-dir] [rows] [rounds] [files|reports]  (both unless named)
set -euo pipefail
cd "$(dirname "$0")/../.."

readonly build=${1:-build/release}
readonly rows=${2:-1000}
readonly rounds=${3:-30}
readonly only=${4:-}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target hob-calculator >/dev/null
program=$(realpath "$build/app/hob-calculator")
readonly program

# shellcheck source=bench/startup/lib.sh
source bench/startup/lib.sh

# Designs over degrees, modules, teeth (17 to 150) and hands, every one accepted.
readonly degrees=(7 8 9 10 11) modules=(1 1.125 2 3 5) hands=(right left)
{
  echo "name;degree;module;teeth;hand"
  for ((i = 0; i < rows; i++)); do
    echo "d$i;${degrees[i % 5]};${modules[i / 5 % 5]};$((17 + i % 134));${hands[i / 25 % 2]}"
  done
} >"$work/designs.csv"

seconds() { # COMMAND...: the wall time of the command, in seconds
  local start end
  start=$(date +%s.%N)
  "$@"
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { print e - s }'
}

batch() { # FOLDER [--report]
  rm -rf "$1"
  "$program" --batch "$work/designs.csv" --out "$1" "${@:2}" 2>/dev/null
}

# The shell loop: one run a row, the row's options as the command line's.
separately() { # FOLDER json|report
  rm -rf "$1"
  mkdir -p "$1"
  local name degree module teeth hand
  while IFS=';' read -r name degree module teeth hand; do
    local options=(--degree "$degree" --module "$module" --teeth "$teeth" --hand "$hand")
    if [[ $2 == json ]]; then
      "$program" --json "${options[@]}" >"$1/$name.hob.json"
    else
      "$program" --report "$1/$name.pdf" "${options[@]}"
    fi
  done < <(tail -n +2 "$work/designs.csv")
}

pair() { # ROUND FILE json|report
  local round=$1 file=$2 kind=$3 one other arguments=()
  [[ $kind == json ]] || arguments=(--report)
  if ((round % 2)); then
    one=$(seconds batch "$work/batch" "${arguments[@]}")
    other=$(seconds separately "$work/loop" "$kind")
  else
    other=$(seconds separately "$work/loop" "$kind")
    one=$(seconds batch "$work/batch" "${arguments[@]}")
  fi
  echo "$one $other" >>"$file"
}

for round in $(seq "$rounds"); do
  [[ $only == reports ]] || pair "$round" "$work/files" json
  [[ $only == files ]] || pair "$round" "$work/reports" report
done

echo "$rows designs, $(nproc) cores"
[[ $only == reports ]] ||
  paired "$work/files" 1 2 "design files: --batch against separate --json runs" s %.3f - "$rounds"
[[ $only == files ]] ||
  paired "$work/reports" 1 2 "reports: --batch --report against separate --report runs" s %.3f \
    - "$rounds"
