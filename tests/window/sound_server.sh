# A private sound server for the tests that listen as a desktop does:
# PulseAudio with a null sink, or PipeWire with pipewire-pulse and
# wireplumber under a session bus of their own, each on its own socket in a
# runtime folder of its own, and a recording of the sink's monitor.
# Sourced after lib.sh. PulseAudio will not run as root except in system
# mode, so under root the servers run as the unprivileged user
# kalundo-sound, made here when it is missing; the game and the recorder
# stay as they are and connect by the socket (auth-anonymous=1).
#   start_sound_server pulseaudio|pipewire
#   start_video_pipewire FILE: besides PulseAudio, a PipeWire with no audio
#     sink, as a desktop runs for screen sharing, its new objects logged
#     into FILE (pw-mon)
#   restart_sound_server, kill_sound_server
#   start_recording FILE, stop_recording
#   game_streams
# The game reaches the server through PULSE_SERVER (and, for SDL's pipewire
# driver, PIPEWIRE_RUNTIME_DIR), exported by start_sound_server. PulseAudio
# logs at PULSE_LOG_LEVEL (default info; debug shows its underruns) into
# $WORK/server.log.

SERVER_KIND=
SERVER_DIR=
SERVER_PID=
RECORDER_PID=
SERVER_USER=kalundo-sound
# The rate and layout the game asks for: the monitor is recorded as the
# game renders, with nothing converted.
MONITOR_FORMAT=(--raw --format=s16le --rate=48000 --channels=1)

VIDEO_PID=

sound_server_cleanup() {
    stop_recording
    kill_sound_server
    if [ -n "$VIDEO_PID" ]; then
        kill -KILL -- -"$VIDEO_PID" 2>/dev/null
        wait "$VIDEO_PID" 2>/dev/null
    fi
    if [ -n "$SERVER_DIR" ]; then
        cp "$SERVER_DIR/server.log" "$WORK/server.log" 2>/dev/null
        rm -rf "$SERVER_DIR"
    fi
    cleanup
}
trap sound_server_cleanup EXIT

# Skips the test with the reason: only where the server cannot start.
skip_server() {
    echo "SKIP: $*"
    exit 77
}

# The start of a command line that runs a command as the server's user (as
# the calling user when not root), in the server's runtime folder: a word
# list, not a function, so that a server started in the background is the
# process whose id $! gives.
server_user_command() {
    if [ "$(id -u)" = 0 ]; then
        AS_SERVER_USER=(setpriv --reuid="$SERVER_USER" --regid="$SERVER_USER" --init-groups --reset-env --
            env HOME="$SERVER_DIR" XDG_RUNTIME_DIR="$SERVER_DIR" PATH=/usr/bin:/bin)
    else
        AS_SERVER_USER=(env HOME="$SERVER_DIR" XDG_RUNTIME_DIR="$SERVER_DIR")
    fi
}

# The server's user, made when missing; two tests may try at once.
make_server_user() {
    [ "$(id -u)" = 0 ] || return 0
    local tries=0
    until id -u "$SERVER_USER" >/dev/null 2>&1; do
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$SERVER_USER" \
            >/dev/null 2>&1
        tries=$((tries + 1))
        [ $tries -le 50 ] || skip_server "cannot make the unprivileged user $SERVER_USER for the sound server"
        id -u "$SERVER_USER" >/dev/null 2>&1 || sleep 0.1
    done
}

# The server's processes: a session of their own, so that one kill ends
# them all (PipeWire's three and their bus).
launch_server() {
    case $SERVER_KIND in
    pulseaudio)
        cat >"$SERVER_DIR/server.pa" <<EOF
load-module module-null-sink sink_name=speaker rate=48000 channels=1 format=s16le
load-module module-native-protocol-unix auth-anonymous=1 socket=$SERVER_DIR/native
set-default-sink speaker
EOF
        MONITOR=speaker.monitor
        export PULSE_SERVER=unix:$SERVER_DIR/native
        "${AS_SERVER_USER[@]}" setsid pulseaudio -n -F "$SERVER_DIR/server.pa" --daemonize=no --exit-idle-time=-1 \
            --use-pid-file=no --system=no --realtime=no --high-priority=no --log-target=stderr --log-level=${PULSE_LOG_LEVEL:-info} \
            >>"$SERVER_DIR/server.log" 2>&1 &
        ;;
    pipewire)
        cat >"$SERVER_DIR/run.sh" <<'EOF'
pipewire &
sleep 0.2
wireplumber &
pipewire-pulse &
wait
EOF
        MONITOR=auto_null.monitor
        export PULSE_SERVER=unix:$SERVER_DIR/pulse/native PIPEWIRE_RUNTIME_DIR=$SERVER_DIR
        "${AS_SERVER_USER[@]}" setsid dbus-run-session -- bash "$SERVER_DIR/run.sh" >>"$SERVER_DIR/server.log" 2>&1 &
        ;;
    esac
    SERVER_PID=$!
    # Ready when the monitor can be recorded.
    local tries=0
    until timeout 2 pactl list short sources 2>/dev/null | grep -q "^[0-9]*[[:space:]]$MONITOR[[:space:]]"; do
        tries=$((tries + 1))
        kill -0 "$SERVER_PID" 2>/dev/null || return 1
        [ $tries -le 100 ] || return 1
        sleep 0.05
    done
    # A desktop's sound server runs at real-time priority (rtkit grants it);
    # so does this one where the tests may grant it (as root), for a machine
    # busy with the other tests keeps a server without it from keeping time.
    local pid
    for pid in $(pgrep -g "$SERVER_PID"); do chrt -a -f -p 20 "$pid" >/dev/null 2>&1; done
    return 0
}

start_sound_server() {
    SERVER_KIND=$1
    case $SERVER_KIND in
    pulseaudio) need_server_tools pulseaudio pactl parec ;;
    pipewire) need_server_tools pipewire pipewire-pulse wireplumber dbus-run-session pactl parec ;;
    *) fail "no such sound server: $SERVER_KIND" ;;
    esac
    make_server_user
    SERVER_DIR=$(mktemp -d "${TMPDIR:-/tmp}/kalundo-sound.XXXXXX")
    chmod 700 "$SERVER_DIR"
    [ "$(id -u)" != 0 ] || chown "$SERVER_USER:" "$SERVER_DIR"
    server_user_command
    launch_server ||
        skip_server "$SERVER_KIND did not start here: $(tail -n 5 "$SERVER_DIR/server.log" | tr '\n' ' ')"
}

need_server_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 ||
            skip_server "$tool is not installed (make test-deps installs it), so $SERVER_KIND cannot start"
    done
}

# Ends the server at once, as a crash would.
kill_sound_server() {
    [ -n "$SERVER_PID" ] || return 0
    kill -KILL -- -"$SERVER_PID" 2>/dev/null
    wait "$SERVER_PID" 2>/dev/null
    SERVER_PID=
}

# The server killed and started again on the same socket, as a desktop
# session's sound restarts; a restart that fails fails the test.
restart_sound_server() {
    kill_sound_server
    rm -f "$SERVER_DIR/native" "$SERVER_DIR/pulse/native" "$SERVER_DIR"/pipewire-0*
    launch_server || fail "$SERVER_KIND did not start again: $(tail -n 5 "$SERVER_DIR/server.log")"
}

# Records the monitor into FILE from now on, once the recording stream runs.
start_recording() {
    parec -d "$MONITOR" "${MONITOR_FORMAT[@]}" --latency-msec=20 >"$1" 2>"$SERVER_DIR/parec.err" &
    RECORDER_PID=$!
    local tries=0
    until [ -s "$1" ]; do
        tries=$((tries + 1))
        kill -0 "$RECORDER_PID" 2>/dev/null || fail "parec ended: $(cat "$SERVER_DIR/parec.err")"
        [ $tries -le 500 ] || fail "parec recorded nothing in 5 s"
        sleep 0.01
    done
    [ "$SERVER_KIND" != pulseaudio ] || null_sink_in_time
}

# PulseAudio's null sink, idle with nothing recording its monitor, renders
# in blocks of 2 s, and goes on so for the rest of the block when a stream
# comes: a stream opened then waits (pacat takes 2 s to play 0.3 s; SDL's
# pulse driver waits with it), as no real sink makes anyone wait. Once the
# recorder runs, a short silence is played until one plays in time: the sink
# is at the recorder's latency from then on.
null_sink_in_time() {
    local tries start took
    for tries in 1 2 3 4 5; do
        start=$(date +%s%N)
        head -c 4800 /dev/zero |
            timeout 5 pacat --raw --format=s16le --rate=48000 --channels=1 --latency-msec=10 >/dev/null 2>&1
        took=$((($(date +%s%N) - start) / 1000000))
        [ "$took" -ge 300 ] || return 0
    done
    fail "PulseAudio's null sink never played a stream in time (the last took $took ms)"
}

stop_recording() {
    [ -n "$RECORDER_PID" ] || return 0
    kill "$RECORDER_PID" 2>/dev/null
    wait "$RECORDER_PID" 2>/dev/null
    RECORDER_PID=
}

# The playback streams on the server, as its pulse side lists them, one line
# each: "corked" or "playing", then "native" for a PipeWire stream of the
# program's own or "pulse" for one through the pulse protocol; "none" when
# there is none.
game_streams() {
    timeout 5 pactl list sink-inputs | awk '
        function put() { if (n) print state, api }
        /^Sink Input/ { put(); n++; state = "?"; api = "native" }
        /Corked: yes/ { state = "corked" }
        /Corked: no/ { state = "playing" }
        /Driver: (protocol-native|module-protocol-native)/ || /client.api = "pipewire-pulse"/ { api = "pulse" }
        END { put(); if (!n) print "none" }'
}

# A PipeWire daemon alone (no session manager: no sink), in the server's
# runtime folder, reached by PIPEWIRE_RUNTIME_DIR; pw-mon writes every object
# added to it into FILE.
start_video_pipewire() {
    need_server_tools pipewire pw-mon
    export PIPEWIRE_RUNTIME_DIR=$SERVER_DIR
    "${AS_SERVER_USER[@]}" setsid pipewire >>"$SERVER_DIR/video.log" 2>&1 &
    VIDEO_PID=$!
    local tries=0
    until [ -S "$SERVER_DIR/pipewire-0" ]; do
        tries=$((tries + 1))
        kill -0 "$VIDEO_PID" 2>/dev/null && [ $tries -le 200 ] ||
            skip_server "PipeWire did not start here: $(tail -n 5 "$SERVER_DIR/video.log" | tr '\n' ' ')"
        sleep 0.02
    done
    pw-mon -N >"$1" 2>&1 &
    BURNER_PIDS="$BURNER_PIDS $!"
}
