#!/bin/bash
# Closing the window while a tune plays, as a window manager does, or ending
# the run with a quit signal: the game must end within 200 ms with status 0.
# The word lists hold the one-letter word A, so the title tune is followed
# at once by the win tune.
#   close.sh STOP_AT_MS AUDIODRIVER [close|TERM|HUP]
# The window is closed as soon as it shows the harness's screen at virtual
# time STOP_AT_MS (500: the title tune; 3000: the win tune). AUDIODRIVER
# "dummy" times the tunes on the audio clock, "none" (no such driver: the game
# plays silently) on the wall clock. TERM and HUP send that signal instead of
# closing the window (HUP: the session that started the game logged out).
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
HOW=${3:-close}
start=$(now_ms)
case $HOW in
close) "$KALUNDO_WM_CLOSE" "$WINDOW" ;;
TERM | HUP) kill -"$HOW" "$GAME_PID" ;;
*) fail "usage: close.sh STOP_AT_MS AUDIODRIVER [close|TERM|HUP]" ;;
esac
time_game_end "$start" 10
echo "$HOW at the screen of $1 ms with audio driver $2: the game ended after $TOOK ms with status $STATUS"
[ $STATUS -eq 0 ] || fail "status $STATUS"
awk -v t="$TOOK" 'BEGIN { exit !(t <= 200) }' || fail "it took $TOOK ms"
exit 0
