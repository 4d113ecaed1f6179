#!/usr/bin/env bash
# Runs an end-to-end test program in its own X server, with room for both windows.
set -euo pipefail
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
exec xvfb-run -a -s "-screen 0 1600x1300x24 -nolisten tcp" "$@"
