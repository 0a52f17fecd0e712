#!/bin/bash
# The manual pages in Spanish as a player meets them: `cmake --install` of the
# build into a private root, then `man -L es PAGE` and `man -L en PAGE` on the
# installed tree. The Spanish page shown must be the Spanish source rendered,
# the English one the English source. And each Spanish page must say what its
# English page says where the words do not matter: the same examples (the
# lines between .EX and .EE), the same tagged items (the line after every
# .TP: options, files, exit statuses) and the same sections and lists, so an
# option, a file or an exit status added to one page and not the other fails.
#   man_es.sh
# Environment: KALUNDO_BUILD (the build tree), CMAKE, WORK.
fail() { echo "FAIL: $*"; exit 1; }
command -v man >/dev/null 2>&1 || { echo "SKIP: man is not installed (make test installs it)"; exit 77; }
rm -rf "$WORK" && mkdir -p "$WORK"
root=$WORK/root
DESTDIR=$root timeout 60 "$CMAKE" --install "$KALUNDO_BUILD" --prefix /usr >"$WORK/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$WORK/install.log")"

# What of a page does not depend on its language, one item a line.
skeleton() {
    awk '
        /^\.EE/ { example = 0 }
        example { print "example: " $0 }
        /^\.EX/ { example = 1 }
        tag { print "tag: " $0; tag = 0 }
        /^\.TP/ { tag = 1 }
        /^\.(SH|SS) / { print substr($1, 2) }
        /^\.IP / { print "item: " $2 }
        /^\.TH / { print "title: " $2 " " $3 }
    ' "$1"
}

pages=$KALUNDO_BUILD/packaging
for page in kalundo kalundo-lists; do
    diff <(skeleton "$pages/$page.6") <(skeleton "$pages/es/$page.6") >"$WORK/$page.skeleton.diff" ||
        fail "es/$page.6 does not match $page.6 (< English, > Spanish):
$(cat "$WORK/$page.skeleton.diff")"
    for language in es en; do
        source=$pages/$page.6
        [ $language = en ] || source=$pages/$language/$page.6
        want=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$source" 2>&1) || fail "man -l $source: $want"
        got=$(MANPATH=$root/usr/share/man LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -L $language 6 $page 2>&1) ||
            fail "man -L $language $page: $got"
        [ "$got" = "$want" ] ||
            fail "man -L $language $page shows another page:
$(diff <(echo "$want") <(echo "$got") | head -20)"
    done
done
grep -q '^NOMBRE' <(MANPATH=$root/usr/share/man LC_ALL=C.UTF-8 man -L es 6 kalundo 2>&1) ||
    fail "man -L es kalundo is not in Spanish"
echo "ok: man -L es and man -L en show the installed Spanish and English pages, which match"
