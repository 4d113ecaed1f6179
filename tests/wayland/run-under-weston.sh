#!/usr/bin/env bash
# Starts the editor on Wayland, in a headless weston of this run's own (its own runtime folder and
# socket), and checks that both windows come up under the program's app id, that the editor ends
# cleanly once its drawing window is closed, and that it leaves the saved window places alone.
# Usage: run-under-weston.sh EDITOR
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail
editor=$(realpath "$1")
app_id=org.opaltint.OpalTint

command -v weston >/dev/null || { echo "weston is missing: install it (scripts/install-deps.sh)" >&2; exit 1; }
qt_plugins=$(find /usr/lib -path '*qt6/plugins/platforms/libqwayland-generic.so' -print -quit 2>/dev/null)
[ -n "$qt_plugins" ] || { echo "Qt's Wayland platform is missing: install qt6-wayland (scripts/install-deps.sh)" >&2; exit 1; }

work=$(mktemp -d)
weston_pid=
cleanup() {
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime"
mkdir -p "$work/home" "$work/config/OpalTint" "$work/data"
socket="opaltint-test-$$"
isolated=(env -u DISPLAY -u WAYLAND_SOCKET HOME="$work/home" XDG_CONFIG_HOME="$work/config"
  XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime")

"${isolated[@]}" weston --backend=headless-backend.so --no-config --socket="$socket" --idle-time=0 \
  --width=1600 --height=1300 --log="$work/weston.log" &
weston_pid=$!
for ((wait = 0; wait < 100; wait++)); do
  [ -S "$work/runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$work/weston.log" >&2; echo "weston ended at start" >&2; exit 1; }
  sleep 0.1
done
[ -S "$work/runtime/$socket" ] || { cat "$work/weston.log" >&2; echo "weston made no socket" >&2; exit 1; }

# Places an X session saved: on Wayland they are neither used nor overwritten.
settings="$work/config/OpalTint/opaltint.conf"
printf '[drawWindow]\nposition=@Point(300 400)\nsize=@Size(500 300)\nzoom=100\n\n[optionsWindow]\nposition=@Point(300 20)\n' >"$settings"
cp "$settings" "$work/settings-before"

# In a sanitizer build, whole stacks: the Wayland libraries' leaks are known by their callers.
lsan_options="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"
status=0
"${isolated[@]}" LSAN_OPTIONS="$lsan_options" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  timeout 60 "$editor" --quit-after-show >"$work/out" 2>"$work/client.log" || status=$?

failed=0
fail() { echo "$1" >&2; failed=1; }
[ "$status" -eq 0 ] || fail "the editor ended with status $status"
for title in "Options — OpalTint" "untitled — OpalTint"; do
  grep -qF "set_title(\"$title\")" "$work/client.log" || fail "no window titled '$title'"
done
[ "$(grep -cF "set_app_id(\"$app_id\")" "$work/client.log")" -eq 2 ] || fail "not both windows carry the app id $app_id"
# Each window is shown: its surface was configured by the compositor and then given a picture.
[ "$(grep -cE 'xdg_surface@[0-9]+\.ack_configure' "$work/client.log")" -ge 2 ] || fail "not both windows were configured"
[ "$(grep -cE 'wl_surface@[0-9]+\.attach\(wl_buffer@' "$work/client.log")" -ge 2 ] || fail "not both windows were drawn"
# Anything but the protocol log is a complaint of the program or of Qt.
if grep -vE '^\[ *[0-9.]+\] ' "$work/client.log" | grep -q .; then
  fail "the editor complained: $(grep -vE '^\[ *[0-9.]+\] ' "$work/client.log")"
fi
cmp -s "$settings" "$work/settings-before" || fail "the window places were written: $(cat "$settings")"
kill -0 "$weston_pid" 2>/dev/null || fail "weston did not outlive the editor"

[ "$failed" -eq 0 ] && echo "both windows shown on Wayland, the editor ended cleanly, the places untouched"
exit "$failed"
