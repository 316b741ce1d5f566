#!/usr/bin/env bash
# dayloom-cli.exe under wine against the Linux dayloom-cli: for each
# request both write their calendar, at the same fixed time; the HTML files
# must be the same bytes, the PDFs the same apart from the creation date
# and the title's x (each measures the title in its own window font).
# Requests name the week start and the names, so that no stored setting
# plays a part. Usage (CTest sets WINEPREFIX and WINEDEBUG):
#   same_as_linux_test.sh LINUX_CLI WINDOWS_CLI
set -u
linux_cli=$1
windows_cli=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export DAYLOOM_FIXED_TIME=20240915103000
passed=0
failed=0

# The parts of a PDF that may differ, masked: the date, and the x of the
# title (drawn in the 36-point font).
masked() {
  LC_ALL=C perl -0777 -pe 's{/CreationDate \(D:[^)]*\)}{/CreationDate (D:masked)}g;
                          s{(/F2 36 Tf\r\n)-?\d+ }{${1}x }g' "$1"
}

# compare LABEL LOCALE ARGUMENTS...
compare() {
  local label=$1 locale=$2
  shift 2
  local case_folder=$work/$((passed + failed))
  mkdir -p "$case_folder/linux" "$case_folder/windows"
  (cd "$case_folder/linux" && LC_ALL=$locale "$linux_cli" "$@" --output "$case_folder/linux" >/dev/null) &&
    (cd "$case_folder/windows" && LC_ALL=$locale wine "$windows_cli" "$@" --output "Z:$case_folder/windows" >/dev/null)
  local status=$?
  local linux_file windows_file
  linux_file=$(ls "$case_folder"/linux/calendar.* 2>/dev/null | head -n 1)
  windows_file=$case_folder/windows/$(basename "${linux_file:-none}")
  if [ "$status" -ne 0 ] || [ -z "$linux_file" ] || [ ! -f "$windows_file" ]; then
    echo "FAILED: $label: a tool failed (status $status)"
    failed=$((failed + 1))
  elif [ "${linux_file##*.}" = html ] && cmp -s "$linux_file" "$windows_file"; then
    passed=$((passed + 1))
  elif [ "${linux_file##*.}" = pdf ] && cmp -s <(masked "$linux_file") <(masked "$windows_file"); then
    if ! cmp -s "$linux_file" "$windows_file"; then echo "note: $label: the title's x differs"; fi
    passed=$((passed + 1))
  else
    echo "FAILED: $label: the files differ"
    cmp "$linux_file" "$windows_file" | head -n 1
    failed=$((failed + 1))
  fi
}

compare "HTML, Monday first" C --month 9 --year 2024 --week-start monday --english
compare "HTML, weekends in a picked colour" C --month 2 --year 2000 --week-start sunday --color 1A2B3C --english
compare "HTML, two months, week numbers, Friday and Saturday off" C --month 12 --year 2099 --week-start monday \
  --english --months 2 --week-numbers --weekend fri,sat
compare "HTML, French names" fr_FR.UTF-8 --month 8 --year 1900 --week-start monday --localized --weekends
compare "PDF, Monday first, weekend tiles" C --pdf --month 9 --year 2024 --week-start monday --weekends --english
compare "PDF, Sunday first, plain" C --pdf --month 2 --year 2024 --week-start sunday --english
compare "PDF, A4, week numbers" C --pdf --month 1 --year 2025 --week-start monday --english --paper a4 --week-numbers
compare "PDF, tiles for 192 pixels per inch" C --pdf --month 6 --year 2025 --week-start sunday --english --weekends \
  --dpi 192
compare "PDF, three months" C --pdf --month 11 --year 2024 --week-start sunday --english --months 3 --weekends
compare "PDF, French names" fr_FR.UTF-8 --pdf --month 2 --year 2024 --week-start sunday --localized --weekends

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
