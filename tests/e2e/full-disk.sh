#!/usr/bin/env bash
# The command line's files on a disk that fills up: a small tmpfs of its own (root only),
# with an earlier file of each output on it, then filled but for a few kilobytes. Each
# output, and a series, fails with status 1 and the system's reason, the earlier files stay
# as they were and no temporary file is left. One line per check, then "N passed, M failed".
#   tests/e2e/full-disk.sh PROGRAM
set -uo pipefail

[[ $# -eq 1 ]] || { echo "usage: $0 PROGRAM" >&2; exit 2; }
program=$(realpath "$1")
disk=$(mktemp -d)
trap 'umount "$disk" 2>/dev/null; rmdir "$disk"' EXIT
mount -t tmpfs -o size=512k tmpfs "$disk" || { echo "FAILED: a tmpfs of 512 KiB mounted"; exit 1; }

passed=0
failed=0
check() { # DESCRIPTION COMMAND...
  if "${@:2}"; then echo "ok: $1"; passed=$((passed + 1)); else echo "FAILED: $1"; failed=$((failed + 1)); fi
}

"$program" --report "$disk/r.pdf" --dxf "$disk/p.dxf" --csv "$disk/p.csv"
check "the earlier files are written while there is room" test $? -eq 0
sums=$(cd "$disk" && sha256sum r.pdf p.dxf p.csv)
mkdir "$disk/series"
table=$(mktemp)
printf 'name;teeth\na;40\nb;41\nc;42\n' >"$table"
# Full but for 8 KiB: the first write of a file goes through in part, the next one fails.
dd if=/dev/zero of="$disk/filler" bs=4k status=none 2>/dev/null
truncate -s -8K "$disk/filler"

for output in "--report r.pdf" "--dxf p.dxf --teeth-shown 20" "--csv p.csv --teeth-shown 20"; do
  read -r option name more <<<"$output"
  # shellcheck disable=SC2086 # the teeth option splits on purpose
  message=$("$program" "$option" "$disk/$name" $more 2>&1 >/dev/null)
  status=$?
  check "$option on a full disk ends with status 1" test "$status" -eq 1
  check "$option names the file and the reason" \
    test "$message" = "Не удается записать файл «$disk/$name»: на диске нет места"
done
"$program" --report "$disk/r.pdf" --dxf "$disk/p.dxf" --csv "$disk/p.csv" 2>/dev/null
check "all three at once fail too" test $? -eq 1
# A series stops at the first file it cannot write, names it, and leaves no part of a file.
series_message=$("$program" --batch "$table" --out "$disk/series" --report 2>&1 >/dev/null)
status=$?
rm -f "$table"
check "a series on a full disk ends with status 1" test "$status" -eq 1
last_line=${series_message##*$'\n'}
names_a_series_file() { # MESSAGE: one of the series' files, with the reason
  local prefix="Не удается записать файл «$disk/series/" suffix="»: на диске нет места" name
  [[ $1 == "$prefix"*"$suffix" ]] || return 1
  name=${1#"$prefix"}
  name=${name%"$suffix"}
  [[ $name == [abc].hob.json || $name == [abc].pdf ]]
}
check "a series names its file and the reason: $last_line" names_a_series_file "$last_line"
check "a series leaves no temporary file and no summary" \
  test -z "$(find "$disk/series" -name '.*' -o -name summary.csv)"
check "the earlier files are as they were" test "$(cd "$disk" && sha256sum r.pdf p.dxf p.csv)" = "$sums"
check "no temporary file is left" \
  test "$(find "$disk" -mindepth 1 -maxdepth 1 -printf '%f\n' | sort | tr '\n' ' ')" = "filler p.csv p.dxf r.pdf series "

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
