#!/usr/bin/env bash
# Start-up time and memory of the editor against a bare Qt program that shows two empty windows.
# Each program is started RUNS times (after one warm-up) in one X server; the time runs from the
# start until both windows ("OpalTint" and "Options") are mapped, the memory is the resident set
# then. Prints the medians and the editor's ratios to the bare program.
# Usage: compare-startup.sh EDITOR BARE_PROGRAM [RUNS]
# SPDX-License-Identifier: GPL-3.0-or-later
set -euo pipefail

# In an X server of this run's own (the end-to-end tests' runner): one that `xvfb-run -a` picks may
# be taken by another run at the same moment, which ends the programs started on it.
if [ -z "${OPALTINT_STARTUP_IN_X:-}" ]; then
  export OPALTINT_STARTUP_IN_X=1
  programs=("$(realpath "$1")" "$(realpath "$2")")
  exec bash "$(dirname "$0")/../../tests/e2e/run-under-xvfb.sh" "$(realpath "$0")" "${programs[@]}" "${@:3}"
fi

editor=$1
bare=$2
runs=${3:-9}

both_windows_shown() {
  xdotool search --onlyvisible --name 'OpalTint$' >/dev/null 2>&1 &&
    xdotool search --onlyvisible --name '^Options( — OpalTint)?$' >/dev/null 2>&1
}

# One start: prints "milliseconds kilobytes".
start_once() {
  local program=$1 start now pid rss
  start=$(date +%s%N)
  "$program" >/dev/null 2>&1 &
  pid=$!
  until both_windows_shown; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$program ended before its windows showed" >&2
      exit 1
    fi
    sleep 0.005
  done
  now=$(date +%s%N)
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((now - start) / 1000000)) $rss"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

measure() {
  local program=$1 times=() sizes=() i
  start_once "$program" >/dev/null  # warm-up: libraries and fonts into the cache
  for ((i = 0; i < runs; i++)); do
    read -r ms kb < <(start_once "$program")
    times+=("$ms")
    sizes+=("$kb")
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${sizes[@]}" | median)"
}

read -r editor_ms editor_kb < <(measure "$editor")
read -r bare_ms bare_kb < <(measure "$bare")
printf '%-14s %10s %12s\n' "" "start (ms)" "memory (KiB)"
printf '%-14s %10s %12s\n' "editor" "$editor_ms" "$editor_kb" "bare Qt" "$bare_ms" "$bare_kb"
awk -v a="$editor_ms" -v b="$bare_ms" -v c="$editor_kb" -v d="$bare_kb" \
  'BEGIN {printf "%-14s %10.2f %12.2f\n", "ratio", a / b, c / d}'
