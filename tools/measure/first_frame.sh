#!/bin/bash
# The time from launching the game to its first frame on the screen, the
# title screen (goal: at most 150 ms), over RUNS launches (default 10).
#   tools/measure/first_frame.sh [RUNS] [AUDIODRIVER]     (default dummy)
# kalundo-first-frame forks the game and reads its window back from the X
# server every half millisecond until the window shows the title's red (in
# row 110 of the screen, which crosses the title's letters; the window opens
# at 2x on this 1920x1080 screen, so row 220); the time counts from the fork,
# so it covers loading, SDL's start, the window, the audio device, drawing
# the title screen and presenting it.
. "$(dirname "$0")/setup.sh"
RUNS=${1:-10}
AUDIO=${2:-dummy}
fresh_work
make_fixture 'ARBRE\r\n'
start_display
cd "$WORK/data" || exit 1
for i in $(seq 1 "$RUNS"); do
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=$AUDIO "$FIRST_FRAME" --row 220 "$KALUNDO" 2>/dev/null | tr '\n' ' '
    echo
done | tee "$WORK/runs" | awk '{ printf "run %2d: window mapped after %6.1f ms, first frame after %6.1f ms\n", NR, $2, $4 }'
sort -n -k4 "$WORK/runs" | awk -v audio="$AUDIO" '{ f[NR] = $4 } END {
    printf "audio driver %s: first frame median %.1f ms, fastest %.1f ms, slowest %.1f ms\n", audio, f[int((NR + 1) / 2)], f[1], f[NR] }'
