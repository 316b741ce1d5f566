#!/bin/sh
# The wine session the Windows test programs run in:
#   wine-session.sh start PREFIX   makes or updates the prefix, with a wine
#                                  server that stays up between programs
#                                  (without it each wine start costs seconds)
#   wine-session.sh stop PREFIX    ends the server and every wine process
#                                  of the prefix
# The server and wine's own processes outlive "start": they write to
# PREFIX.log, not to the output CTest waits on.
set -eu
export WINEPREFIX="$2" WINEDEBUG=-all
log="$WINEPREFIX.log"
case "$1" in
  start)
    mkdir -p "$WINEPREFIX"
    : >"$log"
    wineserver --persistent </dev/null >>"$log" 2>&1 || echo "wine-session: a wine server runs already"
    if ! wineboot --init </dev/null >>"$log" 2>&1; then
      cat "$log"
      exit 1
    fi
    ;;
  stop)
    # Nothing to end when no server runs for the prefix.
    wineserver --kill 2>/dev/null || true
    wineserver --wait 2>/dev/null || true
    ;;
  *)
    echo "usage: $0 start|stop PREFIX" >&2
    exit 2
    ;;
esac
