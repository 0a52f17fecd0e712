#!/bin/bash
# A sound device that stops taking samples, as a hung sound server does: SDL's
# disk audio driver writes into a FIFO whose reader is stopped with SIGSTOP,
# so once the pipe is full the audio thread hangs in its write. The game must
# go on: a whole game played with real clicks shows every screen of the
# harness's game; the last letter's beep, the win tune and the pause after
# the game last their time by the wall clock; then the run is ended and must
# exit with status 0 within 200 ms.
#   stuck_sound.sh close|sigterm|end-key
# close: the window is closed as a window manager does; sigterm: the game
# gets SIGTERM; end-key: the end key is clicked, and the beep, the loss tune,
# the pause and the shutdown must take their time and no more than 200 ms
# beyond it.
# Environment: KALUNDO, KALUNDO_SIM, KALUNDO_DATA, KALUNDO_WM_CLOSE, WORK.
. "$(dirname "$0")/lib.sh"
need_tools Xvfb xdotool import convert compare
HOW=$1

WIDTH=640
HEIGHT=480
SEED=7
# Two lines, so a won game goes on to the next one.
KEYS=(R B E .)
fresh_work
make_fixture 'ARBRE\r\nARBRE\r\n'
place_screen $WIDTH $HEIGHT
for n in 0 1 2 3; do
    sim_screen "$n" "${KEYS[@]}"
    [ $? -eq 79 ] || fail "the harness did not wait for click $((n + 1))"
    window_image "$WORK/expect-$n.png" "$WORK/expect-$n.ppm"
done

# The reader opens the FIFO when the game does, then stops reading.
mkfifo "$WORK/speaker.fifo"
cat <"$WORK/speaker.fifo" >/dev/null &
READER_PID=$!
BURNER_PIDS=$READER_PID
# A stopped reader takes its SIGTERM only once it runs again; a game that
# hangs is killed outright.
trap 'kill -CONT $READER_PID 2>/dev/null; [ -z "$GAME_PID" ] || kill -KILL $GAME_PID 2>/dev/null; cleanup' EXIT
start_display
start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/speaker.fifo"
tries=0
until [ "$(readlink "/proc/$READER_PID/fd/0")" = "$WORK/speaker.fifo" ]; do
    tries=$((tries + 1))
    [ $tries -le 1000 ] || fail "the game never opened its sound device"
    sleep 0.01
done
kill -STOP "$READER_PID"
take_window

# A game with real clicks: the device is stuck during the title tune already
# (the pipe holds 0.7 s of sound).
for n in 0 1 2; do
    wait_screen "$WORK/expect-$n.ppm" 15 || fail "before click $((n + 1)) (${KEYS[$n]})"
    click_key "${KEYS[$n]}"
done
start=$(now_ms)
wait_screen "$WORK/expect-3.ppm" 15 || fail "the next game never showed"
end=$(now_ms)
grep -q pipe_write /proc/"$GAME_PID"/task/*/stack 2>/dev/null ||
    grep -q pipe_w /proc/"$GAME_PID"/task/*/wchan 2>/dev/null ||
    echo "note: cannot see the audio thread hang in its write here; the pipe was full since the title tune"
# The beep (300 ms), the win tune (1790 ms) and the pause (1000 ms). The
# window is looked at every 50 ms or so, and a picture of it takes a while on
# a busy machine; waits that wait for the stuck device as well take 1.1 s
# more, waits that do not wait at all take nothing.
took=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.0f", b - a }')
echo "the last letter's beep, the win tune and the pause took $took ms (3090 ms of waits)"
[ "$took" -ge 3060 ] && [ "$took" -le 3590 ] || fail "they took $took ms"

case $HOW in
close) "$KALUNDO_WM_CLOSE" "$WINDOW"; allowed=200 ;;
sigterm) kill -TERM "$GAME_PID"; allowed=200 ;;
end-key) click_key .; allowed=$((300 + 2205 + 1000 + 200 + 200)) ;;
*) fail "usage: stuck_sound.sh close|sigterm|end-key" ;;
esac
start=$(now_ms)
time_game_end "$start" 10
echo "$HOW with the device stuck: the game ended after $TOOK ms with status $STATUS"
[ $STATUS -eq 0 ] || fail "status $STATUS"
awk -v t="$TOOK" -v most="$allowed" 'BEGIN { exit !(t <= most) }' || fail "it took $TOOK ms, more than $allowed"
[ "$HOW" != end-key ] || awk -v t="$TOOK" 'BEGIN { exit !(t >= 3705 - 30) }' || fail "the end took only $TOOK ms"
kill -CONT "$READER_PID"
exit 0
