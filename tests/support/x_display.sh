# The window tests' own X server with a window manager, sourced by their
# scripts; the functions use the script's run folder $work and add what
# they start to its array pids, the processes it ends on exit:
#   fail MESSAGE       ends the test, leaving the screen in $work/../failure.png
#   wait_for COMMAND   waits up to 15 seconds for COMMAND to succeed
#   start_x_display    starts Xvfb on a free display and openbox on it, waits
#                      until openbox manages it, and exports DISPLAY; exits
#                      77 (skipped) when Xvfb cannot start

# What the screen showed goes beside the run's folder for people to look at.
fail() {
  echo "FAIL: $*" >&2
  if [ -n "${DISPLAY:-}" ]; then import -window root "$work/../failure.png" || true; fi
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/wait_for.sh"

start_x_display() {
  # The X server picks a free display number and writes it when it is ready.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  if ! wait_for grep -q . "$work/display"; then
    echo "SKIP: Xvfb could not start:"
    cat "$work/xvfb.log"
    exit 77
  fi
  export DISPLAY=":$(head -n 1 "$work/display")"
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # A window mapped while openbox is still taking over the screen can stay
  # unmapped: wait until it has put up its mark of a running window manager.
  wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fail "openbox did not start: $(cat "$work/openbox.log")"
}
