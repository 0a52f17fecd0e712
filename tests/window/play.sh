#!/bin/bash
# One run of the game in a real window under a private X server, played with
# real clicks. Before every click, and at the end, the window must show pixel
# for pixel the harness's screen after the same clicks with the same seed, at
# the window's integer scale with black bars around it. Optionally the
# speaker is captured with SDL's disk audio driver and its tones checked.
#   play.sh WIDTHxHEIGHT LIST KEYS [TONE...]
# LIST is the text of all thirty word lists (\r\n for line ends); KEYS the
# keys to click, letters and "." for the end key, separated by spaces. TONEs
# are kalundo-tones expectations; with them the sound is captured.
# Environment: KALUNDO, KALUNDO_SIM, KALUNDO_DATA, KALUNDO_WM_CLOSE, WORK;
# KALUNDO_TONES with TONEs; LOAD=N runs N processor burners alongside.
. "$(dirname "$0")/lib.sh"
need_tools Xvfb xdotool import convert compare

WIDTH=${1%x*}
HEIGHT=${1#*x}
LIST=$2
read -r -a KEYS <<<"$3"
shift 3
TONES=("$@")
SEED=${SEED:-7}

fresh_work
make_fixture "$LIST"
place_screen "$WIDTH" "$HEIGHT"

# The harness's screen before each click and after the last one.
count=${#KEYS[@]}
for n in $(seq 0 "$count"); do
    sim_screen "$n" "${KEYS[@]}"
    SIM_STATUS=$?
    [ "$n" -eq "$count" ] || [ $SIM_STATUS -eq 3 ] || fail "the harness ended after $n of the clicks (status $SIM_STATUS)"
    window_image "$WORK/expect-$n.png" "$WORK/expect-$n.ppm"
done

for i in $(seq 1 "${LOAD:-0}"); do
    sh -c 'while :; do :; done' &
    BURNER_PIDS="$BURNER_PIDS $!"
done

start_display
if [ ${#TONES[@]} -gt 0 ]; then
    start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/speaker.raw"
else
    start_game SDL_AUDIODRIVER=dummy
fi
take_window

# The title screen, then one click each time the board waits for one.
for n in $(seq 0 $((count - 1))); do
    wait_screen "$WORK/expect-$n.ppm" 15 || fail "before click $((n + 1)) (${KEYS[$n]})"
    click_key "${KEYS[$n]}"
done

if [ $SIM_STATUS -eq 3 ]; then
    # The game waits for the next click: the same screen, then the player
    # closes the window.
    wait_screen "$WORK/expect-$count.ppm" 15 || fail "after the last click"
    "$KALUNDO_WM_CLOSE" "$WINDOW"
    wait_game_end 5
    [ $STATUS -eq 0 ] || fail "closing the window ended the game with status $STATUS"
else
    # The run ends by itself (the end key): with the harness's status, and the
    # screen as the harness left it until the window goes.
    wait_game_end 15
    [ $STATUS -eq $SIM_STATUS ] || fail "the game ended with status $STATUS, the harness with $SIM_STATUS"
fi
echo "ok: $count clicks at ${WIDTH}x${HEIGHT} (scale $SCALE), every screen as in the harness"

if [ ${#TONES[@]} -gt 0 ]; then
    "$KALUNDO_TONES" "$WORK/speaker.raw" "${TONES[@]}" || fail "the speaker's tones"
fi
exit 0
