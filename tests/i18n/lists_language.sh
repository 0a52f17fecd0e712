#!/bin/bash
# kalundo-lists and the menu entry in the reader's language, as installed:
# `cmake --install` of the build into a private root, then the installed
# program run under the locales a reader has (made here with localedef into a
# folder of our own, LOCPATH, so no locale need be installed on the machine).
# Each case compares what the program prints with the words of
# tests/i18n/*.txt: Spanish from LANG=es_ES.UTF-8 and from LANGUAGE=es, the
# same converted to ISO-8859-1 in a Latin-1 terminal, English from LANG=C.
# Then the Spanish of the game's help, of the menu entry and of the software
# centre's description against gettext's reading of the installed catalogue.
#   lists_language.sh
# Environment: KALUNDO_BUILD (the build tree), KALUNDO_DATA (the game's
# data/), CMAKE, WORK.
fail() { echo "FAIL: $*"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
command -v localedef >/dev/null 2>&1 && [ -e /usr/share/i18n/locales/es_ES ] ||
    { echo "SKIP: localedef or the es_ES locale's source is missing (make test installs locales)"; exit 77; }
rm -rf "$WORK" && mkdir -p "$WORK/locales"
root=$WORK/root
DESTDIR=$root timeout 60 "$CMAKE" --install "$KALUNDO_BUILD" --prefix /usr >"$WORK/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$WORK/install.log")"
# /usr/games in a build configured for /usr, /usr/bin in one configured for
# any other prefix.
program=$(ls "$root"/usr/games/kalundo-lists "$root"/usr/bin/kalundo-lists 2>/dev/null | head -n 1)
[ -x "$program" ] || fail "no installed program kalundo-lists under /usr"
for locale in es_ES.UTF-8:UTF-8 es_ES.ISO-8859-1:ISO-8859-1; do
    localedef -i es_ES -f "${locale#*:}" "$WORK/locales/${locale%%:*}" 2>"$WORK/localedef.log" ||
        fail "localedef ${locale%%:*}: $(cat "$WORK/localedef.log")"
done

# A folder with problems and notes of the kinds most met: words the keys
# cannot spell (one that can be mended), a missing list, a list of one line,
# lines ending in CR alone, a missing picture.
folder=$WORK/folder
cp -r "$KALUNDO_DATA" "$folder"
printf 'GATO2\r\noso polar\r\n' >>"$folder/LISTE2.TXT"
printf 'GATO\rPERRO\rRATON\r\n' >"$folder/LISTE5.TXT"
rm "$folder/LISTE3.TXT" "$folder/tete.bmp"
printf 'PERRO\r\n' >"$folder/LISTE4.TXT"
printf 'gato\n4x4\nx\n' >"$WORK/words.txt"
printf 'cami\303\263n\n' >"$WORK/one.txt"
# 4999 words, which the lists cannot hold equally often: the spread is told
# with the reader's decimal comma.
seq 1 4999 | tr 0-9 a-j | sed 's/^/w/' >"$WORK/many.txt"
# More than a screenful: 21 refused lines (one past the 20 shown, in the
# singular), and a folder of 12 problems (two past the 10 shown, in the plural).
printf '%s\n' a b c d e f g h i j k l m n o p q r s t u >"$WORK/letters.txt"
cp -r "$KALUNDO_DATA" "$WORK/blanks"
printf 'GATO\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n' >"$WORK/blanks/LISTE6.TXT"

# name | environment | command | status | stream (":N" for its last N lines only) | expected words (in $here) |
# their character set
cases=(
    "check-es|LANG=es_ES.UTF-8|check $folder|1|stdout|check_es.txt|UTF-8"
    "check-language-es|LC_ALL=C.UTF-8 LANGUAGE=es|check $folder|1|stdout|check_es.txt|UTF-8"
    "check-latin1|LANG=es_ES.ISO-8859-1|check $folder|1|stdout|check_es.txt|ISO-8859-1"
    "check-c|LANG=C|check $folder|1|stdout|check_en.txt|UTF-8"
    "make-es|LANG=es_ES.UTF-8|make $WORK/words.txt $WORK/made|1|stderr|make_es.txt|UTF-8"
    "make-one-es|LANG=es_ES.UTF-8|make $WORK/one.txt $WORK/one|0|stdout|make_one_es.txt|UTF-8"
    "make-many-es|LANG=es_ES.UTF-8|make $WORK/many.txt $WORK/many|0|stdout|make_many_es.txt|UTF-8"
    "make-screenful-es|LANG=es_ES.UTF-8|make $WORK/letters.txt $WORK/letters|1|stderr:2|make_screenful_es.txt|UTF-8"
    "check-screenful-es|LANG=es_ES.UTF-8|check $WORK/blanks|1|stdout:2|check_screenful_es.txt|UTF-8"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name environment command status stream expected charset <<<"$case"
    # The folder's name stands as FOLDER in the expected words.
    want=$(sed "s|FOLDER|$folder|g; s|WORK|$WORK|g" "$here/$expected" | iconv -f UTF-8 -t "$charset") ||
        fail "$name: $expected in $charset"
    env -i PATH=/usr/bin:/bin LOCPATH="$WORK/locales" $environment \
        timeout 20 "$program" $command >"$WORK/$name.stdout" 2>"$WORK/$name.stderr"
    got_status=$?
    lines=${stream#*:}
    stream=${stream%%:*}
    if [ "$lines" = "$stream" ]; then got=$(cat "$WORK/$name.$stream"); else got=$(tail -n "$lines" "$WORK/$name.$stream"); fi
    [ "$got_status" = "$status" ] || fail "$name: status $got_status, not $status: $(cat "$WORK/$name.stderr")"
    [ "$got" = "$want" ] || fail "$name: $environment kalundo-lists $command says (< expected, > said):
$(diff <(echo "$want" | iconv -f "$charset" -t UTF-8) <(echo "$got" | iconv -f "$charset" -t UTF-8 2>&1))"
done

# The help: the catalogue's Spanish, whatever the reader's locale is named.
help=$(env -i LOCPATH="$WORK/locales" LANG=es_ES.UTF-8 "$program" --help)
[ "$(echo "$help" | head -n 1)" = "Uso: kalundo-lists check [CARPETA]" ] || fail "the help is not in Spanish: $help"
# The window game's own help and complaint, answered before any window:
# what gettext says for the English from the installed catalogue.
game=$(dirname "$program")/kalundo
[ -x "$game" ] || fail "no installed game beside kalundo-lists"
catalogue() { env -i LC_ALL=C.UTF-8 LANGUAGE=es TEXTDOMAINDIR="$root/usr/share/locale" gettext -d kalundo -- "$1"; }
english=$(env -i LANG=C "$game" --help)
spanish=$(env -i LOCPATH="$WORK/locales" LANG=es_ES.UTF-8 "$game" --help)
[ "$spanish" != "$english" ] && [ "$spanish" = "$(catalogue "$english"$'\n')" ] ||
    fail "kalundo --help in Spanish says: $spanish"
complaint=$(env -i LOCPATH="$WORK/locales" LANG=es_ES.UTF-8 "$game" --bogus 2>&1 >/dev/null | head -n 1)
[ "$complaint" = "$(catalogue $'kalundo: unknown argument %s\n' | sed 's/%s/--bogus/')" ] ||
    fail "kalundo --bogus in Spanish says: $complaint"

# The installed menu entry: the kind of game, its comment and its keywords
# in Spanish, each what gettext says for its English from the installed
# catalogue.
entry=$root/usr/share/applications/kalundo.desktop
for key in GenericName Comment Keywords; do
    english=$(sed -n "s/^$key=//p" "$entry")
    spanish=$(sed -n "s/^$key\[es\]=//p" "$entry")
    want=$(env -i LC_ALL=C.UTF-8 LANGUAGE=es TEXTDOMAINDIR="$root/usr/share/locale" gettext -d kalundo -- "$english")
    [ -n "$english" ] && [ "$want" != "$english" ] || fail "the catalogue has no Spanish for the menu entry's $key"
    [ "$spanish" = "$want" ] || fail "the menu entry's $key[es] is '$spanish', not '$want'"
done
# The installed software centre's description: its summary and its
# keywords likewise.
metainfo=$root/usr/share/metainfo/kalundo.metainfo.xml
for tag in summary keyword; do
    english=$(sed -n "s|^ *<$tag>\(.*\)</$tag>\$|\1|p" "$metainfo" | tr '\n' ';')
    spanish=$(sed -n "s|^ *<$tag xml:lang=\"es\">\(.*\)</$tag>\$|\1|p" "$metainfo" | tr '\n' ';')
    english=${english%;}
    spanish=${spanish%;}
    want=
    IFS=';' read -r -a items <<<"$english"
    for item in "${items[@]}"; do
        want+="${want:+;}$(env -i LC_ALL=C.UTF-8 LANGUAGE=es TEXTDOMAINDIR="$root/usr/share/locale" gettext -d kalundo -- "$item")"
    done
    [ -n "$english" ] && [ "$want" != "$english" ] || fail "the catalogue has no Spanish for the description's $tag"
    [ "$spanish" = "$want" ] || fail "the description's Spanish $tag is '$spanish', not '$want'"
done
echo "ok: kalundo-lists speaks Spanish in es_ES.UTF-8, LANGUAGE=es and ISO-8859-1, and English in C;" \
    "so does the game's help; the menu entry and the software centre's description have their Spanish"
