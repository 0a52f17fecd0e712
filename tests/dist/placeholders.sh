#!/bin/bash
# No file of the project holds a placeholder that looks real: an address or
# home page under the .example top-level domain, or the licence "unchosen".
# Build folders (build*, or any holding a CMakeCache.txt) are not the
# project's files; this script names the patterns, so it is left out too.
#   placeholders.sh SOURCE_DIR
set -u
source=$1
found=$(find "$source" -path "$source/build*" -prune -o -path "$source/.git" -prune -o \
    -type d -exec test -e '{}/CMakeCache.txt' ';' -prune -o \
    -type f ! -path "$source/tests/dist/placeholders.sh" -print0 |
    xargs -0 grep -I -n -i -E '[a-z0-9-]\.example([^.a-z0-9-]|$)|unchosen' 2>/dev/null)
if [ -n "$found" ]; then
    echo "FAIL: placeholders:"
    echo "$found" | head -n 20
    exit 1
fi
echo "ok: no .example address or home page, no unchosen licence"
