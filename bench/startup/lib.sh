# shellcheck shell=bash disable=SC2034 # variables used by the scripts that source it
# What the start-up benchmarks share: a private Xvfb with a black root and no window
# manager, and the summary of a column of figures.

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
# -br makes the root black, so a clock sees when a window's first frame arrives.
start_xvfb() {
  Xvfb -br -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
    sleep 0.1
  done
  [[ -s $work/display ]] || { echo "Xvfb gave no display number" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")" QT_QPA_PLATFORM=xcb
}

# On a shared machine a start now and then fails to reach the server; such a start is tried
# again, up to three times, and its output kept only once it succeeds.
#   run_retried PROGRAM ARGUMENT...
run_retried() {
  for _ in 1 2 3; do
    "$@" 2>>"$work/errors.log" && return
  done
  cat "$work/errors.log" >&2
  kill -0 "$xvfb_pid" 2>/dev/null || echo "Xvfb ended: $(cat "$work/xvfb.log")" >&2
  exit 1
}

# The numbers on standard input: median, first and third quartile, minimum and maximum,
# each in format $1.
summary() {
  sort -g | awk -v f="$1" '
    { v[NR] = $1 }
    function at(q,  i, k) { i = 1 + q * (NR - 1); k = int(i); return v[k] + (i - k) * (v[k + 1 < NR ? k + 1 : NR] - v[k]) }
    END { printf f " " f " " f " " f " " f "\n", at(0.5), at(0.25), at(0.75), v[1], v[NR] }'
}

# One figure of paired rounds: in file $1, column $2 holds the program's figure and column
# $3 the baseline's, one round a line. Prints the medians and the ratio per round.
#   paired FILE COLUMN BASELINE_COLUMN TITLE UNIT FORMAT GOAL|- ROUNDS
paired() {
  local file=$1 column=$2 base=$3 pm bm rm rq1 rq3 rlo rhi
  read -r pm _ < <(awk -v c="$column" '{ print $c }' "$file" | summary "$6")
  read -r bm _ < <(awk -v c="$base" '{ print $c }' "$file" | summary "$6")
  read -r rm rq1 rq3 rlo rhi < <(awk -v c="$column" -v b="$base" '{ print $c / $b }' "$file" | summary %.3f)
  printf '%s (%d rounds)\n' "$4" "$8"
  printf '  medians            %s %s against %s %s\n' "$pm" "$5" "$bm" "$5"
  printf '  ratio per round    median %s  interquartile %s-%s  range %s-%s' "$rm" "$rq1" "$rq3" "$rlo" "$rhi"
  [[ $7 == - ]] || printf '  (goal at most %s)' "$7"
  printf '\n'
}
