#!/bin/bash
# Checks that `make deb` gives the same bytes from two clones of the last
# commit in different folders, built under different umasks (022 and 077),
# with no SOURCE_DATE_EPOCH given. Run from the project root (`make
# deb-twice`); uncommitted changes are not in the clones. The clones go into
# a fresh folder under ${TMPDIR:-/tmp}, removed afterwards unless the packages
# differ. Prints what differs (with diffoscope when it is installed).
set -eu
unset SOURCE_DATE_EPOCH
top=$(git rev-parse --show-toplevel)
commit=$(git -C "$top" rev-parse HEAD)
work=$(mktemp -d "${TMPDIR:-/tmp}/kalundo-deb-twice-XXXXXX")

build() {  # build FOLDER UMASK
    git clone -q --no-checkout "$top" "$1"
    (
        umask "$2"
        cd "$1"
        git checkout -q --detach "$commit"
        make deb JOBS="${JOBS:-2}" >build.log 2>&1 || { tail -n 30 build.log; exit 1; }
    )
}
build "$work/a" 022
build "$work/elsewhere/b" 077

a=$(echo "$work"/a/kalundo_*.deb)
b=$(echo "$work"/elsewhere/b/kalundo_*.deb)
if cmp "$a" "$b"; then
    echo "ok: $(basename "$a") is the same in both clones ($(sha256sum <"$a" | cut -c1-16))"
    rm -rf "$work"
else
    command -v diffoscope >/dev/null && diffoscope "$a" "$b" | head -n 60
    echo "FAIL: the packages differ; the clones are in $work"
    exit 1
fi
