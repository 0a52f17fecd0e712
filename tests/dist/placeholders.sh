#!/bin/bash
# No file of the project holds a placeholder that looks real: an address or
# home page under the top-level domain reserved for examples (RFC 2606), or
# the word the licence once had in its place. Build folders (build*, or any
# holding a CMakeCache.txt) are not the project's files. The patterns are
# put together here, so that this file does not hold them either.
#   placeholders.sh SOURCE_DIR
set -u
source=$1
domain=exam; domain+=ple
licence=un; licence+=chosen
found=$(find "$source" -path "$source/build*" -prune -o -path "$source/.git" -prune -o \
    -type d -exec test -e '{}/CMakeCache.txt' ';' -prune -o -type f -print0 |
    xargs -0 grep -I -n -i -E "[a-z0-9-]\\.$domain([^.a-z0-9-]|\$)|$licence" 2>/dev/null)
if [ -n "$found" ]; then
    echo "FAIL: placeholders:"
    echo "$found" | head -n 20
    exit 1
fi
echo "ok: no address or home page under the examples' domain, and a chosen licence"
