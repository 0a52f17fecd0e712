#!/bin/bash
# The time from launching the game to its first frame on the screen, the
# title screen (goal: at most 150 ms), against the floor: a bare SDL2
# program that does only the window's visible start-up work
# (tools/measure/bare_window.c: the same window, renderer and texture, the
# audio device opened as the game opens it, one frame through the palette).
# ROUNDS rounds (default 11), each launching both, in turn, in an order
# that alternates from round to round.
#   tools/measure/first_frame.sh [ROUNDS] [AUDIODRIVER]     (default dummy)
# kalundo-first-frame forks the program and reads its window back from the
# X server every half millisecond until the window shows the title's red (in
# row 110 of the screen, which crosses the title's letters and the bare
# program's red band; the window opens at 2x on this 1920x1080 screen, so
# row 220); the time counts from the fork, so it covers loading, SDL's
# start, the window, the audio device, drawing the frame and presenting it.
# The figure is the median of the rounds' ratios, game over floor.
. "$(dirname "$0")/setup.sh"
ROUNDS=${1:-11}
AUDIO=${2:-dummy}
fresh_work
cc -O2 -o "$WORK/bare_window" "$ROOT/tools/measure/bare_window.c" $(pkg-config --cflags --libs sdl2) ||
    fail "cannot build bare_window.c"
make_fixture 'ARBRE\r\n'
start_display
cd "$WORK/data" || exit 1
# The first frame of program $1, in ms.
frame_ms() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=$AUDIO "$FIRST_FRAME" --row 220 "$1" 2>/dev/null | awk '$1 == "frame" { print $2 }'
}
# One launch of each first, unmeasured: the files are in the cache.
frame_ms "$KALUNDO" >/dev/null
frame_ms "$WORK/bare_window" >/dev/null
for i in $(seq 1 "$ROUNDS"); do
    if [ $((i % 2)) -eq 1 ]; then
        game=$(frame_ms "$KALUNDO")
        bare=$(frame_ms "$WORK/bare_window")
    else
        bare=$(frame_ms "$WORK/bare_window")
        game=$(frame_ms "$KALUNDO")
    fi
    echo "$i $game $bare"
done | tee "$WORK/rounds" | awk '{ printf "round %2d: game %6.1f ms, floor %6.1f ms, %.3fx\n", $1, $2, $3, $2 / $3 }'
awk -v audio="$AUDIO" '{ r[NR] = $2 / $3; g[NR] = $2; b[NR] = $3 }
    function median(a, n,    i, j, x) {
        for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { x = a[i]; a[i] = a[j]; a[j] = x }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    END { n = NR; mr = median(r, n); lo = r[1]; hi = r[n]; mg = median(g, n); mb = median(b, n)
        printf "audio driver %s: the game %.3fx the floor (median of %d rounds; rounds %.3f-%.3fx), first frame median %.1f ms against %.1f ms\n",
            audio, mr, n, lo, hi, mg, mb }' "$WORK/rounds"
