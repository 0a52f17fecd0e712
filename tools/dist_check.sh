#!/bin/bash
# Checks the source tarball (`make dist-check`, CI runs it): `make dist` gives
# the same bytes twice and from a second clone in another folder under
# umask 077; the tarball holds no git files; unpacked outside any git
# repository, its sources configure, build and pass their tests with no
# network (in a network namespace of their own when unshare can make one),
# and `make deb` there makes the same package, byte for byte, as from the
# clone. Run from the project root; uncommitted changes are not checked.
# Work goes into a fresh folder under ${TMPDIR:-/tmp}, removed when all is well.
set -eu
unset SOURCE_DATE_EPOCH
top=$(git rev-parse --show-toplevel)
commit=$(git -C "$top" rev-parse HEAD)
jobs=${JOBS:-2}
work=$(mktemp -d "${TMPDIR:-/tmp}/kalundo-dist-check-XXXXXX")
fail() { echo "FAIL: $*; the work is in $work"; exit 1; }

clone() {  # clone FOLDER UMASK
    git clone -q --no-checkout "$top" "$1"
    (umask "$2" && cd "$1" && git checkout -q --detach "$commit")
}
clone "$work/a" 022
clone "$work/elsewhere/b" 077

(cd "$work/a" && tools/dist.sh >/dev/null) || fail "make dist in the first clone"
tarball=$(cd "$work/a" && echo kalundo-*.tar.gz)
cp "$work/a/$tarball" "$work/first.tar.gz"
(cd "$work/a" && tools/dist.sh >/dev/null) || fail "make dist again"
cmp "$work/first.tar.gz" "$work/a/$tarball" || fail "make dist run twice gave different bytes"
(cd "$work/elsewhere/b" && umask 077 && tools/dist.sh >/dev/null) || fail "make dist in the second clone"
cmp "$work/a/$tarball" "$work/elsewhere/b/$tarball" || fail "make dist gave different bytes in two clones"
echo "ok: $tarball is the same twice and from two clones ($(sha256sum <"$work/a/$tarball" | cut -c1-16))"

# Nothing of git: no repository, no attributes, no ignore list.
git_files=$(tar -tzf "$work/a/$tarball" | grep -E '(^|/)\.git(/|attributes$|ignore$|modules$)' || true)
[ -z "$git_files" ] || fail "the tarball holds git's files: $git_files"

# Unpacked where no git repository is around it.
unpacked=$work/unpacked
mkdir -p "$unpacked"
tar -xzf "$work/a/$tarball" -C "$unpacked"
source=$unpacked/${tarball%.tar.gz}
if git -C "$source" rev-parse --show-toplevel >/dev/null 2>&1; then
    fail "$source is inside a git repository; set TMPDIR to a folder outside one"
fi
# A network namespace of their own has no network. Root makes one as it is;
# anyone else in a user namespace that maps them to themselves, so that the
# tests that drop root or check who they are see the same user as outside.
offline=()
if [ "$(id -u)" = 0 ] && unshare -n true 2>/dev/null; then
    offline=(unshare -n)
elif unshare -U --map-user="$(id -u)" --map-group="$(id -g)" -n true 2>/dev/null; then
    offline=(unshare -U --map-user="$(id -u)" --map-group="$(id -g)" -n)
else
    echo "note: no network namespace (unshare); building with the network there"
fi
(
    cd "$source"
    "${offline[@]}" cmake -B b -DKALUNDO_WERROR=ON >"$work/configure.log" 2>&1 || { tail -n 30 "$work/configure.log"; exit 1; }
    "${offline[@]}" cmake --build b -j "$jobs" >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log"; exit 1; }
    "${offline[@]}" ctest --test-dir b -j "$jobs" --output-on-failure >"$work/ctest.log" 2>&1 || { tail -n 60 "$work/ctest.log"; exit 1; }
) || fail "the tarball's sources did not build and pass their tests"
echo "ok: the tarball builds and passes its tests outside git, offline ($(grep -o '[0-9]*% tests passed.*' "$work/ctest.log"))"

# The same Debian package from the tarball as from a clone.
(cd "$source" && make deb JOBS="$jobs" >"$work/deb-tarball.log" 2>&1) || { tail -n 30 "$work/deb-tarball.log"; fail "make deb in the tarball's sources"; }
(cd "$work/a" && make deb JOBS="$jobs" >"$work/deb-clone.log" 2>&1) || { tail -n 30 "$work/deb-clone.log"; fail "make deb in the clone"; }
from_tarball=$(echo "$source"/kalundo_*.deb)
from_clone=$(echo "$work"/a/kalundo_*.deb)
if ! cmp "$from_tarball" "$from_clone"; then
    command -v diffoscope >/dev/null && diffoscope "$from_tarball" "$from_clone" | head -n 60
    fail "the package from the tarball differs from the clone's"
fi
echo "ok: $(basename "$from_clone") is the same from the tarball and from the clone"
rm -rf "$work"
