#!/bin/bash
# An error stop in the window: its message shows over the board as in the
# harness, stays until the player closes the window, and the game then ends
# with the error's number.
#   error_stop.sh CASE
# CASE closed-stderr: ALPHA.TXT is missing and the game's stderr is a pipe
# whose reader has gone, so the message cannot be written there; fifo-list:
# every word list is a FIFO nobody writes to; zero-alpha: ALPHA.TXT is a link
# to /dev/zero. Each gives error 2, as a missing file does.
# Environment: KALUNDO, KALUNDO_SIM, KALUNDO_DATA, KALUNDO_WM_CLOSE, WORK.
. "$(dirname "$0")/lib.sh"
need_tools Xvfb xdotool import convert compare

WIDTH=640
HEIGHT=480
SEED=7
fresh_work
make_fixture 'ARBRE\r\nARBRE\r\n'
case $1 in
closed-stderr) rm "$WORK/data/ALPHA.TXT" ;;
fifo-list) for i in $(seq 1 30); do rm "$WORK/data/LISTE$i.TXT" && mkfifo "$WORK/data/LISTE$i.TXT"; done ;;
zero-alpha) ln -sf /dev/zero "$WORK/data/ALPHA.TXT" ;;
*) fail "no such case: $1" ;;
esac
place_screen $WIDTH $HEIGHT
run_sim --data "$WORK/data" --seed $SEED --screenshot "$WORK/expect.png"
[ $? -eq 2 ] || fail "the harness did not stop with error 2"
window_image "$WORK/expect.png" "$WORK/expect.ppm"

start_display
if [ "$1" = closed-stderr ]; then
    # A pipe whose only reader opens it and leaves at once.
    mkfifo "$WORK/gone"
    (exec <"$WORK/gone") &
    exec 7>"$WORK/gone"
    wait $!
    (cd "$WORK/data" && exec env KALUNDO_SEED="$SEED" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$KALUNDO" \
        >"$WORK/game.out" 2>&7) &
    GAME_PID=$!
    exec 7>&-
else
    start_game SDL_AUDIODRIVER=dummy
fi
take_window
wait_screen "$WORK/expect.ppm" 15 || fail "the error stop's screen never showed"
"$KALUNDO_WM_CLOSE" "$WINDOW"
wait_game_end 5
[ $STATUS -eq 2 ] || fail "closing the window ended the game with status $STATUS"
echo "ok ($1): the error stop's screen as in the harness, then status 2 when closed"
exit 0
