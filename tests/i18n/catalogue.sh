#!/bin/bash
# Every message the sources say has its translation in every catalogue: each
# Tr("...") and T("...") of the template the build gathers from the sources
# (po/pot.cmake) must be in po/LL.po, translated, not marked fuzzy, and with
# the same printf directives (%s, %d, ...) as its English, checked by
# gettext's own msgcmp and msgfmt --check, and the same named placeholders
# ({count}) as the page's fill() takes. A message added to the sources
# without its translation fails here; so does a catalogue's message that
# the template lacks (a kind of source the gathering missed, or a message
# the sources no longer say).
#   catalogue.sh TEMPLATE CATALOGUE...
# Status 77 (skipped) when gettext's tools are not installed.
fail() { echo "FAIL: $*"; exit 1; }
for tool in msgcmp msgmerge msgattrib msgfmt; do
    command -v $tool >/dev/null 2>&1 || { echo "SKIP: $tool is not installed (make test installs gettext)"; exit 77; }
done
template=$1
shift
[ -s "$template" ] || fail "no template $template"
work=$(mktemp -d "${TMPDIR:-/tmp}/kalundo-catalogue-XXXXXX")
trap 'rm -rf "$work"' EXIT
for catalogue; do
    name=$(basename "$catalogue")
    # A message of the template that is missing, untranslated or fuzzy.
    out=$(msgcmp "$catalogue" "$template" 2>&1) || fail "$name lacks translations:
$out"
    # And the other way: every message of the catalogue is one the template
    # gathered from the sources, so a kind of source (or of message) the
    # gathering misses is seen, as is a message the sources no longer say
    # (the build's kalundo-po-update marks those obsolete).
    out=$(msgcmp --use-untranslated "$template" "$catalogue" 2>&1) ||
        fail "$name holds messages the template lacks: a kind of source the gathering (po/pot.cmake) misses,
or messages the sources no longer say (make po marks them obsolete):
$out"
    # The catalogue read with the template's flags: a translation whose
    # directives differ from its English is marked fuzzy by msgmerge, or
    # refused by msgfmt.
    msgmerge --quiet --force-po --no-fuzzy-matching "$catalogue" "$template" -o "$work/$name" 2>&1 || fail "msgmerge $name"
    fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$work/$name" | grep -v '^#' | sed -n '/^msgid "."/,$p')
    [ -z "$fuzzy" ] || fail "$name: translations whose directives differ from their English:
$fuzzy"
    out=$(msgfmt --check --output-file=/dev/null "$work/$name" 2>&1) || fail "$name: $out"
    # The page's named placeholders ({count}, {example}), which msgfmt does
    # not know: each translation must have those of its English.
    out=$(msgcat --no-wrap "$work/$name" | awk '
        function names(text,    found, list, n, i, j, t) {
            n = 0
            while (match(text, /\{[A-Za-z_][A-Za-z0-9_]*\}/)) {
                found[++n] = substr(text, RSTART, RLENGTH)
                text = substr(text, RSTART + RLENGTH)
            }
            for (i = 2; i <= n; i++)
                for (j = i; j > 1 && found[j - 1] > found[j]; j--) { t = found[j]; found[j] = found[j - 1]; found[j - 1] = t }
            list = ""
            for (i = 1; i <= n; i++) if (i == 1 || found[i] != found[i - 1]) list = list " " found[i]
            return list
        }
        /^msgid "/ { id = substr($0, 7); plural = ""; next }
        /^msgid_plural "/ { plural = substr($0, 14); next }
        /^msgstr(\[[0-9]+\])? "/ {
            text = $0
            sub(/^msgstr(\[[0-9]+\])? /, "", text)
            if (id == "\"\"" || text == "\"\"") next
            want = names(id plural)
            if (names(text) != want) print "  " id " ->" names(text) ", not" want
        }')
    [ -z "$out" ] || fail "$name: translations whose {names} differ from their English:
$out"
    out=$(msgfmt --check --output-file=/dev/null "$catalogue" 2>&1) || fail "$name: $out"
    echo "ok: $name: $(msgfmt --statistics --output-file=/dev/null "$work/$name" 2>&1)"
done
