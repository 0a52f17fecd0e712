#!/bin/bash
# The game's peak memory (maximum resident set size, goal: at most 30 MB) over
# a whole game played in a full-screen-sized window (1920x1080 at 2x with
# bars): the title, six wrong letters with every picture, the loss tune, the
# next game, then the window closed. Measured with /usr/bin/time -v.
#   tools/measure/peak_memory.sh [AUDIODRIVER]     (default dummy)
. "$(dirname "$0")/setup.sh"
need_tools /usr/bin/time
AUDIO=${1:-dummy}
KEYS=(C D F G H I)
WIDTH=1920
HEIGHT=1080
fresh_work
make_fixture 'ARBRE\r\nARBRE\r\n'
place_screen $WIDTH $HEIGHT
for n in $(seq 0 ${#KEYS[@]}); do
    sim_screen "$n" "${KEYS[@]}"
    window_image "$WORK/expect-$n.png" "$WORK/expect-$n.ppm"
done
start_display
GAME_WRAPPER="/usr/bin/time -v -o $WORK/time"
start_game SDL_AUDIODRIVER="$AUDIO" SDL_DISKAUDIOFILE=/dev/null
take_window
for n in $(seq 0 $((${#KEYS[@]} - 1))); do
    wait_screen "$WORK/expect-$n.ppm" 15 || fail "before click $((n + 1))"
    click_key "${KEYS[$n]}"
done
wait_screen "$WORK/expect-${#KEYS[@]}.ppm" 15 || fail "after the last click"
"$KALUNDO_WM_CLOSE" "$WINDOW"
wait_game_end 5
grep -E 'Maximum resident|Elapsed|Exit status' "$WORK/time" | sed 's/^\t*//'
awk -v audio="$AUDIO" '/Maximum resident/ { printf "audio driver %s: peak memory %.1f MB\n", audio, $NF / 1024 }' "$WORK/time"
