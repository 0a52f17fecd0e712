#!/bin/bash
# The time from a real click on a letter to the first sample of its beep
# (goal: at most 8 ms), over CLICKS clicks (default 12).
#   tools/measure/click_to_beep.sh [CLICKS]
# The sound goes through SDL's disk audio driver into a capture file: the
# driver renders a buffer of CHUNK samples (what the game asks for), writes
# it, sleeps for the buffer's length, and so on; while the game waits for a
# click in silence its callback rests, and the press wakes it for the buffer
# that starts the beep. kalundo-audio-clock notes the wall-clock time of every
# press the X server takes (an XInput2 raw event, seen beside the game) and of
# every growth of the capture. The file grows in 4 KiB steps as its stdio
# buffer fills, and a full buffer goes out with the next write, so a growth to
# B bytes means B/2 + CHUNK samples had been rendered then. The beep's
# buffers follow one another at the driver's steady pace, so the time a
# sample was rendered is read back from a straight line through the growths
# of the next 12288 samples (within the 14400 of the beep). (Checked once
# against times taken inside the game: the line puts them up to a few
# milliseconds late when the machine is busy, never early by more than 0.4.)
# The game starts a beep on the first sample of the buffer it renders, so
# the beep at sample S reached the driver when samples up to S + CHUNK had
# been rendered.
. "$(dirname "$0")/setup.sh"
CLICKS=${1:-12}
CHUNK=512
LETTERS=(B C D E F G H I J K L M N O P Q R S T U V W X Y)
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
start_display
start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/speaker.raw"
until [ -e "$WORK/speaker.raw" ]; do sleep 0.001; done
"$AUDIO_CLOCK" "$WORK/speaker.raw" >"$WORK/clock" &
CLOCK_PID=$!
take_window
for n in $(seq 0 $((CLICKS - 1))); do
    wait_screen "$WORK/expect-$n.ppm" 15 || fail "before click $((n + 1))"
    click_key "${LETTERS[$n]}"
done
sleep 0.5
"$KALUNDO_WM_CLOSE" "$WINDOW"
wait_game_end 5
wait "$CLOCK_PID"

# The beeps' first samples, in capture order (the first tones are the title's).
"$KALUNDO_TONES" "$WORK/speaker.raw" | awk '$1 == "tone" && $7 == "300.00" && $5 > 299 && $5 < 301 { printf "%d\n", $3 * 48 + 0.5 }' |
    tail -n "$CLICKS" >"$WORK/beeps"
[ "$(wc -l <"$WORK/beeps")" -eq "$CLICKS" ] || fail "found $(wc -l <"$WORK/beeps") beeps for $CLICKS clicks"
grep ' press$' "$WORK/clock" | cut -d' ' -f1 | paste -d' ' - "$WORK/beeps" | awk -v clock="$WORK/clock" -v chunk=$CHUNK '
    BEGIN { while ((getline line < clock) > 0) { split(line, f, " ")
                if (f[2] == "grew") { n++; wall[n] = f[1]; at[n] = f[3] / 2 + chunk } } }
    # The wall time at which sample s had been rendered: a least-squares line
    # through the growths from s to s + 12288.
    function when(s,    i, k, sx, sy, sxx, sxy, b) {
        k = sx = sy = sxx = sxy = 0
        for (i = 1; i <= n; i++)
            if (at[i] >= s && at[i] <= s + 12288) { k++; sx += at[i]; sy += wall[i]; sxx += at[i] * at[i]; sxy += at[i] * wall[i] }
        b = (k * sxy - sx * sy) / (k * sxx - sx * sx)
        return (sy - b * sx) / k + b * s
    }
    {
        late = when($2 + chunk) - $1
        printf "click %2d: beep at sample %8d, %5.2f ms after the press\n", NR, $2, late
        sum += late; if (late > worst) worst = late
    }
    END { printf "mean %.2f ms, worst %.2f ms over %d clicks\n", sum / NR, worst, NR }'
