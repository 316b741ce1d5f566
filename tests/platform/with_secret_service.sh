#!/bin/sh
# with_secret_service.sh WORK COMMAND...: runs COMMAND in a D-Bus session
# of its own (dbus-run-session) with a Secret Service, gnome-keyring's,
# whose login keyring it makes in a home of its own under WORK (emptied
# first), unlocked with a password of the test's; the daemon is ended
# after; DAYLOOM_TEST_SECRET_SERVICE=1 tells COMMAND so. The exit status is
# COMMAND's.
set -eu
work=$1
shift
rm -rf "$work"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
export DAYLOOM_TEST_SECRET_SERVICE=1 HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
exec dbus-run-session -- sh -c '
  printf %s test-login-password | gnome-keyring-daemon --foreground --unlock --components=secrets \
    >"$HOME/keyring.log" 2>&1 &
  daemon=$!
  tries=0
  until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; do
    tries=$((tries + 1))
    if [ "$tries" -ge 100 ] || ! kill -0 "$daemon" 2>/dev/null; then
      echo "with_secret_service.sh: no Secret Service came up:" >&2
      cat "$HOME/keyring.log" >&2
      kill "$daemon" 2>/dev/null || true
      exit 1
    fi
    sleep 0.1
  done
  status=0
  "$@" || status=$?
  kill "$daemon" 2>/dev/null || true
  wait "$daemon" 2>/dev/null || true
  exit "$status"
' with_secret_service "$@"
