#!/usr/bin/env bash
# The dayloom-cli of another build, run by RUNNER, against the build
# machine's Linux dayloom-cli: dayloom-cli.exe under wine, or the arm64
# tool under qemu-aarch64. For each request both write their calendar, at
# the same fixed time; the HTML files must be the same bytes, the PDFs the
# same apart from the creation date and the title's x (each measures the
# title in its own window font). Requests name the week start and the
# names, so that no stored setting plays a part. With events: the agenda
# of each calendar of the events reader's hand-counted table, with TZ set
# to the case's zone for both (wine gives Windows the zone TZ names), the
# same bytes; calendars with the table's events, the same HTML; a
# calendar on standard input and one at an address on Radicale, the same
# agenda; a source that fails, the same message. Usage (CTest runs it
# under tests/support/with_test_servers.sh, which names Radicale and a
# closed port in DAYLOOM_TEST_RADICALE and DAYLOOM_TEST_CLOSED, and sets
# WINEPREFIX and WINEDEBUG for wine):
#   same_as_linux_test.sh RUNNER LINUX_CLI OTHER_CLI TABLE_WRITER
# TABLE_WRITER is the other build's program that writes the table's
# calendars (tests/events/write_recurrence_table.cpp). Under wine the
# other tool reaches a Linux path on wine's drive Z:.
set -u
runner=$1
linux_cli=$2
other_cli=$3
table_writer=$4
drive=
if [ "$(basename "$runner")" = wine ]; then drive=Z:; fi
if [ ! -x "$linux_cli" ]; then
  echo "SKIPPED: no Linux tool at $linux_cli (build the test preset first)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export DAYLOOM_FIXED_TIME=20240915103000
passed=0
failed=0

# The table's calendars, NAME.ics, and its cases, "NAME ZONE YEAR MONTH
# MONTHS" a line, in cases.txt.
table=$work/table
mkdir -p "$table"
if ! "$runner" "$table_writer" "$drive$table" || [ ! -s "$table/cases.txt" ]; then
  echo "FAILED: the table's calendars could not be written"
  exit 1
fi

# The parts of a PDF that may differ, masked: the date, and the x of the
# title (drawn in the 36-point font).
masked() {
  LC_ALL=C perl -0777 -pe 's{/CreationDate \(D:[^)]*\)}{/CreationDate (D:masked)}g;
                          s{(/F2 36 Tf\r\n)-?\d+ }{${1}x }g' "$1"
}

# The arguments with @TABLE@ made the table's folder as each tool reaches
# it: the Linux path, and for the other tool the same on wine's drive Z:.
linux_arguments=()
other_arguments=()
table_arguments() {
  linux_arguments=()
  other_arguments=()
  local argument
  for argument in "$@"; do
    linux_arguments+=("${argument//@TABLE@/$table}")
    other_arguments+=("${argument//@TABLE@/$drive$table}")
  done
}

# compare LABEL LOCALE ARGUMENTS...
compare() {
  local label=$1 locale=$2
  shift 2
  table_arguments "$@"
  local case_folder=$work/$((passed + failed))
  mkdir -p "$case_folder/linux" "$case_folder/other"
  (cd "$case_folder/linux" && LC_ALL=$locale "$linux_cli" "${linux_arguments[@]}" --output "$case_folder/linux" >/dev/null) &&
    (cd "$case_folder/other" &&
      LC_ALL=$locale "$runner" "$other_cli" "${other_arguments[@]}" --output "$drive$case_folder/other" >/dev/null)
  local status=$?
  local linux_file other_file
  linux_file=$(ls "$case_folder"/linux/calendar.* 2>/dev/null | head -n 1)
  other_file=$case_folder/other/$(basename "${linux_file:-none}")
  if [ "$status" -ne 0 ] || [ -z "$linux_file" ] || [ ! -f "$other_file" ]; then
    echo "FAILED: $label: a tool failed (status $status)"
    failed=$((failed + 1))
  elif [ "${linux_file##*.}" = html ] && cmp -s "$linux_file" "$other_file"; then
    passed=$((passed + 1))
  elif [ "${linux_file##*.}" = pdf ] && cmp -s <(masked "$linux_file") <(masked "$other_file"); then
    if ! cmp -s "$linux_file" "$other_file"; then echo "note: $label: the title's x differs"; fi
    passed=$((passed + 1))
  else
    echo "FAILED: $label: the files differ"
    cmp "$linux_file" "$other_file" | head -n 1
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

# compare_output LABEL INPUT ARGUMENTS...: what both tools print, reading
# INPUT (a file) on their standard input: the same status, the same bytes
# on standard output, and the same lines on standard error (whose line
# ends are Windows' own on Windows).
compare_output() {
  local label=$1 input=$2
  shift 2
  table_arguments "$@"
  local case_folder=$work/$((passed + failed))
  mkdir -p "$case_folder"
  local linux_status=0 other_status=0
  (cd "$case_folder" && "$linux_cli" "${linux_arguments[@]}" <"$input" >linux.out 2>linux.err) || linux_status=$?
  (cd "$case_folder" && "$runner" "$other_cli" "${other_arguments[@]}" <"$input" >other.out 2>other.err) ||
    other_status=$?
  tr -d '\r' <"$case_folder/other.err" >"$case_folder/other.err.lines"
  if [ "$linux_status" -ne "$other_status" ]; then
    echo "FAILED: $label: status $linux_status on Linux, $other_status under $(basename "$runner")"
    cat "$case_folder/other.err"
    failed=$((failed + 1))
  elif ! cmp -s "$case_folder/linux.out" "$case_folder/other.out"; then
    echo "FAILED: $label: the output differs"
    diff "$case_folder/linux.out" "$case_folder/other.out" | head -n 10
    failed=$((failed + 1))
  elif ! cmp -s "$case_folder/linux.err" "$case_folder/other.err.lines"; then
    echo "FAILED: $label: the errors differ"
    diff "$case_folder/linux.err" "$case_folder/other.err.lines" | head -n 10
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

# The table's agendas, each in its case's zone as the system's.
while read -r name zone year month months; do
  TZ=$zone compare_output "agenda of $name in $zone" /dev/null --events "@TABLE@/$name.ics" --agenda \
    --month "$month" --year "$year" --months "$months"
done <"$table/cases.txt"

# Calendars with every calendar of the table on them.
every_calendar=()
for calendar in "$table"/*.ics; do every_calendar+=(--events "@TABLE@/$(basename "$calendar")"); done
compare "HTML with events, September and October" C --month 9 --year 2024 --months 2 --week-start monday \
  --english --timezone Europe/Berlin "${every_calendar[@]}"
TZ=Australia/Sydney compare "HTML with events, French names, the system's zone" fr_FR.UTF-8 --month 3 --year 2024 \
  --week-start monday --localized --weekends --week-numbers "${every_calendar[@]}"
compare "HTML with events in no printed day" C --month 6 --year 2030 --week-start sunday --english \
  --timezone Asia/Tokyo "${every_calendar[@]}"
# The same fonts and the same font module give the same embedded subset;
# under wine the page embeds the whole face instead (README).
if [ -z "$drive" ]; then
  compare "PDF with events, Polish names in an embedded font" pl_PL.UTF-8 --pdf --month 9 --year 2024 \
    --week-start monday --localized --weekends --timezone Europe/Warsaw "${every_calendar[@]}"
fi

# Standard input is read as bytes: a Ctrl-Z in a title does not end it.
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\nBEGIN:VEVENT\r\nUID:z\r\nSUMMARY:Ctrl\032Z\r\nDTSTART;VALUE=DATE:20240912\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:after\r\nSUMMARY:After it\r\nDTSTART:20240913T080000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
  >"$work/standard-input.ics"
compare_output "agenda from standard input" "$work/standard-input.ics" --events - --agenda --month 9 --year 2024 \
  --timezone UTC

# Calendar files whose names hold letters beyond ASCII, read by their names:
# accented, Cyrillic, Greek and CJK, all but the first beyond the ANSI code
# page wine gives an English system (1252). Wine takes its arguments from
# the UTF-8 locale's bytes.
names=$table/names
mkdir -p "$names"
for name in 'Fête' 'Семья' 'Οικογένεια' '家族の予定'; do
  printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Dayloom tests//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\nSUMMARY:%s\r\nDTSTART;VALUE=DATE:20240912\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    "$name" "$name" >"$names/$name.ics"
  LC_ALL=C.UTF-8 compare_output "agenda of $name.ics" /dev/null --events "@TABLE@/names/$name.ics" --agenda \
    --month 9 --year 2024 --timezone UTC
  if ! grep -qF "$name" "$work/$((passed + failed - 1))/other.out"; then
    echo "FAILED: $name.ics: its event is not in the agenda"
    failed=$((failed + 1))
  fi
done

# A missing file named in Cyrillic is named in the message as given, and an
# output folder named in Cyrillic and CJK holds the calendar, whose path the
# tool prints.
missing=$(cd "$work" && LC_ALL=C.UTF-8 "$runner" "$other_cli" --events "$drive$names/Старый.ics" --agenda 2>&1 >/dev/null |
  tr -d '\r')
if [ "$missing" = "dayloom-cli: $drive$names/Старый.ics: No such file or directory" ]; then
  passed=$((passed + 1))
else
  echo "FAILED: a missing file in Cyrillic: $missing"
  failed=$((failed + 1))
fi
output="$work/Выход 出力"
printed=$(cd "$work" && LC_ALL=C.UTF-8 "$runner" "$other_cli" --month 9 --year 2024 --week-start monday --english \
  --events "$drive$names/Семья.ics" --output "$drive$output" | tr -d '\r')
# Windows names the folder with its own separators.
if [ -n "$drive" ]; then expected="$drive${output//\//\\}\\calendar.html"; else expected="$output/calendar.html"; fi
if [ "$printed" = "$expected" ] && grep -qF 'class="event"' "$output/calendar.html"; then
  passed=$((passed + 1))
else
  echo "FAILED: an output folder in Cyrillic and CJK: the tool printed '$printed'"
  failed=$((failed + 1))
fi

# Addresses: a collection on Radicale, a missing one, and a closed port.
if [ -z "${DAYLOOM_TEST_RADICALE:-}" ] || [ -z "${DAYLOOM_TEST_CLOSED:-}" ]; then
  echo "FAILED: no test servers: run under with_test_servers.sh"
  failed=$((failed + 1))
else
  compare_output "agenda of a Radicale collection" /dev/null --events "$DAYLOOM_TEST_RADICALE/user/calendar/" \
    --agenda --month 9 --year 2024 --timezone America/New_York
  compare_output "a missing collection" /dev/null --events "$DAYLOOM_TEST_RADICALE/user/missing/" --agenda
  compare_output "nothing listens" /dev/null --events "$DAYLOOM_TEST_CLOSED/calendar.ics" --agenda
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
