#!/bin/bash
# The window shows the frame again only when it must: while the game waits
# for a click, the pointer entering and leaving the window and moving over
# it draw nothing into the window (counted by the X server's DAMAGE
# extension, which sees even a frame of the same pixels); a resize does
# draw it again.
# Environment: KALUNDO, KALUNDO_SIM, KALUNDO_DATA, KALUNDO_DAMAGE, WORK.
. "$(dirname "$0")/lib.sh"
need_tools Xvfb xdotool import convert compare

SEED=7
WIDTH=640
HEIGHT=480
fresh_work
make_fixture 'ARBRE\r\n'
sim_screen 0
[ $? -eq 79 ] || fail "the harness did not wait for a click"
place_screen $WIDTH $HEIGHT
window_image "$WORK/expect-0.png" "$WORK/expect-0.ppm"
start_display
start_game SDL_AUDIODRIVER=dummy
take_window
wait_screen "$WORK/expect-0.ppm" 15 || fail "the board never showed"
sleep 0.3

"$KALUNDO_DAMAGE" "$WINDOW" 1500 >"$WORK/touched" &
COUNTER=$!
sleep 0.2
for i in 1 2 3; do
    xdotool mousemove --window "$WINDOW" 100 100 sleep 0.05 mousemove --window "$WINDOW" 300 200 sleep 0.05 \
        mousemove 1500 900 sleep 0.1
done
wait "$COUNTER"
echo "the pointer entered, moved over and left the window three times: $(cat "$WORK/touched") drawings"
[ "$(cat "$WORK/touched")" -eq 0 ] || fail "the window was drawn $(cat "$WORK/touched") times for the pointer"

"$KALUNDO_DAMAGE" "$WINDOW" 1500 >"$WORK/resized" &
COUNTER=$!
sleep 0.2
xdotool windowsize "$WINDOW" 800 600
wait "$COUNTER"
echo "a resize: $(cat "$WORK/resized") drawings"
[ "$(cat "$WORK/resized")" -gt 0 ] || fail "the window was not drawn again after a resize"
"$KALUNDO_WM_CLOSE" "$WINDOW"
wait_game_end 5
exit 0
