#!/usr/bin/env bash
# The window's list of calendars, kept from one start of Dayloom's Qt window
# to the next, on an X server of its own with a window manager, driven as
# a user drives it:
#   saved_calendars_under_xvfb.sh WORK DAYLOOM
# WORK     a folder for this run (emptied first); the screenshots go beside it
# DAYLOOM  the program; it runs from a copy in WORK/program
# It runs on a session bus of its own (dbus-run-session), where first no
# Secret Service runs and then GNOME's keyring does: an address's password
# is asked for again in the first case, and kept by the keyring, never in
# the settings, in the second. The address is served on loopback, only
# with Basic authentication. Exits 77 (skipped) only when Xvfb cannot start.
set -euo pipefail
if [ -z "${DAYLOOM_OWN_SESSION_BUS:-}" ]; then
  DAYLOOM_OWN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
work=$1 dayloom=$2
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/x_display.sh"

rm -rf "$work"
mkdir -p "$work/program" "$work/bin" "$work/calendars"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

start_x_display
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb TZ=UTC
session_bus=$DBUS_SESSION_BUS_ADDRESS
password=s3cret

# In place of the desktop's xdg-open, one that records what it is asked to
# open.
opened=$work/opened.txt
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
cp "$dayloom" "$work/program/dayloom"
html=$work/program/calendar.html

# A fresh account in WORK/NAME: its home, settings and keyrings.
new_account() {
  export HOME=$work/$1 XDG_CONFIG_HOME=$work/$1/config XDG_DATA_HOME=$work/$1/data
  export XDG_RUNTIME_DIR=$work/$1/runtime
  mkdir -p "$HOME"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  settings=$XDG_CONFIG_HOME/Norvane/registry.reg
}

# The family calendar of this month (the window opens on today's).
month=$(date +%Y%m)
ics=$work/calendars/family.ics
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
END:VCALENDAR
EOF

# The address: a calendar whose one event, on the 12th, is titled work.ics,
# given only to anna with her password.
DAYLOOM_TEST_BASIC_AUTH=anna:$password python3 "$here/../support/http_test_server.py" "$work/http.port" \
  2>"$work/http.log" &
pids+=($!)
wait_for test -s "$work/http.port" || fail "the test server did not start"
address=http://127.0.0.1:$(cat "$work/http.port")/private/work.ics
address_with_password=${address/http:\/\//http://anna:$password@}
address_without_password=${address/http:\/\//http://anna@}
team_address=${address_without_password/work.ics/team.ics}
authorized() { grep -c "^authorized ${1:-work.ics}\$" "$work/http.log" || true; }

# Starts the program with the given arguments and waits for its window,
# titled Title, framed and active; the program's pid is in $program.
start_dayloom() {
  local title=$1 log=$2
  shift 2
  "$work/program/dayloom" "$@" >"$work/$log" 2>&1 &
  program=$!
  pids+=($program)
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1) ||
    fail "no window titled '$title' appeared: $(xdotool search --onlyvisible --name Dayloom getwindowname 2>&1)"
  framed() { xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }
  wait_for framed || fail "the window manager never framed the window"
  xdotool windowactivate --sync "$window"
  sleep 0.5
}

# Closes the window with Alt+F4, as a person's keyboard does, and waits
# for the program to end well. On a loaded machine the window manager may
# take the keys before it has given a window that has just appeared the
# focus, and close nothing; then, as a person would, Alt+F4 again.
close_dayloom() {
  shown() { xwininfo -id "$window" 2>/dev/null | grep -q 'IsViewable'; }
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    xdotool key alt+F4
    for _ in $(seq 50); do shown || break; sleep 0.1; done
    shown || break
    echo "Alt+F4 closed nothing; again"
  done
  ! shown || fail "the window did not close on Alt+F4"
  ended() { ! kill -0 "$program" 2>/dev/null || ps -o stat= -p "$program" | grep -q Z; }
  wait_for ended || fail "the program did not end when its window closed"
  wait "$program" || fail "the program ended with status $?"
}

# Enter on "Create and view", which has the focus; waits for the viewer.
create_and_view() {
  rm -f "$opened" "$html"
  xdotool key Return
  wait_for test -s "$opened" || fail "no viewer was asked to open the calendar"
}

has_cell() { grep -qF "<strong>$1</strong><br>$2" "$html" || fail "day $1 does not hold $2"; }

echo "== without a Secret Service: a file opened once is there at the next start"
new_account plain
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
start_dayloom 'Dayloom - family\.ics' dayloom-plain-1.log \
  "$(python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$ics")"
close_dayloom
grep -qF "\"Calendar1\"=\"$ics\"" "$settings" || fail "the settings do not list $ics: $(cat "$settings")"
start_dayloom 'Dayloom - family\.ics' dayloom-plain-2.log
create_and_view
has_cell 10 '<span class="event">09:00 Dentist</span><br>'
close_dayloom

echo "== without a Secret Service: an address's password is asked for at the next start"
start_dayloom 'Dayloom - 2 calendars' dayloom-plain-3.log "$address_with_password"
close_dayloom
grep -qF "$address_without_password" "$settings" || fail "the settings do not list $address_without_password"
! grep -qF "$password" "$settings" || fail "the settings hold the password: $(cat "$settings")"
start_dayloom 'Dayloom - 2 calendars' dayloom-plain-4.log
before=$(authorized)
rm -f "$opened" "$html"
xdotool key Return
box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Dayloom$' | head -n 1) || fail "no password box appeared"
sleep 0.3
import -window root "$work/../dayloom-password-box.png"
xdotool windowactivate --sync "$box"
xdotool type --delay 50 "$password"
xdotool key Return
wait_for test -s "$opened" || fail "no viewer was asked to open the calendar after the password was typed"
[ "$(authorized)" -gt "$before" ] || fail "the server never saw anna's password: $(cat "$work/http.log")"
has_cell 12 '<span class="event">work.ics</span><br>'
has_cell 10 '<span class="event">09:00 Dentist</span><br>'
close_dayloom

echo "== with GNOME's keyring: the password is kept there, not in the settings"
new_account keyring
export DBUS_SESSION_BUS_ADDRESS=$session_bus
printf 'login password of the test account' |
  gnome-keyring-daemon --foreground --unlock --components=secrets >"$work/keyring.log" 2>&1 &
pids+=($!)
secret_service() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}
wait_for secret_service || fail "the keyring never took the Secret Service's name: $(cat "$work/keyring.log")"
start_dayloom 'Dayloom - 2 calendars' dayloom-keyring-1.log "$ics" "$address_with_password"
close_dayloom
grep -qF "\"Calendar2\"=\"$address_without_password\"" "$settings" ||
  fail "the settings do not list $address_without_password: $(cat "$settings")"
# Nowhere in the account in clear text: the keyring's file is encrypted.
! grep -rqF "$password" "$HOME" || fail "the password is in clear text in $(grep -rlF "$password" "$HOME")"
kept=$(timeout 10 secret-tool lookup address "$address_without_password") ||
  fail "the keyring keeps nothing for $address_without_password"
[ "$kept" = "$password" ] || fail "the keyring keeps another password for $address_without_password"

echo "== with GNOME's keyring: the next start fetches with the password it keeps"
start_dayloom 'Dayloom - 2 calendars' dayloom-keyring-2.log
before=$(authorized)
create_and_view
[ "$(authorized)" -gt "$before" ] || fail "the server never saw anna's password: $(cat "$work/http.log")"
has_cell 12 '<span class="event">work.ics</span><br>'
has_cell 10 '<span class="event">09:00 Dentist</span><br>'
! xdotool search --onlyvisible --name '^Dayloom$' >/dev/null || fail "a box asked for what the keyring keeps"

echo "== the Calendars dialog: a file unticked, an address added with its password"
# "Calendars..." is the last control of the tab order, one Shift+Tab from
# "Create and view"; in the dialog the list has the focus, Home goes to
# its first row and Space unticks it; two Tabs on, Space presses "Add
# address...".
xdotool key shift+Tab Return
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Calendars$' | head -n 1) ||
  fail "no Calendars dialog appeared"
xdotool windowactivate --sync "$dialog"
sleep 0.3
xdotool key Home space
title_is() { [ "$(xdotool getwindowname "$window")" = "$1" ]; }
wait_for title_is 'Dayloom - work.ics' ||
  fail "the window is titled '$(xdotool getwindowname "$window")' once family.ics is unticked"
xdotool key Tab Tab space
address_box=$(timeout 20 xdotool search --sync --onlyvisible --name '^Add a calendar address$' | head -n 1) ||
  fail "no box for the address appeared"
xdotool windowactivate --sync "$address_box"
sleep 0.3
xdotool type --delay 20 "$team_address"
xdotool key Tab
xdotool type --delay 20 "$password"
sleep 0.3
import -window root "$work/../dayloom-address-dialog.png"
xdotool key Return
wait_for title_is 'Dayloom - 2 calendars' ||
  fail "the window is titled '$(xdotool getwindowname "$window")' once team.ics is added"
sleep 0.3
import -window root "$work/../dayloom-calendars-dialog.png"
xdotool key Escape
dialog_gone() { ! xdotool search --onlyvisible --name '^Calendars$' >/dev/null; }
wait_for dialog_gone || fail "Escape did not close the Calendars dialog"
close_dayloom
grep -qF '"Shown1"="0"' "$settings" || fail "the settings do not keep family.ics unticked: $(cat "$settings")"
grep -qF "\"Calendar3\"=\"$team_address\"" "$settings" || fail "the settings do not list $team_address: $(cat "$settings")"
! grep -rqF "$password" "$HOME" || fail "the password is in clear text in $(grep -rlF "$password" "$HOME")"
[ "$(timeout 10 secret-tool lookup address "$team_address")" = "$password" ] ||
  fail "the keyring does not keep the password typed for $team_address"

echo "== with GNOME's keyring: the next start shows the ticked calendars, with their passwords"
start_dayloom 'Dayloom - 2 calendars' dayloom-keyring-3.log
before=$(authorized team.ics)
create_and_view
[ "$(authorized team.ics)" -gt "$before" ] || fail "the server never saw the password typed for team.ics"
has_cell 12 '<span class="event">team.ics</span><br>'
! grep -qF Dentist "$html" || fail "the unticked family.ics is shown"
close_dayloom
echo "the list of calendars passed"
