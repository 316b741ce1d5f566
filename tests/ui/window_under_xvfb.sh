#!/usr/bin/env bash
# Dayloom's Qt window on an X server of its own with a window manager,
# started as a desktop starts it for a calendar file (the desktop entry's
# "dayloom %U" hands it the file's URL) and driven as a user drives it:
#   window_under_xvfb.sh WORK DAYLOOM
# WORK     a folder for this run (emptied first); the screenshot goes beside it
# DAYLOOM  the program; it runs from a copy in WORK/program and writes its
#          calendar beside that copy
# Then a second run with a calendar that is not there gives the error box
# and writes nothing; its screenshot goes beside WORK too.
# Exits 77 (skipped) only when Xvfb cannot start.
set -euo pipefail
work=$1 dayloom=$2

source "$(dirname "$0")/../support/x_display.sh"

rm -rf "$work"
mkdir -p "$work/program" "$work/bin" "$work/home" "$work/Family calendars"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

start_x_display
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# A first run on a fresh account, events shown in UTC, and in place of the
# desktop's xdg-open one that records what it is asked to open.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_DATA_HOME=$work/home/data
export XDG_RUNTIME_DIR=$work/runtime TZ=UTC
mkdir -m 700 "$XDG_RUNTIME_DIR"
opened=$work/opened.txt
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

# A family calendar for this month (the window opens on today's): a
# dentist's appointment, a visit over two days, a weekly swim from the 1st
# and a title with markup and letters beyond ASCII.
month=$(date +%Y%m)
ics="$work/Family calendars/family.ics"
cat >"$ics" <<EOF
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Dayloom tests//EN
BEGIN:VEVENT
UID:dentist@dayloom.test
DTSTAMP:20240801T000000Z
SUMMARY:Dentist
DTSTART:${month}10T090000Z
DTEND:${month}10T094500Z
END:VEVENT
BEGIN:VEVENT
UID:visit@dayloom.test
DTSTAMP:20240801T000000Z
SUMMARY:Grandma visits
DTSTART;VALUE=DATE:${month}14
DTEND;VALUE=DATE:${month}16
END:VEVENT
BEGIN:VEVENT
UID:swim@dayloom.test
DTSTAMP:20240801T000000Z
SUMMARY:Swimming
DTSTART:${month}01T070000Z
DTEND:${month}01T080000Z
RRULE:FREQ=WEEKLY;COUNT=4
END:VEVENT
BEGIN:VEVENT
UID:choir@dayloom.test
DTSTAMP:20240801T000000Z
SUMMARY:Choir <b>Zürich</b> & friends
DTSTART:${month}20T173000Z
DTEND:${month}20T190000Z
END:VEVENT
END:VCALENDAR
EOF
url=$(python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$ics")

echo "== dayloom $url"
cp "$dayloom" "$work/program/dayloom"
"$work/program/dayloom" "$url" >"$work/dayloom.log" 2>&1 &
program=$!
pids+=($program)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dayloom - family\.ics$' | head -n 1) ||
  fail "no window named after the calendar appeared: $(xdotool search --onlyvisible --name Dayloom getwindowname 2>&1)"
# Mapped is not yet managed: the window manager frames the window a moment
# later, and only then does activating it reach the window where it stands.
framed() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
wait_for framed || fail "the window manager never framed the window"
size=$(xwininfo -id "$window" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = 365x372 ] || fail "the window is $size, not 365x372"
xdotool windowactivate --sync "$window"
sleep 0.5

# "Create and view" has the focus: Enter, through XTEST as a keyboard.
xdotool key Return
html="$work/program/calendar.html"
wait_for test -s "$opened" || fail "no viewer was asked to open the calendar"
[ "$(cat "$opened")" = "file://$html" ] || fail "the viewer was asked to open $(cat "$opened"), not $html"
has_cell() { grep -qF "<strong>$1</strong><br>$2" "$html" || fail "day $1 does not hold $2"; }
has_cell 1 '<span class="event">07:00 Swimming</span><br>'
has_cell 8 '<span class="event">07:00 Swimming</span><br>'
has_cell 10 '<span class="event">09:00 Dentist</span><br>'
has_cell 14 '<span class="event">Grandma visits</span><br>'
has_cell 15 '<span class="event">Grandma visits</span><br><span class="event">07:00 Swimming</span><br>'
has_cell 20 '<span class="event">17:30 Choir &lt;b&gt;Zürich&lt;/b&gt; &amp; friends</span><br>'
has_cell 22 '<span class="event">07:00 Swimming</span><br>'
grep -qF '<meta charset="utf-8">' "$html" || fail "the calendar with events does not say it is UTF-8"
events=$(grep -o 'class="event"' "$html" | wc -l)
[ "$events" -eq 8 ] || fail "the calendar shows $events event lines, not 8"

# For people to look at: the window with its calendar named, and the
# calendar it wrote.
sleep 0.3
import -window root "$work/../dayloom-calendar-window.png"
cp "$html" "$work/../dayloom-calendar-window.html"

# "Open with" on a second file while the window is open: the second
# program hands the file to the window and ends; one window names both.
echo "== dayloom school.ics, the window open"
school="$work/Family calendars/school.ics"
sed 's/^SUMMARY:Dentist$/SUMMARY:Parents evening/' "$ics" >"$school"
timeout 20 "$work/program/dayloom" "$(python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$school")" \
  >"$work/dayloom-second.log" 2>&1 || fail "the second program did not end at once: $(cat "$work/dayloom-second.log")"
two_calendars() { [ "$(xdotool getwindowname "$window")" = "Dayloom - 2 calendars" ]; }
wait_for two_calendars || fail "the window is titled '$(xdotool getwindowname "$window")', not 'Dayloom - 2 calendars'"
windows=$(xdotool search --onlyvisible --name '^Dayloom' | wc -l)
[ "$windows" -eq 1 ] || fail "$windows windows are open, not 1"
sleep 0.3
import -window root "$work/../dayloom-second-open-with.png"

# Closing the window ends the program. Alt+F4 goes to the active window
# through XTEST, as a person's keyboard does: a key sent to the window
# itself would send its release to a window the press has just destroyed.
xdotool windowactivate --sync "$window"
xdotool key alt+F4
ended() { ! kill -0 "$program" 2>/dev/null || ps -o stat= -p "$program" | grep -q Z; }
wait_for ended || fail "the program did not end when its window closed"
wait "$program" || fail "the program ended with status $?: $(cat "$work/dayloom.log")"

# A calendar address that answers after three seconds: Enter on "Create
# and view", then two clicks on it and Enter again while it reads. The
# presses made meanwhile are dropped: one fetch, one viewer.
echo "== dayloom with a slow address, pressed three times"
python3 "$(dirname "$0")/../support/http_test_server.py" "$work/http.port" 2>"$work/http.log" &
pids+=($!)
wait_for test -s "$work/http.port" || fail "the test server did not start"
rm -f "$html" "$opened"
# Each later start is given its calendar alone: the list the window kept
# of the earlier ones goes.
rm -f "$XDG_CONFIG_HOME/Norvane/registry.reg"
"$work/program/dayloom" "http://127.0.0.1:$(cat "$work/http.port")/slow-calendar/3/slow.ics" >"$work/dayloom-slow.log" 2>&1 &
program=$!
pids+=($program)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dayloom - slow\.ics$' | head -n 1) ||
  fail "no window named after the slow calendar appeared"
wait_for framed || fail "the window manager never framed the window"
xdotool windowactivate --sync "$window"
sleep 0.5
xdotool key Return sleep 0.5
import -window root "$work/../dayloom-reading.png"  # "Create and view" greyed while it reads
xdotool mousemove --window "$window" 276 331 click --repeat 2 --delay 300 1 sleep 0.3 key Return
wait_for test -s "$opened" || fail "no viewer was asked to open the slow calendar"
sleep 5  # time for a press that was kept to fetch again
fetches=$(grep -c 'GET /slow-calendar/' "$work/http.log" || true)
[ "$fetches" -eq 1 ] || fail "three presses fetched the calendar $fetches times, not once"
viewers=$(wc -l <"$opened")
[ "$viewers" -eq 1 ] || fail "three presses asked a viewer $viewers times, not once"
grep -qF '<span class="event">slow.ics</span>' "$html" || fail "the slow calendar's event is not shown"
xdotool windowactivate --sync "$window"
xdotool key alt+F4
wait_for ended || fail "the program with the slow calendar did not end when its window closed"
wait "$program" || fail "the program with the slow calendar ended with status $?: $(cat "$work/dayloom-slow.log")"

# A calendar that is not there: the title names it, Enter gives the error
# box and no calendar is written or opened.
echo "== dayloom $work/missing.ics"
rm -f "$html" "$opened" "$XDG_CONFIG_HOME/Norvane/registry.reg"
"$work/program/dayloom" "$work/missing.ics" >"$work/dayloom-missing.log" 2>&1 &
program=$!
pids+=($program)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dayloom - missing\.ics$' | head -n 1) ||
  fail "no window named after the missing calendar appeared"
wait_for framed || fail "the window manager never framed the window"
xdotool windowactivate --sync "$window"
sleep 0.5
xdotool key Return
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dayloom$' | head -n 1) || fail "no error box appeared"
sleep 0.3
import -window root "$work/../dayloom-calendar-error.png"
[ ! -e "$html" ] || fail "a calendar was written although its events could not be read"
[ ! -e "$opened" ] || fail "a viewer was asked to open $(cat "$opened")"
# Enter on the box's only button closes it; the window then closes as before.
xdotool windowactivate --sync "$box"
xdotool key Return
box_gone() { ! xdotool search --onlyvisible --name '^Dayloom$' >/dev/null; }
wait_for box_gone || fail "the error box did not close"
xdotool windowactivate --sync "$window"
xdotool key alt+F4
wait_for ended || fail "the program did not end when its window closed"
wait "$program" || fail "the program ended with status $?: $(cat "$work/dayloom-missing.log")"
echo "the window passed"
