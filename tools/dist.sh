#!/bin/bash
# Writes kalundo-VERSION.tar.gz (`make dist`), the source tarball, into the
# project root: the last commit's tree as git archive gives it (with the
# commit's date written into packaging/source-date, and without git's own
# files, as .gitattributes says), packed again so that the same commit gives
# the same bytes from any clone, under any umask, at any time: names sorted,
# every file dated by the commit, owned by root, modes 0644 or 0755, and
# gzip without a name or a date. Uncommitted changes are not in it.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd -P)
top=$(git -C "$here" rev-parse --show-toplevel 2>/dev/null || true)
if [ -z "$top" ] || [ "$(cd "$top" && pwd -P)" != "$here" ]; then
    echo "dist.sh: $here is not the project's own git clone; a tarball is made from its commits" >&2
    exit 1
fi
version=$(sed -n 's/^project(Kalundo VERSION \([0-9.]*\) .*/\1/p' "$here/CMakeLists.txt")
[ -n "$version" ] || { echo "dist.sh: no version in project() in CMakeLists.txt" >&2; exit 1; }
name=kalundo-$version
epoch=$(git -C "$here" log -1 --format=%ct)
if [ -n "$(git -C "$here" status --porcelain --untracked-files=no)" ]; then
    echo "dist.sh: note: uncommitted changes are not in the tarball, which is the last commit's" >&2
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/kalundo-dist-XXXXXX")
trap 'rm -rf "$work"' EXIT
git -C "$here" archive --format=tar --prefix="$name/" HEAD | tar -x -C "$work"
(cd "$work" && LC_ALL=C tar --sort=name --format=gnu --mtime="@$epoch" --owner=0 --group=0 --numeric-owner \
    --mode='u=rwX,go=rX' -cf - "$name") | gzip -9n >"$work/$name.tar.gz"
mv "$work/$name.tar.gz" "$here/$name.tar.gz"
echo "$name.tar.gz ($(sha256sum <"$here/$name.tar.gz" | cut -c1-16))"
