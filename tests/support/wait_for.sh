# Sourced by the test scripts that wait for a server, a window or a file.

# Waits up to 15 seconds for a command to succeed.
wait_for() {
  for _ in $(seq 150); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  return 1
}
