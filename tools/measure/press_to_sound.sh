#!/bin/bash
# The time from a real click on a letter to the first sound of its beep at a
# sound server's monitor (goal: median at most 20 ms, worst at most 40 ms),
# over 20 clicks after rests of 0.2 to 15 s, in a shuffled order.
#   tools/measure/press_to_sound.sh pulseaudio|pipewire [DRIVER] [RESTS...]
# The server is a private one, as the sound tests start it
# (tests/window/sound_server.sh); DRIVER is SDL's audio driver (default
# pulseaudio; "pipewire" for PipeWire's own). Under PipeWire the game plays
# through a PipeWire stream of its own with either. parec records the monitor, and
# kalundo-audio-clock notes the wall-clock time at which each block of the
# recording arrives and of every press the X server takes (an XInput2 raw
# event, seen beside the game). A beep is at the monitor when the block that
# holds its first non-zero sample has arrived.
. "$(dirname "$0")/setup.sh"
. "$ROOT/tests/window/sound_server.sh"
SERVER=${1:-pulseaudio}
DRIVER=${2:-pulseaudio}
shift 2 2>/dev/null
RESTS=("$@")
[ ${#RESTS[@]} -gt 0 ] || RESTS=(5 0.2 12 0.7 3 15 1 0.3 8 2 0.5 10 4 1.5 7 0.2 13 2.5 6 9)
LETTERS=(B C D E F G H I J K L M N O P Q R S T U V W X Y)
CLICKS=${#RESTS[@]}
[ "$CLICKS" -le ${#LETTERS[@]} ] || fail "at most ${#LETTERS[@]} clicks"
WIDTH=1280
HEIGHT=960
fresh_work
make_fixture 'ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n'
place_screen $WIDTH $HEIGHT
for n in $(seq 0 $((CLICKS - 1))); do
    sim_screen "$n" "${LETTERS[@]:0:$CLICKS}"
    window_image "$WORK/expect-$n.png" "$WORK/expect-$n.ppm"
done
start_sound_server "$SERVER"
start_display
parec -d "$MONITOR" "${MONITOR_FORMAT[@]}" --latency-msec=10 2>"$WORK/parec.err" |
    "$AUDIO_CLOCK" - "$WORK/monitor.raw" >"$WORK/clock" &
CLOCK_PID=$!
until [ -s "$WORK/monitor.raw" ]; do sleep 0.01; done
start_game SDL_AUDIODRIVER="$DRIVER"
take_window
for n in $(seq 0 $((CLICKS - 1))); do
    wait_screen "$WORK/expect-$n.ppm" 15 || fail "before click $((n + 1))"
    sleep "${RESTS[$n]}"
    click_key "${LETTERS[$n]}"
done
sleep 0.5
"$KALUNDO_WM_CLOSE" "$WINDOW"
wait_game_end 5
sleep 0.2
kill_sound_server
wait "$CLOCK_PID"

# The first sample of each sound after at least 100 ms of silence, in the
# order of the recording: the title tune's first, then the beeps.
od -An -v -td2 -w2 "$WORK/monitor.raw" | awk '
    $1 != 0 { if (quiet >= 4800) print NR - 1; quiet = 0; next }
    { quiet++ }' | tail -n "$CLICKS" >"$WORK/onsets"
[ "$(wc -l <"$WORK/onsets")" -eq "$CLICKS" ] || fail "found $(wc -l <"$WORK/onsets") beeps for $CLICKS clicks"
grep ' press$' "$WORK/clock" | cut -d' ' -f1 | paste -d' ' - "$WORK/onsets" | awk -v clock="$WORK/clock" \
    -v rests="${RESTS[*]}" -v server="$SERVER" -v driver="$DRIVER" '
    BEGIN { while ((getline line < clock) > 0) { split(line, f, " ")
                if (f[2] == "grew") { n++; wall[n] = f[1]; upto[n] = f[3] / 2 } }
            split(rests, rest, " ") }
    {
        # The arrival of the block that holds sample $2.
        for (i = 1; i <= n && upto[i] <= $2; i++) ;
        late = wall[i] - $1
        printf "click %2d after %4.1f s: beep at sample %9d, at the monitor %6.2f ms after the press\n", NR, rest[NR], $2, late
        t[NR] = late
    }
    END {
        for (i = 1; i <= NR; i++) for (j = i + 1; j <= NR; j++) if (t[j] < t[i]) { x = t[i]; t[i] = t[j]; t[j] = x }
        median = NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2
        printf "%s (SDL driver %s): median %.2f ms, fastest %.2f ms, worst %.2f ms over %d clicks\n", server, driver, median, t[1], t[NR], NR
    }'
