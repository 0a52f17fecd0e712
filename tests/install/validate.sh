#!/bin/bash
# The validators of the desktop files, one per test: the menu entry with
# desktop-file-validate, the AppStream metadata with appstreamcli (offline),
# the manual page with man's own warnings, as lintian runs it.
#   validate.sh desktop FILE | metainfo FILE | manpage FILE
# Status 77 (skipped) when the validator is not installed.
kind=$1
file=$2
need() { command -v "$1" >/dev/null 2>&1 || { echo "SKIP: $1 is not installed (make test installs it)"; exit 77; }; }
case $kind in
desktop)
    need desktop-file-validate
    out=$(desktop-file-validate "$file" 2>&1) && [ -z "$out" ] || { echo "FAIL: $out"; exit 1; }
    ;;
metainfo)
    need appstreamcli
    out=$(appstreamcli validate --no-net --no-color "$file" 2>&1)
    echo "$out"
    # The component id is the package's name, not a reverse domain name: the
    # project has no domain of its own. Every other remark fails the test.
    remarks=$(echo "$out" | grep -E '^[EWI]: ' | grep -v 'cid-desktopapp-is-not-rdns')
    [ -z "$remarks" ] || { echo "FAIL: $remarks"; exit 1; }
    echo "$out" | grep -q -e '^Validation was successful' -e '^✘ Validation failed: warnings: 1$' ||
        { echo "FAIL: no verdict"; exit 1; }
    ;;
manpage)
    need man
    out=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>&1 >/dev/null)
    [ -z "$out" ] || { echo "FAIL: $out"; exit 1; }
    ;;
*)
    echo "usage: validate.sh desktop|metainfo|manpage FILE"
    exit 2
    ;;
esac
echo "ok: $file"
