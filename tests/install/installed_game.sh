#!/bin/bash
# The game as a player installs it: `cmake --install` of the build into a
# private root with DESTDIR and a prefix like ~/.local, then the program its
# menu entry names started in a window under a private X server. Started from
# an empty folder it must show the title screen and then the board of its
# installed data; started in a folder holding word lists of its own it must
# play those. Each screen is compared pixel for pixel with the harness's for
# the same seed and data folder.
# A user folder made by the installed kalundo-lists from a teacher's words
# (LF line ends, accents) is played from an empty folder, ahead of the
# installed data; without it the installed data are played.
# Environment: KALUNDO_BUILD (the build tree), CMAKE, KALUNDO_SIM,
# KALUNDO_DATA, KALUNDO_WM_CLOSE, WORK.
. "$(dirname "$0")/../window/lib.sh"
. "$(dirname "$0")/menu_entry.sh"
need_tools Xvfb xdotool import convert compare

SEED=7
WIDTH=640
HEIGHT=480
place_screen $WIDTH $HEIGHT

fresh_work
prefix="/home/player one/.local"
DESTDIR="$WORK/root" "$CMAKE" --install "$KALUNDO_BUILD" --prefix "$prefix" >"$WORK/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$WORK/install.log")"
share=$WORK/root$prefix/share
installed=$share/games/kalundo
program=$(menu_entry_program "$share/applications/kalundo.desktop") || fail "the menu entry names no program"
game=$WORK/root$program
[ -x "$game" ] || fail "no program at $program, which the menu entry starts"
lists=$(dirname "$game")/kalundo-lists
[ -x "$lists" ] || fail "no kalundo-lists beside the game at $program"
# Every file of data/ but the build's list of them, and nothing else.
diff -r -x data_files.cmake "$KALUNDO_DATA" "$installed" || fail "the installed data are not the shipped data"
for file in applications/kalundo.desktop metainfo/kalundo.metainfo.xml man/man6/kalundo.6.gz \
    man/man6/kalundo-lists.6.gz doc/kalundo/copyright \
    icons/hicolor/{16x16,32x32,48x48,64x64,128x128,256x256}/apps/kalundo.png; do
    [ -f "$share/$file" ] || fail "$prefix/share/$file is not installed"
done

# Lists of one word each, so a board shows which folder the game read: the
# installed folder's lists, and those of a player's folder beside it.
for i in $(seq 1 30); do printf 'INSTALADO\r\nINSTALADO\r\n' >"$installed/LISTE$i.TXT"; done
mkdir -p "$WORK/elsewhere" "$WORK/own"
cp "$KALUNDO_DATA"/* "$WORK/own/"
for i in $(seq 1 30); do printf 'PROPIO\r\nPROPIO\r\n' >"$WORK/own/LISTE$i.TXT"; done

# The teacher's words, written as any editor on Linux writes them, made into
# the user folder ($XDG_DATA_HOME/kalundo) by the installed kalundo-lists.
printf 'cami\303\263n\nni\303\261o\n' >"$WORK/words.txt"
"$lists" make "$WORK/words.txt" "$WORK/xdg/kalundo" >"$WORK/make.out" 2>&1 ||
    fail "kalundo-lists make: $(cat "$WORK/make.out")"
grep -qx 'CAMION' <(tr -d '\r' <"$WORK/xdg/kalundo/LISTE1.TXT" | sort -u) || fail "the made lists do not hold CAMION"
mkdir -p "$WORK/home" "$WORK/no-xdg"

# The harness's screens: the title screen a second into its tune, and the
# board waiting for the first click, for each folder.
expect() {
    run_sim --data "$1" --seed $SEED "${@:3}" --screenshot "$WORK/$2.png"
    [ $? -eq 79 ] || fail "the harness did not stop at the screen wanted for $2"
    window_image "$WORK/$2.png" "$WORK/$2.ppm"
}
expect "$installed" title --stop-at 1000
expect "$installed" installed-board
expect "$WORK/own" own-board
expect "$WORK/xdg/kalundo" user-board

# Starts the installed program in folder $1 with the fixed seed, the user
# folder under $2 (XDG_DATA_HOME), and a home of its own.
start_installed() {
    (cd "$1" && exec env KALUNDO_SEED=$SEED SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        HOME="$WORK/home" XDG_DATA_HOME="$2" "$game" \
        >"$WORK/game.out" 2>"$WORK/game.err") &
    GAME_PID=$!
}

close_game() {
    "$KALUNDO_WM_CLOSE" "$WINDOW"
    wait_game_end 5
    [ $STATUS -eq 0 ] || fail "closing the window ended the game with status $STATUS: $(cat "$WORK/game.err")"
}

start_display

start_installed "$WORK/elsewhere" "$WORK/no-xdg"
take_window
wait_screen "$WORK/title.ppm" 10 || fail "started from an empty folder: the title screen"
wait_screen "$WORK/installed-board.ppm" 15 || fail "started from an empty folder: the board of the installed lists"
close_game

start_installed "$WORK/own" "$WORK/xdg"
take_window
wait_screen "$WORK/own-board.ppm" 15 || fail "started in a folder with its own lists: the board of those lists"
close_game

start_installed "$WORK/elsewhere" "$WORK/xdg"
take_window
wait_screen "$WORK/user-board.ppm" 15 || fail "started from an empty folder with a user folder: the board of its words"
close_game

# A user folder that lacks ALPHA.TXT cannot start a game: it is passed over,
# with one line on stderr, for the installed words.
rm "$WORK/xdg/kalundo/ALPHA.TXT"
start_installed "$WORK/elsewhere" "$WORK/xdg"
take_window
wait_screen "$WORK/installed-board.ppm" 15 || fail "a user folder without ALPHA.TXT: the board of the installed lists"
close_game
[ "$(cat "$WORK/game.err")" = "kalundo: $WORK/xdg/kalundo lacks ALPHA.TXT, without which a game cannot start: playing the installed words" ] ||
    fail "a user folder without ALPHA.TXT: stderr says $(cat "$WORK/game.err")"

# The way back: kalundo-lists remove takes the made folder away and says the
# installed words come next.
XDG_DATA_HOME="$WORK/xdg" "$lists" remove >"$WORK/remove.out" 2>&1 || fail "kalundo-lists remove: $(cat "$WORK/remove.out")"
[ ! -e "$WORK/xdg/kalundo" ] || fail "kalundo-lists remove left $(ls -A "$WORK/xdg/kalundo")"
grep -qF "plays its installed words ($installed)" "$WORK/remove.out" ||
    fail "kalundo-lists remove says: $(cat "$WORK/remove.out")"

echo "ok: the installed game plays its installed data from any folder, a user folder made by kalundo-lists ahead of them (not one it cannot start from), and a folder's own lists there; kalundo-lists remove takes the user folder away"
exit 0
