# shellcheck shell=bash disable=SC2154 # $jobs comes from walk.sh
# Checks of a printed sheet as it reached the print server, sourced by walk.sh after lib.sh:
# one job of one page, its texts and its 1-bit drawings. print_sheet keeps the job's document
# under $jobs/NAME.pdf and its text for the checks that follow.

sheet=
sheet_text=

print_sheet() { # NAME WINDOW LEFT TOP WIDTH HEIGHT (the window's "Печать")
  local name=$1 before
  before=$(job_count)
  click_box "$2" "$3" "$4" "$5" "$6"
  if ! check "$name sheet: \"Печать\" sends a job to the print server" poll_until job_complete "$before"; then
    sheet=
    sheet_text=
    return
  fi
  check "$name sheet: one job" test "$(job_count)" -eq $((before + 1))
  sheet=$jobs/$name.pdf
  cp "$(newest_job)" "$sheet"
  check "$name sheet: one page" test "$(pdfinfo "$sheet" | sed -n 's/^Pages: *//p')" = 1
  # Runs of blanks stand for the columns; one blank is enough to compare.
  sheet_text=$(pdftotext -layout "$sheet" - | tr -s ' ')
}

sheet_holds() { [[ -n $sheet && $sheet_text == *"$1"* ]]; }
# A line of the sheet ends with TEXT (its value is the last on its line).
sheet_has_line() { [[ -n $sheet ]] && grep -qE -- "$1 *\$" <<<"$sheet_text"; }
sheet_shows() { # TEXT...
  local text
  for text in "$@"; do check "$(basename "${sheet:-none}" .pdf) sheet shows \"$text\"" sheet_holds "$text"; done
}

# COUNT images of WIDTH x HEIGHT at one bit per pixel.
bitmaps_of_size() { # WIDTH HEIGHT COUNT
  [[ -n $sheet ]] || return 1
  local found
  found=$(pdfimages -list "$sheet" | awk -v w="$1" -v h="$2" 'NR > 2 && $4 == w && $5 == h && $8 == 1' | wc -l)
  [[ $found -eq $3 ]]
}
sheet_has_bitmap() { # WIDTH HEIGHT [COUNT]
  local count=${3:-1}
  check "$(basename "${sheet:-none}" .pdf) sheet holds $count drawing(s) of $1 x $2, 1-bit" \
    bitmaps_of_size "$1" "$2" "$count"
}
