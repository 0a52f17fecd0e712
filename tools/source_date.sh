#!/bin/sh
# Prints the date a build of the sources in FOLDER (default: the project this
# script is in) is dated by, in seconds since 1970, for SOURCE_DATE_EPOCH:
#   - in the project's own git clone (FOLDER is the top of its work tree):
#     the last commit's date;
#   - in the sources of a tarball made by `make dist`: that commit's date,
#     which git archive wrote into packaging/source-date;
#   - otherwise (sources copied by hand, or held in another project's
#     repository, whose commits are not this project's): the date of the top
#     entry of NEWS.md, at midnight UTC.
# Never the clock. Used by the Makefile's `deb` and `dist`.
#   tools/source_date.sh [FOLDER]
set -eu
folder=$(cd "${1:-$(dirname "$0")/..}" && pwd -P)
top=$(git -C "$folder" rev-parse --show-toplevel 2>/dev/null || true)
if [ -n "$top" ] && [ "$(cd "$top" && pwd -P)" = "$folder" ]; then
    git -C "$folder" log -1 --format=%ct
    exit
fi
stamp=$(cat "$folder/packaging/source-date" 2>/dev/null || true)
case $stamp in
    ''|*[!0-9]*) ;;
    *) echo "$stamp"; exit ;;
esac
date=$(sed -n 's/^## [0-9][0-9.]* (\([0-9]\{4\}-[0-9][0-9]-[0-9][0-9]\))$/\1/p' "$folder/NEWS.md" | head -n 1)
if [ -z "$date" ]; then
    echo "source_date.sh: $folder/NEWS.md has no release heading \"## VERSION (YYYY-MM-DD)\"" >&2
    exit 1
fi
date -u -d "$date" +%s
