#!/bin/bash
# One run of the game in a real window under a private X server, played with
# real clicks or typed on the keyboard. Before every key, and at the end, the
# window must show pixel for pixel the harness's screen after the same
# clicks with the same seed, at the window's integer scale with black bars
# around it. Optionally the speaker is captured with SDL's disk audio driver
# and its tones checked.
#   play.sh WIDTHxHEIGHT LIST KEYS [TONE...]
# LIST is the text of all thirty word lists (\r\n for line ends); KEYS the
# keys to press, letters and "." for the end key, separated by spaces. A key
# "P/Q" is two presses sent together during the beep of the key before: P by
# the other means (typed when clicking, clicked when typing), then Q; only
# the later counts, so the harness clicks Q alone. TONEs are kalundo-tones
# expectations; with them the sound is captured.
# Environment: KALUNDO, KALUNDO_SIM, KALUNDO_DATA, KALUNDO_WM_CLOSE, WORK;
# KALUNDO_TONES with TONEs; LOAD=N runs N processor burners alongside;
# INPUT=type types the keys (letters in turn in capitals and in small
# letters, Esc for the end key) instead of clicking them; PAUSE=S waits S
# seconds on each board before its key, so that the speaker rests first.
. "$(dirname "$0")/lib.sh"
need_tools Xvfb xdotool import convert compare

WIDTH=${1%x*}
HEIGHT=${1#*x}
LIST=$2
read -r -a KEYS <<<"$3"
shift 3
TONES=("$@")
SEED=${SEED:-7}
INPUT=${INPUT:-click}
# The keys as the harness clicks them: of a pair only the later.
SIM_KEYS=()
for key in "${KEYS[@]}"; do SIM_KEYS+=("${key#*/}"); done

fresh_work
make_fixture "$LIST"
place_screen "$WIDTH" "$HEIGHT"

# The harness's screen before each click and after the last one.
count=${#KEYS[@]}
for n in $(seq 0 "$count"); do
    sim_screen "$n" "${SIM_KEYS[@]}"
    SIM_STATUS=$?
    [ "$n" -eq "$count" ] || [ $SIM_STATUS -eq 79 ] || fail "the harness ended after $n of the clicks (status $SIM_STATUS)"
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

# The title screen, then one key each time the board waits for one.
for n in $(seq 0 $((count - 1))); do
    key=${KEYS[$n]}
    # Typed letters in turn in capitals and in small letters.
    typed=$key
    [ $((n % 2)) -eq 0 ] || typed=${key,,}
    case $key in
    */*)
        # The key before is still beeping: no screen to wait for.
        [ "$n" -gt 0 ] || fail "a pair cannot come first"
        if [ "$INPUT" = type ]; then
            press_pair click-type "${key%/*}" "${typed#*/}"
        else
            press_pair type-click "${key%/*}" "${key#*/}"
        fi
        ;;
    *)
        wait_screen "$WORK/expect-$n.ppm" 15 || fail "before key $((n + 1)) ($key)"
        sleep "${PAUSE:-0}"
        if [ "$INPUT" = type ]; then type_key "$typed"; else click_key "$key"; fi
        ;;
    esac
done

if [ $SIM_STATUS -eq 79 ]; then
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
how=clicked
[ "$INPUT" != type ] || how=typed
echo "ok: $count keys ($how) at ${WIDTH}x${HEIGHT} (scale $SCALE), every screen as in the harness"

if [ ${#TONES[@]} -gt 0 ]; then
    "$KALUNDO_TONES" "$WORK/speaker.raw" "${TONES[@]}" || fail "the speaker's tones"
fi
exit 0
