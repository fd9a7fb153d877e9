#!/usr/bin/env bash
# The whole design walked with real X input on a private X server with openbox, every sheet
# printed through the print server that tools/cups.sh runs, and the error box of a print
# with no default printer. One line per check, then "N passed, M failed".
#   tools/cups.sh tests/e2e/walk.sh PROGRAM OUTPUT_DIR
set -uo pipefail

[[ $# -eq 2 ]] || { echo "usage: $0 PROGRAM OUTPUT_DIR" >&2; exit 2; }
[[ -n ${E2E_SPOOL:-} && -n ${E2E_QUEUE:-} ]] || { echo "$0: run it through tools/cups.sh" >&2; exit 2; }
program=$(realpath "$1")
out=$2
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/sheets.sh
source "$(dirname "$0")/sheets.sh"

readonly menu_caption="Расчет зуборезного инструмента"
readonly tolerance_caption="Расчет червячных фрез "
only_main_visible() { [[ $(visible_windows) == "$main" ]]; }
at_origin() { [[ $(client_origin "$1") == "$2 $3" ]]; } # WINDOW X Y

rm -rf "$out"
screens=$out/screens
jobs=$out/jobs
mkdir -p "$screens" "$jobs"
work=$(mktemp -d)
trap 'stop_session; rm -rf "$work"' EXIT
trap 'exit 130' INT TERM

require "X server and openbox started" start_x "$work"

# --- start-up: the main menu comes first, the other windows are made behind it ------------
# A click sent the instant the main menu is mapped waits until every window exists and is
# then handled by the complete program.
start_program "$program" "$out/early-click.log"
early=$(first_mapped_window) || true
click_box "$early" 54 115 300 25 # B1
early_input=$(new_active_window "$early") || true
check "a click at B1 the instant the main menu is mapped opens the input window" \
  window_is "$early_input" "$menu_caption" 438x405
click_box "$early_input" 294 349 110 25 # Отмена
poll_until is_active "$early"
click_box "$early" 54 255 300 25 # B5
if check "and B5 then ends that program" poll_until program_ended; then
  wait "$app_pid"
  check "with status 0" test $? -eq 0
fi

# The window manager's close (openbox's Alt+F4) as soon as the new main menu has the focus
# ends the program, however far its start-up has come.
start_program "$program" "$out/early-close.log"
early=$(first_mapped_window) || true
poll_until is_active "$early"
xdotool key alt+F4
if check "the window manager's close of a main menu just shown ends the program" \
  poll_until program_ended; then
  wait "$app_pid"
  check "with status 0" test $? -eq 0
fi

# Windows destroyed by another X client (xdotool windowclose) go on as if closed: the
# warning box as if closed with OK, the input window as if closed by its close box (B1
# shows it again), and the main menu ends the program.
start_program "$program" "$out/lost-windows.log"
lost_main=$(new_active_window) || true
click_box "$lost_main" 54 115 300 25 # B1
lost_input=$(new_active_window "$lost_main") || true
type_into "$lost_input" 349 123 70 24 26 # BoxMk
click_box "$lost_input" 32 349 110 25    # OK
warning_box=$(new_active_window "$lost_main" "$lost_input") || true
check "a module of 26 brings up the warning box" test "$(window_name "$warning_box")" = Warning
xdotool windowclose "$warning_box"
check "the warning box destroyed by another client: the input window is active again" \
  poll_until is_active "$lost_input"
click_box "$lost_input" 294 349 110 25 # Отмена
check "and its Отмена closes it" poll_until is_hidden "$lost_input"
check "and the main menu is active" poll_until is_active "$lost_main"
click_box "$lost_main" 54 115 300 25 # B1
lost_input=$(new_active_window "$lost_main") || true
xdotool windowclose "$lost_input"
check "the input window destroyed by another client: the main menu is active again" \
  poll_until is_active "$lost_main"
click_box "$lost_main" 54 115 300 25 # B1
input_again=$(new_active_window "$lost_main" "$lost_input") || true
check "B1 then shows the input window again" window_is "$input_again" "$menu_caption" 438x405
click_box "$input_again" 294 349 110 25 # Отмена
poll_until is_active "$lost_main"
xdotool windowclose "$lost_main"
if check "the main menu destroyed by another client ends the program" poll_until program_ended; then
  wait "$app_pid"
  check "with status 0" test $? -eq 0
fi

# --- a design walked by the keyboard alone: Enter presses the focused button -------------
# Each window opens with its first button focused: B1, OK, "Далее >>", "<< Назад"; Tab moves on.
start_program "$program" "$out/keyboard.log"
kb_main=$(new_active_window) || true
require "the main menu is active for the keyboard walk" window_is "$kb_main" "$menu_caption" 406x316
xdotool key Return
kb_input=$(new_active_window "$kb_main") || true
check "Enter on B1 shows the input window" window_is "$kb_input" "$menu_caption" 438x405
xdotool key Return
check "Enter on its focused OK accepts the input and closes it" poll_until is_hidden "$kb_input"
check "the main menu is active again" poll_until is_active "$kb_main"
xdotool key Tab Return
kb_type=$(new_active_window "$kb_main" "$kb_input") || true
check "Tab and Enter on B2 show the hob type window" window_is "$kb_type" "$menu_caption" 514x519
xdotool key Return
kb_dimensions=$(new_active_window "$kb_main" "$kb_input" "$kb_type") || true
check "Enter on \"Далее >>\" shows the main dimensions window" \
  window_is "$kb_dimensions" "$menu_caption" 514x519
xdotool key KP_Enter
kb_profile=$(new_active_window "$kb_main" "$kb_input" "$kb_type" "$kb_dimensions") || true
check "the keypad's Enter on \"Далее >>\" shows the tooth profile window" \
  window_is "$kb_profile" "$menu_caption" 514x519
xdotool key Return
check "Enter on its focused \"<< Назад\" closes the tooth profile window" poll_until is_hidden "$kb_profile"
check "the main dimensions window is active again" poll_until is_active "$kb_dimensions"
xdotool key Tab Tab Return
check "Tab, Tab and Enter on Отмена unwind the chain to the main menu" poll_until is_active "$kb_main"
xdotool key Tab Tab Tab Return
if check "Tab three times from B2 and Enter on B5 end the program" poll_until program_ended; then
  wait "$app_pid"
  check "with status 0" test $? -eq 0
fi

start_program "$program" "$out/program.log"
main=$(new_active_window) || true
require "the main menu is the active window" window_is "$main" "$menu_caption" 406x316
screenshot main-menu
# The window manager gets the hob icon at each size Qt hands to X11 (16 to 128 pixels).
icon_sizes=$(xprop -id "$main" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
check "the main menu carries the hob icon from 16 to 128 pixels: $icon_sizes" \
  test "$icon_sizes" = "Icon (16 x 16) Icon (24 x 24) Icon (32 x 32) Icon (48 x 48) Icon (64 x 64) Icon (128 x 128) "

# --- input data: the five values typed and chosen, printed, then accepted --------------
click_box "$main" 54 115 300 25 # B1
input=$(new_active_window "$main") || true
require "B1 shows the input window" window_is "$input" "$menu_caption" 438x405
screenshot input-window

# A first set of values, printed as they stand.
choose_item "$input" 349 80 70 24 4 5 # BoxST: 11
type_into "$input" 349 123 70 24 2.5 # BoxMk
type_into "$input" 349 183 70 24 40  # EdZk
choose_item "$input" 308 232 111 24 5 6 # Box: Сталь 45
choose_item "$input" 349 281 70 24 1 2 # BoxKv: 0,8
screenshot input-typed
print_sheet input "$input" 163 349 110 25 # Печать
sheet_shows "Исходные данные" "1. Степень точности 11" "2,5" "40" "Сталь 45" "0,8"

# The values of the design that follows: degree 7, module 1, 17 teeth, height factor 1.
choose_item "$input" 349 80 70 24 0 5
type_into "$input" 349 123 70 24 1
type_into "$input" 349 183 70 24 17
choose_item "$input" 349 281 70 24 0 2
# The X selection goes through the rule of the field it is pasted into: the module text
# selected with a double click and pasted into the degree field with the middle button
# leaves the degree as it is.
xdotool mousemove --window "$input" $((349 + 20)) $((123 + 12)) click --repeat 2 1
xdotool mousemove --window "$input" $((349 + 20)) $((80 + 12)) click 2
print_sheet input-after-selection-paste "$input" 163 349 110 25
check "a middle click pastes nothing into the degree field" sheet_has_line "1. Степень точности 7"
click_box "$input" 32 349 110 25 # OK
check "OK closes the input window" poll_until is_hidden "$input"
check "the main menu is active again" poll_until is_active "$main"

# --- hob type: a type and the options, printed ------------------------------------------
click_box "$main" 54 150 300 25 # B2
type_window=$(new_active_window "$main" "$input") || true
require "B2 shows the hob type window" window_is "$type_window" "$menu_caption" 514x519
click_at "$type_window" 48 107                  # RB1
choose_item "$type_window" 286 195 58 21 1 4   # Box1: 10
choose_item "$type_window" 202 221 142 21 1 2  # Box2: Левозаходная
screenshot type-window
print_sheet type "$type_window" 375 110 109 25 # Печать
sheet_shows "Расчет" "1. Класс точности AA" "Цельная прецизионная (1)" "10°" "Левозаходная" \
  "Шлифованный" "Р6М5" "Сталь 45" "17"

# --- roughness and cutting conditions, from "Дополнитльно ..." --------------------------
click_box "$type_window" 375 69 110 25
roughness=$(new_active_window "$main" "$input" "$type_window") || true
require "\"Дополнитльно ...\" shows the roughness window" window_is "$roughness" "$menu_caption" 514x519
screenshot roughness-window
check "the roughness window is painted" painted "$roughness" 514 519
print_sheet roughness "$roughness" 300 465 110 25
sheet_shows "Шероховатость поверхностей фрезы (мкм)" "Рекомендуемые режимы резанья" \
  "1. Посадочное отверстие Ra" "12,5" "6,3" "Подача мм/об" "Скорость резания м/мин"
click_box "$roughness" 89 465 110 25 # Отмена
check "Отмена closes the roughness window" poll_until is_hidden "$roughness"
check "the hob type window is active again" poll_until is_active "$type_window"

# --- main dimensions and tooth profile ------------------------------------------------------
click_box "$type_window" 375 221 110 25 # Далее >>
dimensions=$(new_active_window "$main" "$input" "$type_window" "$roughness") || true
require "\"Далее >>\" shows the main dimensions window" window_is "$dimensions" "$menu_caption" 514x519
screenshot main-dimensions-window
check "the main dimensions window is painted" painted "$dimensions" 514 519
print_sheet main-dimensions "$dimensions" 375 118 110 25
sheet_shows "Основные расчетные размеры фрезы" "Zo 16" "Dao, мм 86,65" "К 3" "Dmo, мм 83,25" \
  "γmo 0°41'" "Pzo, мм 21772" "Lр, мм 14" "Lб, мм 4" "L, мм 22" "do, мм 28" "d1, мм 71" "Нк, мм 7,1"
sheet_has_no_image
sheet_text_unchanged main-dimensions

click_box "$dimensions" 375 221 110 25 # Далее >>
profile=$(new_active_window "$main" "$input" "$type_window" "$roughness" "$dimensions") || true
require "\"Далее >>\" shows the tooth profile window" window_is "$profile" "$menu_caption" 514x519
screenshot tooth-profile-window
check "the tooth profile window is painted" painted "$profile" 514 519
print_sheet tooth-profile "$profile" 358 241 110 25
sheet_shows "Размеры профиля зубьев в нормальном сечении" "Размеры профиля зубьев в осевом сечении" \
  "Pno, мм 3,141" "Sno, мм 1,67" "hao, мм 1,25" "ho, мм 2,5" "ρ ao, мм" "ρ fo, мм" "Pxo, мм 3,141" \
  "α xRo" "α xLo"
sheet_has_no_image
sheet_text_unchanged tooth-profile

read -r first_x first_y < <(settled_origin "$profile")
# --- the same sheet saved as PDF through the save dialog -----------------------------------
saved_dir=$(realpath -m "$out/saved")
mkdir -p "$saved_dir"
saved=$saved_dir/tooth-profile.pdf
printed_words=$(pdftotext -raw "$sheet" - | tr -s ' \n' '  ')
jobs_before_saving=$(job_count)
xdotool key ctrl+e
save_dialog=$(new_active_window "$main" "$input" "$type_window" "$roughness" "$dimensions" "$profile") || true
check "Ctrl+E in the tooth profile window opens the save dialog" test -n "$save_dialog"
screenshot save-dialog
# The name field has the focus, with the name taken from the sheet's title.
xdotool key ctrl+a
xdotool type --delay 20 "$saved"
xdotool key Return
check "Return in the save dialog closes it" poll_until is_hidden "$save_dialog"
check "the tooth profile window is active again" poll_until is_active "$profile"
check "the sheet is saved as a file" poll_until test -s "$saved"
check "the saved sheet is one A4 page" test "$(pdfinfo "$saved" | sed -n 's/^Pages: *//p')" = 1
check "the saved sheet is titled by its sheet and the design" \
  test "$(pdfinfo "$saved" | sed -n 's/^Title: *//p')" = "Размеры профиля зубьев — Фреза m 1 z 17 класс AA"
check "the saved sheet names its sheet as subject and the program as creator" \
  test "$(pdfinfo "$saved" | sed -n 's/^Subject: *//p;s/^Creator: *//p' | paste -sd '|')" = \
  "Размеры профиля зубьев|$application_title"
check "the saved sheet reads as the printed one, text for text" \
  test "$(pdftotext -raw "$saved" - | tr -s ' \n' '  ')" = "$printed_words"
check "saving sent no job to the print server" test "$(job_count)" -eq "$jobs_before_saving"

click_box "$profile" 43 241 110 25 # << Назад
check "<< Назад closes the tooth profile window" poll_until is_hidden "$profile"
check "the main dimensions window is active again" poll_until is_active "$dimensions"
click_box "$dimensions" 375 221 110 25 # Далее >>
# A window shown again may come with a new X window: it is known by being the new one.
profile=$(new_active_window "$main" "$input" "$type_window" "$roughness" "$dimensions") || true
check "\"Далее >>\" shows the tooth profile window again" window_is "$profile" "$menu_caption" 514x519
check "the tooth profile window reappears where it first stood" \
  poll_until at_origin "$profile" "$first_x" "$first_y" ||
  echo "  its client origin: first $first_x $first_y, now $(client_origin "$profile")"
click_box "$profile" 200 241 110 25 # Отмена
check "Отмена unwinds the chain to the main menu" poll_until is_active "$main"
check "the main menu is the only window left after the chain cancel" poll_until only_main_visible
screenshot after-chain-cancel

# --- tolerances -------------------------------------------------------------------------------
click_box "$main" 54 185 300 25 # B3
tolerances=$(new_active_window "$main" "$input" "$type_window" "$roughness" "$dimensions" "$profile") || true
require "B3 shows the tolerance window" window_is "$tolerances" "$tolerance_caption" 514x519
screenshot tolerance-window
before=$last_screenshot
# The caption of parameter 5 in the list (ScrollBox1 at 34, 325, rows 17 apart) opens Tab3.
click_at "$tolerances" 100 $((325 + 2 + 6 + 4 * 17 + 7))
screenshot tolerance-tab3
read -r tx ty < <(client_origin "$tolerances")
check "a parameter caption of the list opens another tab" \
  region_changed "$before" "$last_screenshot" $((tx + 44)) $((ty + 51)) 428 267
print_sheet tolerances "$tolerances" 302 484 110 25
sheet_shows "Допуски и предельные отклонения параметров фрезы" "по ГОСТ 9324-80 (мкм)" \
  "1. Диаметр посадочного отверстия H5" "2. Радиальное биение буртиков 5" "3. Торцовое биение буртиков 3"

# --- a minimised window comes back with its main-menu button --------------------------------
xdotool windowminimize "$tolerances"
check "the tolerance window can be minimised" poll_until is_hidden "$tolerances"
click_box "$main" 54 185 300 25 # B3
check "B3 brings the minimised tolerance window back" poll_until is_visible "$tolerances"
check "and makes it the active window" poll_until is_active "$tolerances"
screenshot tolerance-window-restored

# --- the error paths: the print system failing, no default printer ----------------------------
error_box=
find_error_box() {
  error_box=$(xdotool search --onlyvisible --name "^$application_title\$" 2>/dev/null | head -n1)
  [[ -n $error_box ]]
}
# "Печать" of the tolerance window shows the error box within the wait limit, sends no job,
# and the window goes on once the box is closed.
print_fails() { # CASE
  local jobs_before
  jobs_before=$(job_count)
  click_box "$tolerances" 302 484 110 25 # Печать
  check "$1: Печать shows the error box \"$application_title\"" poll_until find_error_box
  screenshot "error-box-$(tr ' ' - <<<"$1")"
  check "$1: no job reached the print server" test "$(job_count)" -eq "$jobs_before"
  xdotool key Return
  check "$1: Return closes the error box" poll_until is_hidden "$error_box"
  check "$1: the tolerance window is still there and active" poll_until is_active "$tolerances"
}
cupsd_pid() { cat "$E2E_CUPSD_PID_FILE"; }
cupsd_gone() { ! kill -0 "$1" 2>/dev/null; }

cupsreject "$E2E_QUEUE"
print_fails "a queue refusing jobs"
cupsaccept "$E2E_QUEUE"
print_sheet tolerances-accepted-again "$tolerances" 302 484 110 25
sheet_shows "Допуски и предельные отклонения параметров фрезы"

# The server killed after a job and started again: a print while it is down fails, and the
# next print reaches the new server.
pid=$(cupsd_pid)
kill -KILL "$pid"
poll_until cupsd_gone "$pid"
print_fails "a print server that is down"
check "the print server starts again" "$E2E_CUPSD_START"
print_sheet tolerances-restarted-server "$tolerances" 302 484 110 25
sheet_shows "Допуски и предельные отклонения параметров фрезы"

# A server that takes the connection and never answers.
pid=$(cupsd_pid)
kill -STOP "$pid"
print_fails "a print server that does not answer"
jobs_before=$(job_count)
kill -CONT "$pid"
sleep 1
check "no job reached the print server once it answered again" test "$(job_count)" -eq "$jobs_before"
print_sheet tolerances-server-answering "$tolerances" 302 484 110 25
sheet_shows "Допуски и предельные отклонения параметров фрезы"

lpadmin -x "$E2E_QUEUE"
print_fails "no default printer"
click_box "$tolerances" 103 484 110 25 # Отмена
check "after the error Отмена still closes the tolerance window" poll_until only_main_visible
check "and the main menu is active" poll_until is_active "$main"

# The printer back: the same window prints again.
lpadmin -p "$E2E_QUEUE" -E -v file:///dev/null -m raw 2>/dev/null && lpadmin -d "$E2E_QUEUE"
click_box "$main" 54 185 300 25 # B3
tolerances=$(new_active_window "$main") || true
check "B3 shows the tolerance window again" window_is "$tolerances" "$tolerance_caption" 514x519
print_sheet tolerances-again "$tolerances" 302 484 110 25
sheet_shows "Допуски и предельные отклонения параметров фрезы"

# --- the end --------------------------------------------------------------------------------
click_box "$tolerances" 103 484 110 25
poll_until is_active "$main"
# The main menu's context menu, looked at and left with Escape.
xdotool mousemove --window "$main" 20 300 click 3
screenshot main-menu-context-menu
xdotool key Escape
check "Escape leaves the context menu and the main menu active" poll_until is_active "$main"

# --- the design as a document: saved, then opened through the open dialog and as the argument --
design_file=$saved_dir/walked.hob.json
xdotool key ctrl+s
design_dialog=$(new_active_window "$main") || true
check "Ctrl+S in the main menu of a design never saved opens the save dialog" test -n "$design_dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$design_file"
xdotool key Return
check "Return in the save dialog closes it" poll_until is_hidden "$design_dialog"
check "the design is saved as a file" poll_until test -s "$design_file"
check "the main menu's title names the file" \
  poll_until window_is "$main" "walked.hob.json - $menu_caption" 406x316
click_box "$main" 54 255 300 25 # B5
if check "B5 ends the program" poll_until program_ended; then
  wait "$app_pid"
  check "the program ended with status 0" test $? -eq 0
fi

# The windows of an opened design are those of the design typed and clicked above: the type
# sheet shows its choices.
opened_design_shows() { # WHERE
  click_box "$main" 54 150 300 25 # B2
  type_window=$(new_active_window "$main") || true
  check "$1: B2 shows the hob type window" window_is "$type_window" "$menu_caption" 514x519
  print_sheet "type-$1" "$type_window" 375 110 109 25
  sheet_shows "1. Класс точности AA" "Цельная прецизионная (1)" "10°" "Левозаходная" \
    "Шлифованный" "Сталь 45" "17"
  click_box "$type_window" 375 170 110 25 # Отмена
  poll_until is_active "$main"
  click_box "$main" 54 255 300 25 # B5
  check "$1: B5 ends the program without a question" poll_until program_ended
}

start_program "$program" "$out/reopened.log"
main=$(new_active_window) || true
require "the program starts again with the main menu" window_is "$main" "$menu_caption" 406x316
xdotool key ctrl+o
open_dialog=$(new_active_window "$main") || true
check "Ctrl+O in the main menu opens the open dialog" test -n "$open_dialog"
screenshot open-dialog
xdotool key ctrl+a
xdotool type --delay 20 "$design_file"
xdotool key Return
check "Return in the open dialog closes it" poll_until is_hidden "$open_dialog"
check "the opened design's file names the main menu" \
  poll_until window_is "$main" "walked.hob.json - $menu_caption" 406x316
screenshot opened-design
opened_design_shows "opened through the dialog"

start_program "$program" "$out/argument.log" "$design_file"
main=$(new_active_window) || true
check "a design file as the one argument opens it in the windows" \
  poll_until window_is "$main" "walked.hob.json - $menu_caption" 406x316
opened_design_shows "the file argument"

# --- a print server that stalls in the middle of the document ---------------------------------
# A proxy in front of the print server passes on only the first 3,000 bytes of the document:
# the print fails with the error box within two of the print's waits (5 s each), and the job
# left without its document is cancelled on the server (state 7), not left waiting.
last_job_cancelled() {
  [[ $(awk '$1 == "State" { state = $2 } END { print state }' "$E2E_JOB_CACHE") == 7 ]]
}
"$(dirname "$0")/stalling-proxy.py" "$work/stalling.sock" "$CUPS_SERVER" 3000 &
session_pids+=($!)
poll_until test -S "$work/stalling.sock"
CUPS_SERVER=$work/stalling.sock start_program "$program" "$out/stalled-print.log"
main=$(new_active_window) || true
click_box "$main" 54 115 300 25 # B1
input=$(new_active_window "$main") || true
error_box=
printed_at=$SECONDS
click_box "$input" 163 349 110 25 # Печать
until find_error_box || ((SECONDS - printed_at > 30)); do sleep "$poll"; done
check "a print stalled in its document shows the error box within 30 s" test -n "$error_box"
screenshot error-box-a-print-stalled-in-its-document
check "its job is cancelled on the print server" poll_until last_job_cancelled
check "and no job waits for the rest of its document" \
  test -z "$(lpstat -W not-completed -o "$E2E_QUEUE")"
xdotool key Return
check "Return closes the error box" poll_until is_hidden "$error_box"
click_box "$input" 294 349 110 25 # Отмена
poll_until is_active "$main"
click_box "$main" 54 255 300 25 # B5
check "and B5 ends the program" poll_until program_ended

tally
