# Shared steps of the window tests: a private X server, a fixture data folder,
# the game started in a window, the harness's screens scaled to the window,
# polling the window until it shows a screen, and clicks on keys.
# Sourced by the test scripts; they set KALUNDO, KALUNDO_SIM and WORK first.

set -u

GAME_PID=
XVFB_PID=
BURNER_PIDS=

cleanup() {
    for pid in $GAME_PID $BURNER_PIDS $XVFB_PID; do kill "$pid" 2>/dev/null; done
    for pid in $GAME_PID $BURNER_PIDS $XVFB_PID; do wait "$pid" 2>/dev/null; done
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Runs the harness with the arguments given, quietly, and returns its status;
# a run that has not ended after 30 s of real time fails the test.
run_sim() {
    timeout 30 "$KALUNDO_SIM" "$@" >/dev/null 2>&1
    local status=$?
    [ $status -ne 124 ] || fail "the harness ran for more than 30 s: $*"
    return $status
}

# Skips the test (status 77) when a tool it needs is missing.
need_tools() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed (make test-deps installs it)"; exit 77; }
    done
}

# Milliseconds since the epoch, with fractions.
now_ms() {
    local t=${EPOCHREALTIME/,/.}
    echo "${t%.*}${t#*.}" | sed 's/\(...\)$/.\1/'
}

# A fresh work folder.
fresh_work() {
    rm -rf "$WORK"
    mkdir -p "$WORK"
}

# Starts Xvfb on a display number it picks itself; sets DISPLAY.
start_display() {
    Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp -br 5>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local tries=0
    until [ -s "$WORK/display" ] && grep -q '^[0-9]' "$WORK/display"; do
        tries=$((tries + 1))
        [ $tries -le 1000 ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended: $(cat "$WORK/xvfb.log")"
        sleep 0.01
    done
    export DISPLAY=":$(head -n 1 "$WORK/display")"
}

# A data folder in $WORK/data: the shipped files, and all thirty lists
# holding the text given (with DOS line ends as \r\n in it).
make_fixture() {
    mkdir -p "$WORK/data"
    cp "$KALUNDO_DATA"/* "$WORK/data/"
    local i
    for i in $(seq 1 30); do printf "$1" >"$WORK/data/LISTE$i.TXT"; done
}

# The screen position of a key's centre: a letter, or "." for the end key.
key_centre() {
    case $1 in
    .) echo "325 375" ;;
    Y) echo "265 375" ;;
    Z) echo "295 375" ;;
    *)
        local k=$(($(printf '%d' "'$1") - 65))
        echo "$((265 + 30 * (k % 6))) $((255 + 30 * (k / 6)))"
        ;;
    esac
}

# Runs the harness with the first N keys of the list given; leaves its screen
# in $WORK/expect-N.png and returns its exit status.
sim_screen() {
    local count=$1 n=$1
    shift
    local args=() key x y
    for key in "$@"; do
        [ "$n" -gt 0 ] || break
        read -r x y <<<"$(key_centre "$key")"
        args+=(--click "$x,$y")
        n=$((n - 1))
    done
    run_sim --data "$WORK/data" --seed "$SEED" "${args[@]}" --screenshot "$WORK/expect-$count.png"
}

# Where the 640x480 screen lies in a window of WIDTH x HEIGHT: the largest
# integer scale that fits, centred. Sets SCALE, LEFT, TOP.
place_screen() {
    local sx=$(($1 / 640)) sy=$(($2 / 480))
    SCALE=$((sx < sy ? sx : sy))
    LEFT=$((($1 - 640 * SCALE) / 2))
    TOP=$((($2 - 480 * SCALE) / 2))
}

# The harness's screen as the window should show it: scaled by SCALE, centred
# on black in WIDTH x HEIGHT, as an 8-bit PPM to compare byte for byte.
window_image() {
    convert "$1" -sample "$((100 * SCALE))%" -background black -gravity center -extent "${WIDTH}x${HEIGHT}" \
        -depth 8 "ppm:$2"
}

# Starts the game in $WORK/data with the environment given (VAR=VALUE...);
# its output goes to $WORK/game.out and $WORK/game.err. GAME_WRAPPER, when
# set, is a command line to run the game under (such as /usr/bin/time).
start_game() {
    (cd "$WORK/data" && exec env KALUNDO_SEED="$SEED" SDL_VIDEODRIVER=x11 "$@" ${GAME_WRAPPER:-} "$KALUNDO" \
        >"$WORK/game.out" 2>"$WORK/game.err") &
    GAME_PID=$!
}

# Waits for the game's window, then gives it the size asked for at the
# top-left corner of the screen. Sets WINDOW.
take_window() {
    WINDOW=$(timeout 10 xdotool search --sync --name '^Kalundo$' | head -n 1)
    [ -n "$WINDOW" ] || fail "no window appeared: $(cat "$WORK/game.err")"
    xdotool windowmove "$WINDOW" 0 0 windowsize "$WINDOW" "$WIDTH" "$HEIGHT"
    xdotool windowfocus --sync "$WINDOW"
}

# Takes pictures of the window until it shows the screen in PPM file $1, for
# at most $2 seconds; then leaves the last picture and the differing pixel
# count for the report.
wait_screen() {
    local deadline=$(($(date +%s) + $2))
    while :; do
        # (import can hang on a window that goes while it is taken.)
        timeout 5 import -window "$WINDOW" -depth 8 "ppm:$WORK/shot.ppm" 2>/dev/null && cmp -s "$WORK/shot.ppm" "$1" &&
            return 0
        kill -0 "$GAME_PID" 2>/dev/null || { echo "the game ended while we waited for $1"; return 1; }
        if [ "$(date +%s)" -ge "$deadline" ]; then
            convert "$WORK/shot.ppm" "$WORK/shot-failed.png"
            echo "the window did not show $1 within $2 s:" \
                "$(compare -metric AE "$WORK/shot.ppm" "$1" "$WORK/difference.png" 2>&1) pixels differ" \
                "(see $WORK/shot-failed.png and $WORK/difference.png)"
            return 1
        fi
        sleep 0.05
    done
}

# A key's centre in the window, at the window's scale.
key_point() {
    local x y
    read -r x y <<<"$(key_centre "$1")"
    echo "$((LEFT + x * SCALE + SCALE / 2)) $((TOP + y * SCALE + SCALE / 2))"
}

# The X key name that types a key: the letter itself, or Escape for ".".
key_sym() {
    if [ "$1" = . ]; then echo Escape; else echo "$1"; fi
}

# A real left click on the centre of a key.
click_key() {
    local x y
    read -r x y <<<"$(key_point "$1")"
    xdotool mousemove --window "$WINDOW" "$x" "$y" click --delay 0 1
}

# Types a key on the keyboard: a letter, in the case given, or "." as Esc.
# The window has the keyboard focus (take_window gives it).
type_key() {
    xdotool key --delay 0 "$(key_sym "$1")"
}

# Two presses in one go, too close for the game to ask in between: with
# type-click the first key typed and the second clicked, with click-type the
# other way round.
press_pair() {
    local x y
    if [ "$1" = type-click ]; then
        read -r x y <<<"$(key_point "$3")"
        xdotool key --delay 0 "$(key_sym "$2")" mousemove --window "$WINDOW" "$x" "$y" click --delay 0 1
    else
        read -r x y <<<"$(key_point "$2")"
        xdotool mousemove --window "$WINDOW" "$x" "$y" click --delay 0 1 key --delay 0 "$(key_sym "$3")"
    fi
}

# Times the game's end from $1 (a now_ms reading taken when it was asked to
# end): polls every 2 ms until the process is gone, for at most $2 seconds,
# then sets TOOK (milliseconds, one decimal) and STATUS.
time_game_end() {
    local start=$1 tries=0 end
    while kill -0 "$GAME_PID" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le $(($2 * 500)) ] || fail "the game did not end within $2 s"
        sleep 0.002
    done
    end=$(now_ms)
    wait_game_end 1
    TOOK=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.1f", b - a }')
}

# Waits up to $1 seconds for the game to end; sets STATUS (or fails).
wait_game_end() {
    local tries=0
    while kill -0 "$GAME_PID" 2>/dev/null; do
        tries=$((tries + 1))
        [ $tries -le $(($1 * 100)) ] || fail "the game did not end within $1 s"
        sleep 0.01
    done
    wait "$GAME_PID"
    STATUS=$?
    GAME_PID=
}
