#!/bin/bash
# The page's table of strings as tools/mo_table writes it from catalogues
# compiled by msgfmt: quotes, backslashes, line ends, tabs and "</" escaped
# for a <script>, UTF-8 kept, fuzzy, untranslated and plural messages left
# out, the languages and messages in order, a catalogue of either byte
# order. Compared with tests/i18n/strings.js, the JSON of the same table as
# JSON.stringify would write it with "</" as "<\/".
#   mo_table.sh MO_TABLE
# Environment: WORK.
fail() { echo "FAIL: $*"; exit 1; }
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$WORK" && mkdir -p "$WORK"
msgfmt --no-hash -o "$WORK/es.mo" "$here/strings_es.po" || fail "msgfmt strings_es.po"
msgfmt --no-hash --endianness=big -o "$WORK/ca.mo" "$here/strings_ca.po" || fail "msgfmt strings_ca.po"
"$1" "$WORK/strings.js" es="$WORK/es.mo" ca="$WORK/ca.mo" || fail "mo_table failed"
cmp -s "$WORK/strings.js" "$here/strings.js" ||
    fail "the table differs (< expected, > written):
$(diff "$here/strings.js" "$WORK/strings.js")"
# What is not a catalogue is refused.
! "$1" "$WORK/bad.js" es="$here/strings_es.po" 2>/dev/null || fail "a .po file taken as a catalogue"
echo "ok: the page's table as mo_table writes it"
