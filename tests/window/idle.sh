#!/bin/bash
# The wait for a click in silence sleeps until something happens: the game's
# thread is not woken once in 3 s of waiting, then a resize wakes it to show
# the board at the new scale, and SIGINT ends the run with status 0 within
# 200 ms.
# Environment: KALUNDO, KALUNDO_SIM, KALUNDO_DATA, KALUNDO_WM_CLOSE, WORK.
. "$(dirname "$0")/lib.sh"
need_tools Xvfb xdotool import convert compare

SEED=7
fresh_work
make_fixture 'ARBRE\r\n'
sim_screen 0
[ $? -eq 79 ] || fail "the harness did not wait for a click"
WIDTH=1280 HEIGHT=960
place_screen $WIDTH $HEIGHT
window_image "$WORK/expect-0.png" "$WORK/expect-2x.ppm"
WIDTH=640 HEIGHT=480
place_screen $WIDTH $HEIGHT
window_image "$WORK/expect-0.png" "$WORK/expect-1x.ppm"

start_display
start_game SDL_AUDIODRIVER=dummy
take_window
wait_screen "$WORK/expect-1x.ppm" 15 || fail "the board never showed"

# Times the game's own thread went to sleep and was woken, so far.
wakes() {
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n }' /proc/"$GAME_PID"/task/"$GAME_PID"/status
}
sleep 0.5
before=$(wakes)
sleep 3
after=$(wakes)
echo "the game's thread was woken $((after - before)) times in 3 s of waiting for a click"
[ $((after - before)) -le 1 ] || fail "woken $((after - before)) times"

WIDTH=1280 HEIGHT=960
xdotool windowsize "$WINDOW" $WIDTH $HEIGHT
wait_screen "$WORK/expect-2x.ppm" 15 || fail "the board was not shown again at 2x after the resize"

start=$(now_ms)
kill -INT "$GAME_PID"
time_game_end "$start" 10
echo "SIGINT while waiting for a click: the game ended after $TOOK ms with status $STATUS"
[ $STATUS -eq 0 ] || fail "status $STATUS"
awk -v t="$TOOK" 'BEGIN { exit !(t <= 200) }' || fail "it took $TOOK ms"
exit 0
