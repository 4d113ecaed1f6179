#!/usr/bin/env bash
# Runs an end-to-end test program in its own X server:
#   run-under-xvfb.sh [--screen WIDTHxHEIGHT] PROGRAM [ARGUMENTS...]
# The screen is 1600x1300 unless told otherwise: room for both windows at their usual places.
set -euo pipefail
screen=1600x1300
if [ "${1:-}" = "--screen" ]; then
  screen=$2
  shift 2
fi
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 ${screen}x24 -nolisten tcp" "$@"
