#!/bin/bash
# The processor time the game takes while it waits 10 s for a click, as a
# share of one core (goal: at most 0.01 % with sound), from the kernel's
# per-thread CPU counters (/proc/PID/task/*/schedstat, in nanoseconds).
#   tools/measure/idle_cpu.sh [AUDIODRIVER]     (default dummy; "none": silent)
. "$(dirname "$0")/setup.sh"
AUDIO=${1:-dummy}
WIDTH=1280
HEIGHT=960
fresh_work
make_fixture 'ARBRE\r\n'
place_screen $WIDTH $HEIGHT
sim_screen 0
window_image "$WORK/expect-0.png" "$WORK/expect-0.ppm"
start_display
start_game SDL_AUDIODRIVER="$AUDIO" SDL_DISKAUDIOFILE=/dev/null
take_window
wait_screen "$WORK/expect-0.ppm" 15 || fail "the board never showed"

# CPU nanoseconds of each thread of the game: "TID NAME NS" lines.
threads() {
    local task
    for task in /proc/"$GAME_PID"/task/*; do
        echo "${task##*/} $(tr ' ' '_' <"$task/comm") $(cut -d' ' -f1 "$task/schedstat")"
    done
}
threads >"$WORK/before"
start=$(now_ms)
sleep 10
threads >"$WORK/after"
end=$(now_ms)
"$KALUNDO_WM_CLOSE" "$WINDOW"
wait_game_end 5

ms=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }')
echo "audio driver $AUDIO, waiting for a click for $ms ms:"
join "$WORK/before" "$WORK/after" | awk -v ms="$ms" '
    $2 == $4 { used = ($5 - $3) / 1e6; total += used
               printf "  thread %-16s %8.2f ms  %6.3f %%\n", $2, used, 100 * used / ms }
    END { printf "  all threads      %8.2f ms  %6.3f %% of one core\n", total, 100 * total / ms }'
