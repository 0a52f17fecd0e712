#!/bin/bash
# What waiting for a click costs, the game's processor time and the sound
# server's, as a share of one core (goal: the game under 0.05 %, the server
# as little as the design allows), interleaved in ROUNDS rounds (default 3)
# of SECONDS seconds each (default 10) with two floors: the server with no
# client, and a bare SDL2 program (tools/measure/bare_sound.c) that opens the
# same device as the game opens it and renders silence.
#   tools/measure/server_idle.sh pulseaudio|pipewire [DRIVER] [SECONDS] [ROUNDS]
# DRIVER is SDL's audio driver for both (default pulseaudio); under PipeWire
# the game plays through a PipeWire stream of its own with either, the bare
# program through SDL's.
# The server is a private one, as the sound tests start it, with parec
# recording its monitor into /dev/null throughout: a listener, whose own
# cost is in every figure. Processor time is read from the kernel's
# per-thread counters (/proc/PID/task/*/schedstat, nanoseconds), for the
# server the sum over all its processes (PipeWire's three).
. "$(dirname "$0")/setup.sh"
. "$ROOT/tests/window/sound_server.sh"
SERVER=${1:-pulseaudio}
DRIVER=${2:-pulseaudio}
SECONDS_EACH=${3:-10}
ROUNDS=${4:-3}
WIDTH=1280
HEIGHT=960
fresh_work
cc -O2 -o "$WORK/bare_sound" "$ROOT/tools/measure/bare_sound.c" $(pkg-config --cflags --libs sdl2) ||
    fail "cannot build bare_sound.c"
make_fixture 'ARBRE\r\n'
place_screen $WIDTH $HEIGHT
sim_screen 0
window_image "$WORK/expect-0.png" "$WORK/expect-0.ppm"
start_sound_server "$SERVER"
start_display
parec -d "$MONITOR" "${MONITOR_FORMAT[@]}" --latency-msec=20 >/dev/null 2>&1 &
LISTENER=$!
BURNER_PIDS=$LISTENER

# CPU nanoseconds of all threads of the processes given.
cpu_ns() {
    local pid task total=0
    for pid in "$@"; do
        for task in /proc/"$pid"/task/*; do
            total=$((total + $(cut -d' ' -f1 "$task/schedstat" 2>/dev/null || echo 0)))
        done
    done
    echo $total
}
# Measures SECONDS_EACH seconds: prints "CLIENT_PERCENT SERVER_PERCENT".
measure() {
    local client=$1 servers c0 s0 c1 s1 t0 t1
    servers=$(pgrep -g "$SERVER_PID" | tr '\n' ' ')
    c0=$( [ -n "$client" ] && cpu_ns "$client" || echo 0); s0=$(cpu_ns $servers); t0=$(now_ms)
    sleep "$SECONDS_EACH"
    c1=$( [ -n "$client" ] && cpu_ns "$client" || echo 0); s1=$(cpu_ns $servers); t1=$(now_ms)
    awk -v c="$((c1 - c0))" -v s="$((s1 - s0))" -v a="$t0" -v b="$t1" \
        'BEGIN { ms = b - a; printf "%.4f %.4f\n", 100 * c / 1e6 / ms, 100 * s / 1e6 / ms }'
}

for round in $(seq 1 "$ROUNDS"); do
    sleep 1
    read -r c s <<<"$(measure "")"
    echo "round $round: no client: server $s %"
    echo "none $c $s" >>"$WORK/figures"

    SDL_AUDIODRIVER=$DRIVER "$WORK/bare_sound" &
    BARE=$!
    sleep 1
    read -r c s <<<"$(measure "$BARE")"
    kill -TERM "$BARE"; wait "$BARE"
    echo "round $round: bare SDL program with the device open: it $c %, server $s %"
    echo "bare $c $s" >>"$WORK/figures"

    start_game SDL_AUDIODRIVER="$DRIVER"
    take_window
    wait_screen "$WORK/expect-0.ppm" 15 || fail "the board never showed"
    sleep 1
    read -r c s <<<"$(measure "$GAME_PID")"
    "$KALUNDO_WM_CLOSE" "$WINDOW"
    wait_game_end 5
    echo "round $round: the game waiting for a click: it $c %, server $s %"
    echo "game $c $s" >>"$WORK/figures"
done
awk -v server="$SERVER" -v driver="$DRIVER" '
    { n[$1]++; c[$1] += $2; s[$1] += $3; if (!($1 in cmax) || $2 > cmax[$1]) cmax[$1] = $2; if (!($1 in smax) || $3 > smax[$1]) smax[$1] = $3 }
    END {
        printf "%s (SDL driver %s), mean of %d rounds (highest):\n", server, driver, n["game"]
        printf "  no client:    server %.3f %% (%.3f)\n", s["none"] / n["none"], smax["none"]
        printf "  bare program: it %.3f %% (%.3f), server %.3f %% (%.3f)\n", c["bare"] / n["bare"], cmax["bare"], s["bare"] / n["bare"], smax["bare"]
        printf "  the game:     it %.4f %% (%.4f), server %.3f %% (%.3f)\n", c["game"] / n["game"], cmax["game"], s["game"] / n["game"], smax["game"]
    }' "$WORK/figures"
