#!/usr/bin/env bash
# Runs an end-to-end test program in an X server and a D-Bus session of its own:
#   run-under-xvfb.sh [--screen WIDTHxHEIGHT] [--window-manager] PROGRAM [ARGUMENTS...]
# The screen is 1600x1300 unless told otherwise: room for both windows at their usual places.
# With --window-manager, openbox frames the windows, with its own settings, and owns the screen
# before the program starts.
# Nothing is shared with another run beside it: the X server picks a free display itself
# (-displayfd), and the authority file, the runtime folder and the session bus live in a folder
# of this run's own, removed at the end.
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
screen=1600x1300
window_manager=
while [ $# -gt 0 ]; do
  case "$1" in
    --screen) screen=$2; shift 2 ;;
    --window-manager) window_manager=yes; shift ;;
    *) break ;;
  esac
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/opaltint-e2e.XXXXXX")
server=
manager=
cleanup() {
  for p in $manager $server; do
    kill "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  rm -rf "$scratch"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export XAUTHORITY=$scratch/Xauthority
touch "$XAUTHORITY"
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
# The server accepts every cookie of its authority file, whatever display the entry names; the
# clients look theirs up by the display's number, added once the server has chosen it.
xauth -q -f "$XAUTHORITY" add :0 . "$cookie"

: >"$scratch/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -auth "$XAUTHORITY" 3>"$scratch/display" \
  >"$scratch/xvfb.log" 2>&1 &
server=$!
display=
for _ in $(seq 200); do
  display=$(sed -n '1{/^[0-9][0-9]*$/p}' "$scratch/display")
  [ -n "$display" ] && [ "$(wc -l <"$scratch/display")" -ge 1 ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "run-under-xvfb: the X server did not start:" >&2
    cat "$scratch/xvfb.log" >&2
    exit 1
  fi
  sleep 0.05
done
if [ -z "$display" ]; then
  echo "run-under-xvfb: the X server chose no display within 10 s" >&2
  exit 1
fi
xauth -q -f "$XAUTHORITY" add ":$display" . "$cookie"
export DISPLAY=":$display"

unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
if [ -n "$window_manager" ]; then
  # A window manager names its check window on the root window once it has taken the screen.
  owned=
  for _ in 1 2 3; do
    # Its settings and its session folder in this run's folder, never the user's.
    XDG_CONFIG_HOME=$scratch/wm-config XDG_CACHE_HOME=$scratch/wm-cache HOME=$scratch \
      openbox --sm-disable >>"$scratch/openbox.log" 2>&1 &
    manager=$!
    for _ in $(seq 200); do
      if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        owned=yes
        break
      fi
      # One that gave up (a server not yet taking connections) is started again.
      if ! kill -0 "$manager" 2>/dev/null; then break; fi
      sleep 0.05
    done
    [ -n "$owned" ] && break
    wait "$manager" 2>/dev/null || true
    manager=
    sleep 0.2
  done
  if [ -z "$owned" ]; then
    echo "run-under-xvfb: openbox did not take the screen within 10 s:" >&2
    cat "$scratch/openbox.log" >&2
    exit 1
  fi
fi
export QT_QPA_PLATFORM=xcb
status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
