#!/bin/bash
# The game heard as a desktop plays it: through a private sound server
# (PulseAudio, or PipeWire reached by its pulse server or natively), its
# sink's monitor recorded while a game is played on the keyboard with waits
# before the presses (0.2 s and 5 s), a win and a loss. Every tone and
# silence of the recording must be the harness's for the same presses, at
# its length, and every sound must fade in: the first beep after each wait
# reaches the listener whole.
#   server_play.sh pulseaudio|pipewire pulseaudio|pipewire [play|restart|restart-in-tune|stall|stop]
# The first word names the server, the second SDL's audio driver. With
# "restart" the server is killed once the first board shows; the first key
# is typed while there is none (the game must take it and say once on
# stderr that it plays on silently), the server is started again, and from
# the next key on every tone must be heard again, whole. With
# "restart-in-tune" the server is killed while the game plays its opening
# tunes, its device open, and started again when the first board shows, 0.2 s
# before the first key: from that key's beep on, every tone must be heard,
# whole. With "stall" the server itself is stopped for 1 s (SIGSTOP) while
# the first key's beep plays, so that the game's close of its device at the
# next board waits for it longer than the game waits for a close (SDL's
# pulse driver waits for a server that stopped): the game must say so once
# and, from the second key on, be heard again, every tone whole. With
# "stop" the
# game's process is stopped for 0.5 s in the middle of a tune's note
# (SIGSTOP, SIGCONT): the tune must go on where it stood, the note broken in
# two parts that add up to its length, and every later tone at its length.
# With "play", the game's stream is looked at a second into the 5 s wait:
# through PulseAudio the game has closed it; through PipeWire (either way)
# it is the game's own PipeWire stream, kept and made inactive. With the
# server "pulseaudio+video", PulseAudio plays beside a PipeWire that has no
# audio sink (a desktop's screen sharing): the game must play through
# PulseAudio and make no stream on that PipeWire.
# Environment: KALUNDO, KALUNDO_SIM, KALUNDO_DATA, KALUNDO_WM_CLOSE,
# KALUNDO_TONES, WORK.
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/sound_server.sh"
. "$(dirname "$0")/tones_of_run.sh"
need_tools Xvfb xdotool import convert compare

SERVER=$1
DRIVER=$2
MODE=${3:-play}
WIDTH=640
HEIGHT=480
SEED=3
# With seed 3 the lists give A (won at once), ARBRE (won by R, B and E),
# A again, then ARBRE given up with the end key: typed keys, each after its
# wait in seconds.
KEYS=(R B E .)
WAITS=(0.2 5 0.2 0.2)
fresh_work
make_fixture 'A\r\nARBRE\r\n'
place_screen $WIDTH $HEIGHT
count=${#KEYS[@]}
for n in $(seq 0 "$count"); do
    sim_screen "$n" "${KEYS[@]}"
    window_image "$WORK/expect-$n.png" "$WORK/expect-$n.ppm"
done
args=()
for key in "${KEYS[@]}"; do
    read -r x y <<<"$(key_centre "$key")"
    args+=(--click "$x,$y")
done
run_sim --data "$WORK/data" --seed $SEED "${args[@]}" --events "$WORK/events"
read -r -a TONES <<<"$(tones_of_run "$WORK/events")"

case $MODE in
restart | restart-in-tune | stall)
    # Heard from the second key's beep on, or from the first.
    heard=2
    [ "$MODE" != restart-in-tune ] || heard=1
    awk -v heard=$heard '$2 == "press" { n++ } n >= heard' "$WORK/events" >"$WORK/events-heard"
    read -r -a TONES <<<"$(tones_of_run "$WORK/events-heard")"
    ;;
stop)
    # The tune after the third key (its beep runs into the tune's first
    # note): its long last note is the one broken.
    for i in "${!TONES[@]}"; do
        [ "${TONES[$i]}" = 300:500 ] && after=$i
        if [ -n "${after:-}" ] && [ "${TONES[$i]}" = 700:500 ]; then
            TONES[$i]=700:500~
            break
        fi
    done
    ;;
esac

start_sound_server "${SERVER%+video}"
[ "$SERVER" = "${SERVER%+video}" ] || start_video_pipewire "$WORK/video-objects"
start_display
start_recording "$WORK/monitor.raw"
# On a desktop the threads that feed the sound run at real-time priority
# (rtkit grants it to PipeWire's clients and to the server); where the test
# may grant it (as root) the game runs so, a step below the server.
! chrt -f 10 true 2>/dev/null || GAME_WRAPPER="chrt -f 10"
start_game SDL_AUDIODRIVER="$DRIVER"
take_window
if [ "$MODE" = restart-in-tune ]; then
    # The opening tunes play for 3.7 s from the first frame.
    sleep 0.5
    stop_recording
    kill_sound_server
fi
for n in $(seq 0 $((count - 1))); do
    wait_screen "$WORK/expect-$n.ppm" 15 || fail "before key $((n + 1)) (${KEYS[$n]})"
    if [ "$MODE" = restart ] && [ "$n" -eq 0 ]; then
        stop_recording
        kill_sound_server
    fi
    if { [ "$MODE" = restart ] && [ "$n" -eq 1 ]; } || { [ "$MODE" = restart-in-tune ] && [ "$n" -eq 0 ]; }; then
        restart_sound_server
        start_recording "$WORK/monitor.raw"
    fi
    if [ "$MODE" = play ] && [ "$n" -eq 1 ]; then
        sleep 1
        streams=$(game_streams)
        expected="corked native"
        [ "$SERVER" = pipewire ] || expected=none
        [ "$streams" = "$expected" ] ||
            fail "waiting on the board, the server's playback streams: $streams (expected: $expected)"
        echo "ok: waiting on the board, the server's playback streams: $streams"
        sleep 4
    else
        sleep "${WAITS[$n]}"
    fi
    typed=${KEYS[$n]}
    [ $((n % 2)) -eq 0 ] || typed=${typed,,}
    type_key "$typed"
    if [ "$MODE" = stall ] && [ "$n" -eq 0 ]; then
        sleep 0.1
        kill -STOP -- -"$SERVER_PID"
        sleep 1
        kill -CONT -- -"$SERVER_PID"
        # Heard from the second key on: a recording of its own.
        sleep 0.5
        stop_recording
        start_recording "$WORK/monitor.raw"
    fi
    if [ "$MODE" = stop ] && [ "$n" -eq 2 ]; then
        # The tune's last note sounds from 980 to 1480 ms after the press.
        sleep 1.15
        kill -STOP "$GAME_PID"
        sleep 0.5
        kill -CONT "$GAME_PID"
    fi
done
wait_game_end 20
[ $STATUS -eq 0 ] || fail "the game ended with status $STATUS"
if [ "$SERVER" != "${SERVER%+video}" ]; then
    grep -q 'application.name = "pw-mon"' "$WORK/video-objects" || fail "pw-mon saw nothing of PipeWire"
    ! grep -q 'media.role = "Game"' "$WORK/video-objects" ||
        fail "the game made a stream on the PipeWire that has no audio sink"
    echo "ok: the game made no stream on the PipeWire that has no audio sink"
fi
# The last tone has reached the monitor once the game has closed its device.
sleep 0.3
stop_recording
echo "ok: the game played through $SERVER (SDL driver $DRIVER), typed keys after waits of ${WAITS[*]} s ($MODE)"
if [ "$MODE" != play ] && [ "$MODE" != stop ]; then
    said=$(grep -c "no sound" "$WORK/game.err")
    [ "$said" -eq 1 ] || fail "stderr said $said times that there was no sound: $(cat "$WORK/game.err")"
    echo "ok: without sound the game said so once on stderr: $(grep "no sound" "$WORK/game.err")"
fi
# The onsets after a stop are where the process stood still: only the
# lengths count there.
ramped=--ramped
[ "$MODE" != stop ] || ramped=
"$KALUNDO_TONES" $ramped "$WORK/monitor.raw" "${TONES[@]}" || fail "the tones at the monitor"
exit 0
