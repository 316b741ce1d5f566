#!/usr/bin/env bash
# Dayloom.exe under wine, on an X server of its own with a window manager,
# driven as a user drives it:
#   window_under_wine.sh WORK PREFIX CONTROLS_TEST DAYLOOM RECORDER GOLDEN INSTALLER EVENTS
# WORK     a folder for this run (emptied first); the screenshot goes beside it
# PREFIX   the wine prefix of this test: its wine session is started with the
#          X server, so that wine shows its windows there
# CONTROLS_TEST  the window's controls test program, run first in the session
# DAYLOOM  Dayloom.exe; it runs from a copy in WORK and writes beside it
# RECORDER record_open.exe, which the test registers as the viewer of .html
#          and .pdf files in the prefix: it records what the shell opens
# GOLDEN   the HTML calendar for September 2024, weeks from Monday, weekends
#          coloured, as the Linux program writes it
# INSTALLER  the setup program: the installed Dayloom.exe, started from its
#          Start-menu shortcut in its install folder, which it may not
#          write (made immutable with chattr, since wine runs as root),
#          makes a PDF with coloured weekends all the same
# Exits 77 (skipped) only when Xvfb cannot start.
set -euo pipefail
work=$1 prefix=$2 controls_test=$3 dayloom=$4 recorder=$5 golden=$6 installer=$7
session="$(cd "$(dirname "$0")/../../cmake" && pwd)/wine-session.sh"

source "$(dirname "$0")/../support/x_display.sh"

rm -rf "$work"
mkdir -p "$work/program"
pids=()
program_files="$prefix/drive_c/Program Files/Dayloom"
locked=
cleanup() {
  if [ -n "$locked" ]; then chattr -i "$locked" || true; fi
  "$session" stop "$prefix" || true
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

start_x_display

# No menu entries on the host, no downloads of wine's .NET and HTML engines.
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
"$session" start "$prefix"

# A first run on this account, and the recorder as the viewer of calendars.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
cp "$dayloom" "$work/program/Dayloom.exe"
cp "$recorder" "$work/program/record_open.exe"
viewer=$(windows_path "$work/program/record_open.exe")
viewer=${viewer//\\/\\\\}
cat >"$work/setup.reg" <<EOF
REGEDIT4

[-HKEY_CURRENT_USER\\Software\\Norvane]

[HKEY_CLASSES_ROOT\\.html]
@="DayloomTest.Viewer"

[HKEY_CLASSES_ROOT\\.pdf]
@="DayloomTest.Viewer"

[HKEY_CLASSES_ROOT\\DayloomTest.Viewer\\shell\\open\\command]
@="\\"$viewer\\" \\"%1\\""
EOF
wine regedit /S "$(windows_path "$work/setup.reg")"

echo "== the controls, in this process"
wine "$controls_test"

echo "== the program"
wine "$work/program/Dayloom.exe" &
program=$!
pids+=($program)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dayloom$' | head -n 1) || fail "no window appeared"
# Mapped is not yet managed: the window manager frames the window a moment
# later, and only then does activating it, or a click at a place within it,
# reach the window where it finally stands.
framed() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
wait_for framed || fail "the window manager never framed the window"
# The X window wine makes for a window the window manager frames is its
# client area.
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = 365x372 ] || fail "the client area is $size, not 365x372"
xdotool windowactivate --sync "$window"
sleep 0.5

# From "Create and view", which has the focus: September, 2024, Monday,
# coloured weekends, past "Calendars..." and Enter on "Create and view".
xdotool key --delay 80 Tab s Tab 2 0 2 4 Tab m Tab space Tab Tab Tab Tab Tab Return
html="$work/program/calendar.html"
opened="$work/program/opened.txt"
wait_for test -s "$opened" || fail "no viewer was started for calendar.html"
cmp "$golden" "$html" || fail "calendar.html differs from the Linux calendar"
grep -qxF "$(windows_path "$html")" "$opened" || fail "the viewer got $(cat "$opened"), not calendar.html"

weekstart=$(wine reg query 'HKCU\Software\Norvane\Dayloom' /v WeekStart | tr -d '\r' | awk '$1 == "WeekStart" {print $2 " " $3}')
[ "$weekstart" = "REG_SZ 0" ] || fail "WeekStart is stored as '$weekstart', not the text 0"

# With the mouse: tick "Create as PDF instead of HTML", click "Create and view".
xdotool mousemove --window "$window" 82 288 click 1 sleep 0.3 mousemove --window "$window" 276 331 click 1
pdf="$work/program/calendar.pdf"
opened_twice() { [ "$(wc -l <"$opened")" -ge 2 ]; }
wait_for opened_twice || fail "no viewer was started for calendar.pdf"
grep -qxF "$(windows_path "$pdf")" "$opened" || fail "the viewer got $(cat "$opened"), not calendar.pdf"
qpdf --check "$pdf" >/dev/null || fail "calendar.pdf does not pass qpdf --check"

# For people to look at beside the Linux window's picture.
sleep 0.3
import -window root "$work/../dayloom-window.png"

# Closing the window ends the program. Alt+F4 goes to the active window
# through XTEST, as a person's keyboard does: a key sent to the window
# itself would send its release to a window the press has just destroyed.
close_window() {
  xdotool windowactivate --sync "$window"
  xdotool key alt+F4
}
close_window
ended() { ! kill -0 "$program" 2>/dev/null || ps -o stat= -p "$program" | grep -q Z; }
wait_for ended || fail "the program did not end when its window closed"
wait "$program" || fail "the program ended with status $?"
echo "the window passed"

# Started with a calendar file, as "Open with" starts it: the title names
# the file, and the HTML calendar holds its all-day events (all-day, so
# that they fall on their days in any zone wine takes from this machine).
echo "== the program with a calendar"
month=$(date +%Y%m)
mkdir -p "$work/Family calendars"
ics="$work/Family calendars/family.ics"
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 'PRODID:-//Dayloom tests//EN' \
  BEGIN:VEVENT UID:trip@dayloom.test DTSTAMP:20240801T000000Z 'SUMMARY:School trip' \
  "DTSTART;VALUE=DATE:${month}10" END:VEVENT \
  BEGIN:VEVENT UID:visit@dayloom.test DTSTAMP:20240801T000000Z 'SUMMARY:Grandma visits' \
  "DTSTART;VALUE=DATE:${month}14" "DTEND;VALUE=DATE:${month}16" END:VEVENT \
  END:VCALENDAR >"$ics"
rm -f "$opened" "$html"
WINEDEBUG=err+all wine "$work/program/Dayloom.exe" "$(windows_path "$ics")" >"$work/dayloom-calendar.log" 2>&1 &
program=$!
pids+=($program)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dayloom - family\.ics$' | head -n 1) ||
  fail "no window named after the calendar appeared: $(xdotool search --onlyvisible --name . getwindowname 2>&1);" \
    "the program $(kill -0 "$program" 2>/dev/null && echo runs || echo ended): $(cat "$work/dayloom-calendar.log")"
wait_for framed || fail "the window manager never framed the window"
xdotool windowactivate --sync "$window"
sleep 0.5
import -window root "$work/../dayloom-window-calendar.png"
# Enter on "Create and view", which has the focus.
xdotool key Return
wait_for test -s "$opened" || fail "no viewer was started for the calendar with events"
grep -qxF "$(windows_path "$html")" "$opened" || fail "the viewer got $(cat "$opened"), not calendar.html"
has_cell() { grep -qF "<strong>$1</strong><br>$2" "$html" || fail "day $1 does not hold $2"; }
has_cell 10 '<span class="event">School trip</span><br>'
has_cell 14 '<span class="event">Grandma visits</span><br>'
has_cell 15 '<span class="event">Grandma visits</span><br>'
shown=$(grep -o 'class="event"' "$html" | wc -l)
[ "$shown" -eq 3 ] || fail "the calendar shows $shown event lines, not 3"
cp "$html" "$work/../dayloom-window-calendar.html"

# Closed and started again without it: the window kept the calendar in
# its list, names it and prints its events all the same.
close_window
wait_for ended || fail "the program with a calendar did not end when its window closed"
wait "$program" || fail "the program with a calendar ended with status $?"
kept=$(wine reg query 'HKCU\Software\Norvane\Dayloom\Calendars' | tr -d '\r')
grep -qF "$(windows_path "$ics")" <<<"$kept" || fail "the kept list does not hold family.ics: $kept"
rm -f "$opened" "$html"
wine "$work/program/Dayloom.exe" >"$work/dayloom-again.log" 2>&1 &
program=$!
pids+=($program)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dayloom - family\.ics$' | head -n 1) ||
  fail "the window started again does not name family.ics: $(xdotool search --onlyvisible --name . getwindowname 2>&1)"
wait_for framed || fail "the window manager never framed the window started again"
xdotool windowactivate --sync "$window"
sleep 0.5
xdotool key Return
wait_for test -s "$opened" || fail "no viewer was started for the kept calendar: $(cat "$work/dayloom-again.log")"
has_cell 10 '<span class="event">School trip</span><br>'
has_cell 14 '<span class="event">Grandma visits</span><br>'

# "Open with" on a second file while the window is open: the second
# program hands the file to the window and ends; one window names both.
school="$work/Family calendars/school.ics"
sed 's/^SUMMARY:School trip/SUMMARY:Parents evening/' "$ics" >"$school"
timeout 30 wine "$work/program/Dayloom.exe" "$(windows_path "$school")" >"$work/dayloom-second.log" 2>&1 ||
  fail "the second program did not end at once (status $?): $(cat "$work/dayloom-second.log")"
two_calendars() { [ "$(xdotool getwindowname "$window")" = "Dayloom - 2 calendars" ]; }
wait_for two_calendars || fail "the window is titled '$(xdotool getwindowname "$window")', not 'Dayloom - 2 calendars'"
windows=$(xdotool search --onlyvisible --name '^Dayloom' | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows are open, not 1"
sleep 0.3
import -window root "$work/../dayloom-window-second-open-with.png"
close_window
wait_for ended || fail "the program with a calendar did not end when its window closed"
wait "$program" || fail "the program with a calendar ended with status $?"
echo "the window with a calendar passed"

# The windows below start without the calendars kept so far, so that
# each title names its own.
forget_calendars() { wine reg delete 'HKCU\Software\Norvane\Dayloom\Calendars' /f >/dev/null 2>&1 || true; }

# A calendar address that answers after three seconds: Enter on "Create
# and view", then two clicks on it and Enter again while it reads. The
# presses made meanwhile are dropped: one fetch, one viewer.
echo "== the program with a slow address, pressed three times"
forget_calendars
python3 "$(dirname "$0")/../support/http_test_server.py" "$work/http.port" 2>"$work/http.log" &
pids+=($!)
wait_for test -s "$work/http.port" || fail "the test server did not start"
rm -f "$opened" "$html"
wine "$work/program/Dayloom.exe" "http://127.0.0.1:$(cat "$work/http.port")/slow-calendar/3/slow.ics" \
  >"$work/dayloom-slow.log" 2>&1 &
program=$!
pids+=($program)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dayloom - slow\.ics$' | head -n 1) ||
  fail "no window named after the slow calendar appeared"
wait_for framed || fail "the window manager never framed the window"
xdotool windowactivate --sync "$window"
sleep 0.5
xdotool key Return sleep 0.5
import -window root "$work/../dayloom-window-reading.png"  # "Create and view" greyed while it reads
xdotool mousemove --window "$window" 276 331 click --repeat 2 --delay 300 1 sleep 0.3 key Return
wait_for test -s "$opened" || fail "no viewer was started for the slow calendar: $(cat "$work/dayloom-slow.log")"
sleep 5  # time for a press that was kept to fetch again
fetches=$(grep -c 'GET /slow-calendar/' "$work/http.log" || true)
[ "$fetches" -eq 1 ] || fail "three presses fetched the calendar $fetches times, not once"
viewers=$(wc -l <"$opened")
[ "$viewers" -eq 1 ] || fail "three presses started a viewer $viewers times, not once"
grep -qF '<span class="event">slow.ics</span>' "$html" || fail "the slow calendar's event is not shown"
close_window
wait_for ended || fail "the program with the slow calendar did not end when its window closed"
wait "$program" || fail "the program with the slow calendar ended with status $?"
echo "the window with a slow calendar passed"

# Calendar files named beyond the ANSI code page wine gives an English
# system (1252), in a folder named so too, and one named with an accented
# letter it holds: each names the title and prints its event. Wine takes
# the arguments from the UTF-8 locale's bytes.
echo "== the program with calendars named in other scripts"
mkdir -p "$work/Календари"
for name in 'Fête' 'Семья' '家族'; do
  ics="$work/Календари/$name.ics"
  printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 'PRODID:-//Dayloom tests//EN' \
    BEGIN:VEVENT "UID:$name@dayloom.test" DTSTAMP:20240801T000000Z "SUMMARY:$name" \
    "DTSTART;VALUE=DATE:${month}12" END:VEVENT END:VCALENDAR >"$ics"
  rm -f "$opened" "$html"
  forget_calendars
  LC_ALL=C.UTF-8 WINEDEBUG=err+all wine "$work/program/Dayloom.exe" "$(windows_path "$ics")" \
    >"$work/dayloom-named.log" 2>&1 &
  program=$!
  pids+=($program)
  window=$(LC_ALL=C.UTF-8 timeout 20 xdotool search --sync --onlyvisible --name "^Dayloom - $name\\.ics\$" | head -n 1) ||
    fail "no window named after $name.ics appeared: $(xdotool search --onlyvisible --name . getwindowname 2>&1);" \
      "the program $(kill -0 "$program" 2>/dev/null && echo runs || echo ended): $(cat "$work/dayloom-named.log")"
  wait_for framed || fail "the window manager never framed the window of $name.ics"
  xdotool windowactivate --sync "$window"
  sleep 0.5
  [ "$name" = 'Семья' ] && import -window root "$work/../dayloom-window-cyrillic.png"
  xdotool key Return
  wait_for test -s "$opened" || fail "no viewer was started for $name.ics: $(cat "$work/dayloom-named.log")"
  shown=$(grep -o 'class="event"' "$html" | wc -l)
  [ "$shown" -eq 1 ] || fail "the calendar of $name.ics shows $shown event lines, not 1"
  close_window
  wait_for ended || fail "the program with $name.ics did not end when its window closed"
  wait "$program" || fail "the program with $name.ics ended with status $?"
done
echo "the windows with calendars named in other scripts passed"

# The list of calendars in its dialog: the three files above, given at
# once, and an address of a Radicale on loopback that asks for a
# password, added in the dialog. The password goes to the Credential
# Manager, never to the registry; Семья.ics is unticked there. Started
# again, the window fetches the address with the kept password and prints
# the events of the ticked calendars only.
echo "== the Calendars dialog, with an address and its password"
password=Pa55-w0rd-for-anna
radicale_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
radicale=http://127.0.0.1:$radicale_port
printf 'anna:%s\n' "$password" >"$work/htpasswd"
radicale --config --server-hosts "127.0.0.1:$radicale_port" --storage-filesystem-folder "$work/radicale" \
  --auth-type htpasswd --auth-htpasswd-filename "$work/htpasswd" --auth-htpasswd-encryption plain \
  --rights-type owner_only --logging-level warning >"$work/radicale.log" 2>&1 &
pids+=($!)
wait_for curl --silent --output /dev/null "$radicale/" || fail "Radicale did not start: $(cat "$work/radicale.log")"
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 'PRODID:-//Dayloom tests//EN' \
  BEGIN:VEVENT UID:dinner@dayloom.test DTSTAMP:20240801T000000Z 'SUMMARY:Family dinner' \
  "DTSTART;VALUE=DATE:${month}20" END:VEVENT END:VCALENDAR >"$work/dinner.ics"
# Radicale makes anna's own folder when she first signs in.
curl --fail --silent --show-error --user "anna:$password" --request PUT --header "Content-Type: text/calendar" \
  --data-binary "@$work/dinner.ics" "$radicale/anna/family/" >/dev/null || fail "Radicale did not take the calendar"
unasked=$(curl --silent --output /dev/null --write-out '%{http_code}' "$radicale/anna/family/")
[ "$unasked" = 401 ] || fail "Radicale gives the calendar without the password ($unasked)"
address="$radicale/anna/family/"
address_with_user="http://anna@127.0.0.1:$radicale_port/anna/family/"

forget_calendars
rm -f "$opened" "$html"
LC_ALL=C.UTF-8 wine "$work/program/Dayloom.exe" "$(windows_path "$work/Календари/Fête.ics")" \
  "$(windows_path "$work/Календари/Семья.ics")" "$(windows_path "$work/Календари/家族.ics")" \
  >"$work/dayloom-list.log" 2>&1 &
program=$!
pids+=($program)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dayloom - 3 calendars$' | head -n 1) ||
  fail "no window named after three calendars appeared: $(cat "$work/dayloom-list.log")"
wait_for framed || fail "the window manager never framed the window with three calendars"
xdotool windowactivate --sync "$window"
sleep 0.5
# "Calendars...", then "Add address..." in the dialog.
xdotool mousemove --window "$window" 64 331 click 1
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Calendars$' | head -n 1) ||
  fail "Calendars... opened no dialog"
framed_dialog() { xprop -id "$dialog" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
wait_for framed_dialog || fail "the window manager never framed the Calendars dialog"
sleep 0.3
xdotool mousemove --window "$dialog" 159 228 click 1
adding=$(timeout 20 xdotool search --sync --onlyvisible --name '^Add address$' | head -n 1) ||
  fail "Add address... opened no box"
xdotool windowactivate --sync "$adding"
sleep 0.3
# The address has the focus; the password field follows it.
xdotool type --delay 30 "$address_with_user"
xdotool key Tab
xdotool type --delay 30 "$password"
sleep 0.3
import -window root "$work/../dayloom-add-address.png"
xdotool key Return
four_calendars() { [ "$(xdotool getwindowname "$window")" = "Dayloom - 4 calendars" ]; }
wait_for four_calendars || fail "the window is titled '$(xdotool getwindowname "$window")' after the address was added"
# Back on the list (Add file..., then the list, before the button that
# had the focus), Семья.ics, the second row, unticked with the space bar.
xdotool windowactivate --sync "$dialog"
xdotool key --delay 100 shift+Tab shift+Tab Home Down space
three_calendars() { [ "$(xdotool getwindowname "$window")" = "Dayloom - 3 calendars" ]; }
wait_for three_calendars || fail "the window is titled '$(xdotool getwindowname "$window")' after Семья.ics was unticked"
sleep 0.3
import -window root "$work/../dayloom-calendars-dialog.png"
xdotool key Escape
dialog_closed() { ! xdotool search --onlyvisible --name '^Calendars$' >/dev/null; }
wait_for dialog_closed || fail "Esc did not close the Calendars dialog"

kept=$(wine reg query 'HKCU\Software\Norvane\Dayloom\Calendars' | tr -d '\r')
kept_value() { awk -v name="$1" '$1 == name && $2 == "REG_SZ" {print $3}' <<<"$kept"; }
[ "$(kept_value Calendar4)" = "$address_with_user" ] ||
  fail "the list does not keep the address without its password: $kept"
[ "$(kept_value Shown2)" = 0 ] || fail "the list does not keep Семья.ics unticked: $kept"
if wine reg query 'HKCU\Software\Norvane\Dayloom' /s | grep -qF "$password"; then
  fail "the password is in the registry under HKCU\Software\Norvane\Dayloom"
fi
close_window
wait_for ended || fail "the program with the list did not end when its window closed"
wait "$program" || fail "the program with the list ended with status $?"

LC_ALL=C.UTF-8 wine "$work/program/Dayloom.exe" >"$work/dayloom-list-again.log" 2>&1 &
program=$!
pids+=($program)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dayloom - 3 calendars$' | head -n 1) ||
  fail "the window started again does not name three calendars: $(xdotool search --onlyvisible --name . getwindowname 2>&1)"
wait_for framed || fail "the window manager never framed the window started again with the list"
xdotool windowactivate --sync "$window"
sleep 0.5
xdotool key Return
wait_for test -s "$opened" || fail "no viewer was started for the kept list: $(cat "$work/dayloom-list-again.log")"
has_cell 20 '<span class="event">Family dinner</span><br>'
shown=$(grep -o 'class="event"' "$html" | wc -l)
# Fête's, 家族's and the address's: not the unticked Семья's.
[ "$shown" -eq 3 ] || fail "the kept list's calendars show $shown event lines, not 3"
close_window
wait_for ended || fail "the program with the kept list did not end when its window closed"
wait "$program" || fail "the program with the kept list ended with status $?"
forget_calendars
echo "the Calendars dialog passed"

echo "== the installed program from its Start-menu shortcut, its folder read-only"
wine "$installer" /S
[ -f "$program_files/Dayloom.exe" ] || fail "the install left out Dayloom.exe"
chattr +i "$program_files"
locked=$program_files
touch "$program_files/probe" 2>/dev/null && fail "the install folder can still be written"
local_app_data=$(wine cmd /c echo '%LOCALAPPDATA%' | tr -d '\r')
installed_pdf="$local_app_data\\Dayloom\\calendar.pdf"
installed_pdf_file="$prefix/drive_c${installed_pdf#[Cc]:}"
installed_pdf_file=${installed_pdf_file//\\//}
rm -f "$opened" "$work/program/folder.txt" "$installed_pdf_file"
wine start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Dayloom.lnk'
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dayloom$' | head -n 1) ||
  fail "no window appeared from the shortcut"
wait_for framed || fail "the window manager never framed the installed program's window"
xdotool windowactivate --sync "$window"
sleep 0.5
# September, 2024, Monday, coloured weekends; then the PDF box and "Create
# and view".
xdotool key --delay 80 Tab s Tab 2 0 2 4 Tab m Tab space
xdotool mousemove --window "$window" 82 288 click 1 sleep 0.3 mousemove --window "$window" 276 331 click 1
wait_for test -s "$opened" || fail "no viewer was started for the installed program's calendar.pdf"
grep -qxF "$installed_pdf" "$opened" || fail "the viewer got $(cat "$opened"), not $installed_pdf"
folder=$(tr -d '\r\n' <"$work/program/folder.txt")
[ "$folder" = 'C:\Program Files\Dayloom' ] || fail "the installed program ran in $folder, not its install folder"
qpdf --check "$installed_pdf_file" >/dev/null || fail "the installed program's calendar.pdf does not pass qpdf --check"
tiles=$(grep -ac '/Subtype /Image' "$installed_pdf_file" || true)
[ "$tiles" = 12 ] || fail "the installed program's calendar.pdf has $tiles pictures, not the 12 weekend tiles"
close_window
gone() { ! xdotool search --onlyvisible --name '^Dayloom$' >/dev/null; }
wait_for gone || fail "the installed program's window did not close"
left=$(find "$prefix/drive_c" "$work" -name '~tmpim*' -o -name 'dayloom.tmp-*' | head -n 5)
[ -z "$left" ] || fail "temporary picture files were left: $left"
chattr -i "$program_files"
locked=
wine 'C:\Program Files\Dayloom\Uninstall.exe' /S
echo "the installed program passed"
