#!/bin/bash
# The game started with no display at all: the device's error on stdout, one
# line on stderr saying why, status 1.
# Environment: KALUNDO, KALUNDO_DATA.
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
(cd "$KALUNDO_DATA" && exec timeout 10 env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$KALUNDO" >"$out" 2>"$err")
status=$?
echo "status $status; stdout:"; cat "$out"; echo "stderr:"; cat "$err"
[ $status -eq 1 ] || { echo "FAIL: status $status, expected 1"; exit 1; }
[ "$(cat "$out")" = "BGI Error: Graphics not initialized (use InitGraph)" ] || { echo "FAIL: stdout"; exit 1; }
grep -q '^kalundo: the display could not be opened: .' "$err" || { echo "FAIL: no reason on stderr"; exit 1; }
exit 0
