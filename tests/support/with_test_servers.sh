#!/usr/bin/env bash
# Runs a command with the servers that the address tests fetch from, on
# loopback, and stops them after it:
#   with_test_servers.sh WORK CALENDAR COMMAND [ARGUMENT...]
# WORK      a folder for this run (emptied first): storage, logs, certificate
# CALENDAR  an iCalendar file, put into Radicale's collection /user/calendar/
# The command finds the servers in its environment:
#   DAYLOOM_TEST_RADICALE  http://127.0.0.1:PORT, Radicale, a real CalDAV
#                          server, with a storage folder of its own and no
#                          authentication
#   DAYLOOM_TEST_HTTP      http://127.0.0.1:PORT, http_test_server.py:
#                          redirects, sizes, a slow answer, any status
#   DAYLOOM_TEST_HTTPS     https://127.0.0.1:PORT, the same over TLS, with a
#                          certificate made for this run that nothing trusts
#   DAYLOOM_TEST_CLOSED    http://127.0.0.1:PORT, where nothing listens
# Exits with the command's status.
set -euo pipefail
work=$1 calendar=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work"
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop EXIT

fail() {
  echo "with_test_servers: $*" >&2
  for log in "$work"/*.log; do echo "--- $log" >&2; cat "$log" >&2; done
  exit 1
}

source "$here/wait_for.sh"

# Debian's Python, which Radicale runs on (a python3 earlier in PATH may
# be another, slower to start).
python=/usr/bin/python3

# The test servers ask the system for free ports, and write them.
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 -subj /CN=127.0.0.1 \
  -addext subjectAltName=IP:127.0.0.1 -keyout "$work/key.pem" -out "$work/certificate.pem" 2>"$work/openssl.log"
"$python" "$here/http_test_server.py" "$work/http.port" >"$work/http.log" 2>&1 &
pids+=($!)
"$python" "$here/http_test_server.py" "$work/https.port" "$work/certificate.pem" "$work/key.pem" \
  >"$work/https.log" 2>&1 &
pids+=($!)
# A port where nothing listens, held for the whole run by a socket bound
# to it that never listens: a connection to it is refused, and no server
# is given it (a port only picked and let go again was once handed to the
# test server starting beside it).
"$python" -c '
import socket, time
held = socket.socket()
held.bind(("127.0.0.1", 0))
print(held.getsockname()[1], flush=True)
time.sleep(86400)' >"$work/closed.port" &
pids+=($!)
wait_for test -s "$work/http.port" || fail "the test server did not start"
wait_for test -s "$work/https.port" || fail "the TLS test server did not start"
wait_for test -s "$work/closed.port" || fail "no port was held closed"

# Radicale cannot be asked to pick a port: one that was free a moment ago,
# picked once the other servers hold theirs.
radicale_port=$("$python" -c '
import socket
s = socket.socket()
s.bind(("127.0.0.1", 0))
print(s.getsockname()[1])')
radicale --config --server-hosts "127.0.0.1:$radicale_port" --storage-filesystem-folder "$work/storage" \
  --auth-type none --rights-type authenticated --logging-level warning >"$work/radicale.log" 2>&1 &
pids+=($!)
radicale=http://127.0.0.1:$radicale_port
wait_for curl --silent --output /dev/null "$radicale/" || fail "Radicale did not start"
curl --fail --silent --show-error --request MKCOL "$radicale/user/" >/dev/null ||
  fail "Radicale made no folder for the user"
curl --fail --silent --show-error --request PUT --header "Content-Type: text/calendar" \
  --data-binary "@$calendar" "$radicale/user/calendar/" >/dev/null || fail "Radicale did not take $calendar"

export DAYLOOM_TEST_RADICALE=$radicale
export DAYLOOM_TEST_HTTP=http://127.0.0.1:$(cat "$work/http.port")
export DAYLOOM_TEST_HTTPS=https://127.0.0.1:$(cat "$work/https.port")
export DAYLOOM_TEST_CLOSED=http://127.0.0.1:$(cat "$work/closed.port")
status=0
"$@" || status=$?
exit $status
