#!/bin/bash
# Closing the window while a tune plays, as a window manager does: the game
# must end within 200 ms with status 0. The word lists hold the one-letter
# word A, so the title tune is followed at once by the win tune.
#   close.sh STOP_AT_MS AUDIODRIVER
# The window is closed as soon as it shows the harness's screen at virtual
# time STOP_AT_MS (500: the title tune; 3000: the win tune). AUDIODRIVER
# "dummy" times the tunes on the audio clock, "none" (no such driver: the game
# plays silently) on the wall clock.
# Environment: KALUNDO, KALUNDO_SIM, KALUNDO_DATA, KALUNDO_WM_CLOSE, WORK.
. "$(dirname "$0")/lib.sh"
need_tools Xvfb xdotool import convert compare

WIDTH=640
HEIGHT=480
SEED=7
fresh_work
make_fixture 'A\r\n'
place_screen $WIDTH $HEIGHT
run_sim --data "$WORK/data" --seed $SEED --stop-at "$1" --screenshot "$WORK/expect.png"
[ $? -eq 79 ] || fail "the harness did not stop at $1 ms"
window_image "$WORK/expect.png" "$WORK/expect.ppm"

start_display
start_game SDL_AUDIODRIVER="$2"
take_window
wait_screen "$WORK/expect.ppm" 15 || fail "the screen of $1 ms never showed"
start=$(now_ms)
"$KALUNDO_WM_CLOSE" "$WINDOW"
time_game_end "$start" 10
echo "closed at the screen of $1 ms with audio driver $2: the game ended after $TOOK ms with status $STATUS"
[ $STATUS -eq 0 ] || fail "status $STATUS"
awk -v t="$TOOK" 'BEGIN { exit !(t <= 200) }' || fail "it took $TOOK ms"
exit 0
