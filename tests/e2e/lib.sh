# shellcheck shell=bash disable=SC2034,SC2154 # variables shared with walk.sh
# Helpers of the end-to-end walk, sourced by walk.sh: the checks and their tally, a private X
# session with a window manager, real mouse and key input at a window's client coordinates,
# screenshots, and the print jobs found in the print server's spool.
# Every wait is a poll with a limit; nothing waits longer than it must.

readonly wait_limit=15 # seconds for a window, a job or the program's end
readonly poll=0.05
readonly application_title="Расчет червячной фрезы" # also the caption of the error box

passed=0
failed=0
check() { # DESCRIPTION COMMAND...: one line per check
  local description=$1
  shift
  if "$@"; then
    echo "ok: $description"
    passed=$((passed + 1))
  else
    echo "FAILED: $description"
    failed=$((failed + 1))
    return 1
  fi
}
tally() {
  echo "$passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}
# A check whose failure makes the rest of the walk meaningless.
require() {
  check "$@" || {
    tally
    exit 1
  }
}

# Polls COMMAND... until it succeeds or the limit passes.
poll_until() {
  local deadline=$((SECONDS + wait_limit))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep "$poll"
  done
}

# --- the X session: Xvfb, openbox and the program, stopped by their process ids ---------

session_pids=()
stop_session() {
  local pid
  for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
    pid=${session_pids[i]}
    if kill "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; fi
  done
  session_pids=()
}

start_x() { # WORKDIR: sets DISPLAY
  local work=$1
  rm -f "$work/display" "$work/wm-ready"
  # -displayfd picks a free display and writes its number once the server accepts clients.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  session_pids+=($!)
  poll_until grep -q '^[0-9]' "$work/display" || { echo "Xvfb gave no display" >&2; return 1; }
  DISPLAY=":$(head -n1 "$work/display")"
  export DISPLAY
  # openbox runs its start-up command once it manages the screen.
  openbox --sm-disable --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
  session_pids+=($!)
  poll_until test -e "$work/wm-ready" || { echo "openbox did not start" >&2; return 1; }
}

app_pid=
start_program() { # PROGRAM LOG [ARGUMENT...]
  QT_QPA_PLATFORM=xcb "$1" "${@:3}" >"$2" 2>&1 &
  app_pid=$!
  session_pids+=("$app_pid")
}
program_running() { kill -0 "$app_pid" 2>/dev/null; }
program_ended() { ! program_running; }

# --- windows ----------------------------------------------------------------------------

active_window() { xdotool getactivewindow 2>/dev/null; }
# A window may vanish while xdotool walks the tree; then the search reports an error.
visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null; }
is_visible() { visible_windows | grep -qx "$1"; }
is_hidden() { ! is_visible "$1"; }
is_active() { [[ $(active_window) == "$1" ]]; }

# Waits until the active window is one of the program's windows other than those given,
# and prints its id.
new_active_window() { # KNOWN_ID...
  local deadline=$((SECONDS + wait_limit)) window
  while ((SECONDS < deadline)); do
    window=$(active_window)
    if [[ -n $window ]] && ! printf '%s\n' "$@" | grep -qx "$window" && is_visible "$window"; then
      echo "$window"
      return 0
    fi
    sleep "$poll"
  done
  return 1
}

# Waits, without a pause between looks, for the program's first visible window and prints
# its id: what follows comes the instant the window is mapped.
first_mapped_window() {
  local deadline=$((SECONDS + wait_limit)) window
  while ((SECONDS < deadline)); do
    window=$(visible_windows | head -n1)
    [[ -n $window ]] && echo "$window" && return 0
  done
  return 1
}

window_name() { xdotool getwindowname "$1" 2>/dev/null; }
window_size() { xdotool getwindowgeometry "$1" | sed -n 's/^ *Geometry: //p'; }
# A window with the caption and the client size the layout gives it.
window_is() { # ID CAPTION WIDTHxHEIGHT
  [[ $(window_name "$1") == "$2" && $(window_size "$1") == "$3" ]]
}

# --- input at client coordinates ---------------------------------------------------------
# xdotool places the pointer relative to the window's client area itself; the position
# getwindowgeometry reports is off by the frame under openbox.

click_at() { # WINDOW X Y
  xdotool mousemove --window "$1" "$2" "$3" click 1
}
# The centre of a control given by its layout box.
click_box() { # WINDOW LEFT TOP WIDTH HEIGHT
  click_at "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2))
}

# Types into the field at a layout box: the pointer puts the caret at the end of its text,
# Backspace clears it and the keys type the new text.
type_into() { # WINDOW LEFT TOP WIDTH HEIGHT TEXT
  click_at "$1" $(($2 + $4 - 24)) $(($3 + $5 / 2))
  xdotool key End
  xdotool key --delay 20 BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
  xdotool type --delay 40 "$6"
}

# The drop-down list of a combo is a window of its own, named after the application in
# _NET_WM_NAME only, which xdotool search does not read.
list_window() {
  local window
  for window in $(visible_windows); do
    [[ $(window_name "$window") == "$application_title" ]] && echo "$window" && return
  done
}
# Opens the list of the combo at a layout box with its arrow and clicks item INDEX of COUNT
# (counted from 0) where the list shows it.
choose_item() { # WINDOW LEFT TOP WIDTH HEIGHT INDEX COUNT
  local list X Y WIDTH HEIGHT SCREEN WINDOW row
  click_at "$1" $(($2 + $4 - 9)) $(($3 + $5 / 2))
  poll_until test -n "$(list_window)" || return 1
  list=$(list_window)
  eval "$(xdotool getwindowgeometry --shell "$list")"
  row=$(((HEIGHT - 2) / $7)) # a one-pixel frame around the rows
  click_at "$list" $((WIDTH / 2)) $((1 + row * $6 + row / 2))
  poll_until test -z "$(list_window)"
}

# --- screenshots -------------------------------------------------------------------------

shot_number=0
screen_png() { xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng 2>/dev/null; }
# Saves the screen once it stops changing, so the picture shows the painted windows; a
# blinking caret never stops, so two seconds are enough.
screenshot() { # NAME
  local previous="" current file
  shot_number=$((shot_number + 1))
  file=$(printf '%s/%02d-%s.png' "$screens" "$shot_number" "$1")
  local deadline=$((SECONDS + 2))
  while ((SECONDS < deadline)); do
    screen_png >"$file.new"
    current=$(md5sum <"$file.new")
    [[ $current == "$previous" ]] && break
    previous=$current
    sleep 0.1
  done
  mv "$file.new" "$file"
  last_screenshot=$file
}
# A region of the last two screenshots differs.
region_changed() { # BEFORE AFTER X Y WIDTH HEIGHT (screen coordinates)
  local a b
  a=$(pngtopnm "$1" | pnmcut "$3" "$4" "$5" "$6" | md5sum)
  b=$(pngtopnm "$2" | pnmcut "$3" "$4" "$5" "$6" | md5sum)
  [[ $a != "$b" ]]
}
# The window's client area in the last screenshot is painted, not left black.
painted() { # WINDOW WIDTH HEIGHT
  local x y mean
  read -r x y < <(client_origin "$1")
  mean=$(pngtopnm "$last_screenshot" | pnmcut "$x" "$y" "$2" "$3" | pamsumm -mean -brief)
  awk -v m="$mean" 'BEGIN { exit !(m > 100) }'
}
# Screen position of a window's client origin, as the X server has it: the client window's
# absolute position, which the frame does not shift (getwindowgeometry's does), read without
# moving the pointer.
client_origin() { # WINDOW: prints "X Y"
  xwininfo -id "$1" 2>/dev/null |
    awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
      END { if (x != "" && y != "") print x, y; else exit 1 }'
}
# The client origin once the window manager has done placing the window: the same reading
# twice, a poll apart.
settled_origin() { # WINDOW: prints "X Y"
  local deadline=$((SECONDS + wait_limit)) previous="" current
  while ((SECONDS < deadline)); do
    current=$(client_origin "$1") || current=""
    [[ -n $current && $current == "$previous" ]] && echo "$current" && return 0
    previous=$current
    sleep "$poll"
  done
  return 1
}

# --- print jobs in the spool ---------------------------------------------------------------

job_files() { find "$E2E_SPOOL" -maxdepth 1 -name 'd*-001' | sort; }
job_count() { job_files | wc -l; }
# The newest job's document once the program has finished sending it.
job_complete() { # COUNT_BEFORE
  [[ $(job_count) -gt $1 ]] && pdfinfo "$(job_files | tail -n1)" >/dev/null 2>&1
}
newest_job() { job_files | tail -n1; }
