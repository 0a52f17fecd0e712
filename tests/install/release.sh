#!/bin/bash
# The release as the installed programs and files tell it, with no display:
# kalundo answers --help and --version, and refuses anything else with its
# usage on stderr and status 2, without opening a window (so without SDL's
# complaints); kalundo-lists gives the same version, its help, and its usage
# on stderr with status 2 for what it does not take. The version is the one
# in the project's CMakeLists.txt; the installed AppStream release and the
# Debian changelog's top entry carry it with the date of NEWS.md's top entry
# (the changelog's in RFC 2822, as date -R writes it).
# Environment: KALUNDO_BUILD (the build tree), KALUNDO_SOURCE, CMAKE, WORK.
fail() { echo "FAIL: $*"; failed=1; }
failed=0
rm -rf "$WORK" && mkdir -p "$WORK"
prefix=/usr/local
root=$WORK/root
DESTDIR=$root timeout 60 "$CMAKE" --install "$KALUNDO_BUILD" --prefix "$prefix" >"$WORK/install.log" 2>&1 ||
    { echo "FAIL: cmake --install: $(cat "$WORK/install.log")"; exit 1; }
bin=$root$prefix/bin
version=$(sed -n 's/^project(Kalundo VERSION \([0-9.]*\) .*/\1/p' "$KALUNDO_SOURCE/CMakeLists.txt")
heading=$(grep -m 1 '^## ' "$KALUNDO_SOURCE/NEWS.md")
news_date=$(echo "$heading" | sed -n 's/^## [0-9.]* (\([0-9-]*\))$/\1/p')
[ -n "$version" ] && [ -n "$news_date" ] || { echo "FAIL: no version in CMakeLists.txt or no date in \"$heading\""; exit 1; }

# program | arguments | exit status | stdout's first line | stderr's first line
while IFS='|' read -r program arguments status out err; do
    out=${out//@VERSION@/$version}
    # No display of any kind, and no way to reach one.
    (cd "$WORK" && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR timeout 10 "$bin/$program" $arguments \
        >"$WORK/out" 2>"$WORK/err")
    got=$?
    if [ "$got" != "$status" ]; then
        fail "$program $arguments: exit status $got, wanted $status"
    elif [ "$(head -n 1 "$WORK/out")" != "$out" ]; then
        fail "$program $arguments: stdout begins \"$(head -n 1 "$WORK/out")\", wanted \"$out\""
    elif [ "$(head -n 1 "$WORK/err")" != "$err" ]; then
        fail "$program $arguments: stderr begins \"$(head -n 1 "$WORK/err")\", wanted \"$err\""
    elif [ "$program" = kalundo ] && [ "$status" = 2 ] && ! sed -n 2p "$WORK/err" | grep -q '^Usage: kalundo$'; then
        fail "$program $arguments: no usage on stderr after the complaint"
    elif [ "$status" = 0 ] && [ -s "$WORK/err" ]; then
        fail "$program $arguments: stderr is not empty: $(cat "$WORK/err")"
    else
        echo "ok   $program $arguments: status $got"
    fi
done <<'TABLE'
kalundo|--version|0|kalundo @VERSION@|
kalundo-lists|--version|0|kalundo-lists @VERSION@|
kalundo|--help|0|Usage: kalundo|
kalundo|-h|0|Usage: kalundo|
kalundo|--versio|2||kalundo: unknown argument --versio
kalundo|--help --version|2||kalundo: unknown argument --version
kalundo|words.txt|2||kalundo: unknown argument words.txt
kalundo|words.txt more.txt|2||kalundo: unknown argument words.txt
kalundo-lists|--help|0|Usage: kalundo-lists check [FOLDER]|
kalundo-lists|-h|0|Usage: kalundo-lists check [FOLDER]|
kalundo-lists|--versio|2||Usage: kalundo-lists check [FOLDER]
kalundo-lists|make words.txt|2||Usage: kalundo-lists check [FOLDER]
kalundo-lists|check here there|2||Usage: kalundo-lists check [FOLDER]
kalundo-lists|remove here there|2||Usage: kalundo-lists check [FOLDER]
TABLE

metainfo=$root$prefix/share/metainfo/kalundo.metainfo.xml
release=$(grep -o '<release [^>]*>' "$metainfo" | head -n 1)
[ "$release" = "<release version=\"$version\" date=\"$news_date\">" ] ||
    fail "the metainfo's first release is $release, wanted version $version of $news_date"
items=$(grep -c '^- ' <(sed -n '/^## /{p;:a;n;/^## /q;p;ba}' "$KALUNDO_SOURCE/NEWS.md"))
described=$(sed -n '/<release /,/<\/release>/p' "$metainfo" | sed -n '1,/<\/release>/p' | grep -c '<li>')
[ "$items" -gt 0 ] && [ "$described" = "$items" ] ||
    fail "the metainfo's first release describes $described items, NEWS.md's top entry has $items"

changelog=$KALUNDO_BUILD/packaging/changelog
[ "$(head -n 1 "$changelog")" = "kalundo ($version) unstable; urgency=medium" ] ||
    fail "the changelog begins \"$(head -n 1 "$changelog")\""
trailer=$(grep -m 1 '^ -- ' "$changelog")
stamp=$(LC_ALL=C date -u -R -d "$news_date")
[ "${trailer##*>  }" = "$stamp" ] || fail "the changelog's top entry is dated \"${trailer##*>  }\", wanted \"$stamp\""
[ "$failed" = 0 ] && echo "ok: version $version of $news_date everywhere"
exit $failed
