# shellcheck shell=bash disable=SC2154 # $jobs comes from walk.sh
# Checks of a printed sheet as it reached the print server, sourced by walk.sh after lib.sh:
# one job of one page, its texts and its drawings in vector paths. print_sheet keeps the job's document
# under $jobs/NAME.pdf and its text for the checks that follow.

sheet=
sheet_text=
kept_texts=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/texts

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

# The drawings are vector paths: the job holds no image at all.
no_image() {
  [[ -n $sheet ]] || return 1
  local listing
  listing=$(pdfimages -list "$sheet") || return 1
  [[ $(wc -l <<<"$listing") -eq 2 ]] # the two header lines only
}
sheet_has_no_image() {
  check "$(basename "${sheet:-none}" .pdf) sheet holds no image" no_image
}

# The job's text, in the order it was drawn, is the sheet's own and nothing of its drawings'
# lettering: as tests/e2e/texts/NAME.txt holds it for the walk's design.
text_as_kept() { [[ -n $sheet ]] && diff -u "$1" <(pdftotext -raw "$sheet" -); }
sheet_text_unchanged() { # NAME
  check "$1 sheet: its text is the sheet's own" text_as_kept "$kept_texts/$1.txt"
}
