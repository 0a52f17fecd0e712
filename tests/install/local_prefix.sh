#!/bin/bash
# A player's own install: `cmake --install` of the build into a private root
# with DESTDIR and a prefix like ~/.local. The program must be in bin/ (on the
# player's PATH, where games/ is on no one's), the menu entry must start that
# very program without help from the PATH, and the files only the Debian
# package holds (its changelog, lintian's override) must not be there.
#   local_prefix.sh PREFIX
# Environment: KALUNDO_BUILD (the build tree), CMAKE, WORK.
. "$(dirname "$0")/menu_entry.sh"
fail() { echo "FAIL: $*"; exit 1; }
prefix=$1

rm -rf "$WORK" && mkdir -p "$WORK"
root=$WORK/root
DESTDIR=$root timeout 60 "$CMAKE" --install "$KALUNDO_BUILD" --prefix "$prefix" >"$WORK/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$WORK/install.log")"
[ -f "$root$prefix/bin/kalundo" ] && [ -x "$root$prefix/bin/kalundo" ] || fail "no program at $prefix/bin/kalundo"
[ ! -e "$root$prefix/games" ] || fail "$prefix/games is installed: $(ls -A "$root$prefix/games")"
[ -f "$root$prefix/share/games/kalundo/ALPHA.TXT" ] || fail "no data at $prefix/share/games/kalundo"
for debian_only in share/doc/kalundo/changelog.gz share/lintian; do
    [ ! -e "$root$prefix/$debian_only" ] || fail "$prefix/$debian_only is installed outside the Debian package"
done

entry=$root$prefix/share/applications/kalundo.desktop
[ -f "$entry" ] || fail "no menu entry at $prefix/share/applications/kalundo.desktop"
program=$(menu_entry_program "$entry") || fail "no program in the menu entry's line $(grep '^Exec=' "$entry")"
[ "$program" = "$prefix/bin/kalundo" ] ||
    fail "the menu entry starts '$program', not $prefix/bin/kalundo ($(grep '^Exec=' "$entry"))"
if command -v desktop-file-validate >/dev/null 2>&1; then
    out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] || fail "the installed menu entry: $out"
fi
echo "ok: $prefix/bin/kalundo, started by its menu entry, and no Debian files"
