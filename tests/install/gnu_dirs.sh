#!/bin/bash
# A packager's build with folders of its own, made as another project's
# subproject (add_subdirectory), as a bundle of games or a packaging project
# holds it: the sources configured afresh without the tests and with libpng hidden from CMake (only the harness and
# the specimen sheet need it), under /opt/kalundo, with GNUInstallDirs' BINDIR,
# DATAROOTDIR, DATADIR, DOCDIR and MANDIR set, built and installed. Every
# file must lie in those folders (the catalogues under DATAROOTDIR), the data,
# menu entry, metadata, manual pages and licence where they say, the menu
# entry must start the installed game, and the installed kalundo-lists,
# started in an empty folder, must find the installed data as the game does.
# Environment: KALUNDO_SOURCE, CMAKE, WORK, JOBS (default 2).
. "$(dirname "$0")/menu_entry.sh"
fail() { echo "FAIL: $*"; exit 1; }
rm -rf "$WORK" && mkdir -p "$WORK"
build=$WORK/build root=$WORK/root prefix=/opt/kalundo
# In a subproject CMAKE_SOURCE_DIR and CMAKE_BINARY_DIR are the outer
# project's: the build's files name PROJECT_SOURCE_DIR and PROJECT_BINARY_DIR
# (build folders, build* or any holding a CMakeCache.txt, are not the project's files).
outer_paths=$(find "$KALUNDO_SOURCE" -path "$KALUNDO_SOURCE/build*" -prune -o -type d -exec test -e '{}/CMakeCache.txt' ';' -prune -o \
    -type f '(' -name '*.cmake' -o -name CMakeLists.txt ')' -exec grep -Hn 'CMAKE_\(SOURCE\|BINARY\)_DIR' '{}' + || true)
[ -z "$outer_paths" ] || fail "the build names the outer project's folders: $outer_paths"
mkdir -p "$WORK/outer"
printf 'cmake_minimum_required(VERSION 3.20)\nproject(Bundle LANGUAGES NONE)\nadd_subdirectory("%s" kalundo)\n' \
    "$KALUNDO_SOURCE" >"$WORK/outer/CMakeLists.txt"
"$CMAKE" -S "$WORK/outer" -B "$build" -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
    -DCMAKE_INSTALL_PREFIX=$prefix -DCMAKE_INSTALL_BINDIR=programs -DCMAKE_INSTALL_DATAROOTDIR=common -DCMAKE_INSTALL_DATADIR=stuff \
    -DCMAKE_INSTALL_DOCDIR=stuff/handbooks/kalundo -DCMAKE_INSTALL_MANDIR=stuff/manuals \
    >"$WORK/configure.log" 2>&1 || fail "configure: $(tail -n 20 "$WORK/configure.log")"
"$CMAKE" --build "$build" -j "${JOBS:-2}" >"$WORK/build.log" 2>&1 ||
    fail "build: $(tail -n 20 "$WORK/build.log")"
DESTDIR=$root "$CMAKE" --install "$build" >"$WORK/install.log" 2>&1 || fail "install: $(tail -n 20 "$WORK/install.log")"

stray=$(cd "$root$prefix" && find . -type f | grep -v -E '^\./(programs|stuff|common)/' || true)
[ -z "$stray" ] || fail "installed outside the folders set: $stray"
for file in programs/kalundo programs/kalundo-lists stuff/applications/kalundo.desktop \
    stuff/metainfo/kalundo.metainfo.xml stuff/icons/hicolor/48x48/apps/kalundo.png \
    stuff/manuals/man6/kalundo.6.gz stuff/manuals/man6/kalundo-lists.6.gz stuff/handbooks/kalundo/copyright; do
    [ -f "$root$prefix/$file" ] || fail "$prefix/$file is not installed"
done
# The data: exactly the game's files in data/, the word lists, ALPHA.TXT and the pictures.
diff <(ls "$KALUNDO_SOURCE/data" | grep -E '\.(TXT|bmp)$') <(ls "$root$prefix/stuff/games/kalundo") ||
    fail "the installed data are not the shipped files"
program=$(menu_entry_program "$root$prefix/stuff/applications/kalundo.desktop") || fail "the menu entry names no program"
[ "$program" = "$prefix/programs/kalundo" ] || fail "the menu entry starts $program"
mkdir -p "$WORK/empty"
(cd "$WORK/empty" && env -u XDG_DATA_HOME HOME="$WORK/empty" "$root$prefix/programs/kalundo-lists" check \
    >"$WORK/check.out" 2>&1) || fail "the installed kalundo-lists does not find the installed data: $(tail -n 3 "$WORK/check.out")"
echo "ok: programs/, common/, stuff/, stuff/handbooks/kalundo and stuff/manuals under $prefix, without libpng"
