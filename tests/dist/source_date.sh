#!/bin/bash
# The date tools/source_date.sh gives a build (SOURCE_DATE_EPOCH), for
# source folders made here: the project's own clone gives its last commit's
# date; a tarball's sources, the commit date git archive wrote into
# packaging/source-date; sources with neither, NEWS.md's top date at
# midnight UTC (whatever the time zone), also when they sit inside another
# project's repository (whose commits are not theirs) or inside the
# project's own clone as a copy. Never the clock: a NEWS.md without a
# release gives no date and status 1. The expected numbers are
# worked out here.
#   source_date.sh SOURCE_DATE_SCRIPT WORK
set -u
script=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
export GIT_AUTHOR_NAME=Tester GIT_AUTHOR_EMAIL=tester@address.invalid
export GIT_COMMITTER_NAME=Tester GIT_COMMITTER_EMAIL=tester@address.invalid
export GIT_CONFIG_GLOBAL=/dev/null GIT_CONFIG_NOSYSTEM=1
failed=0

news() {  # news FOLDER: a NEWS.md whose top entry is of 2030-06-15
    mkdir -p "$1/packaging"
    printf '# News\n\nSome words.\n\n## 2.1.0 (2030-06-15)\n\n- Things.\n\n## 2.0.0 (2029-01-02)\n\n- Older.\n' >"$1/NEWS.md"
    printf '$Format:%%ct$\n' >"$1/packaging/source-date"
}
commit() {  # commit FOLDER EPOCH: a repository of the folder, its one commit at EPOCH
    git -C "$1" init -q && git -C "$1" add -A &&
        GIT_AUTHOR_DATE="@$2 +0000" GIT_COMMITTER_DATE="@$2 +0000" git -C "$1" commit -q -m sources
}

# own clone
news "$work/clone" && commit "$work/clone" 1500000000
# a copy of the sources, no git around it
news "$work/copy"
# a tarball's sources: the stamp written
news "$work/tarball" && echo 1600000000 >"$work/tarball/packaging/source-date"
# sources held as a subfolder of a packaging repository
news "$work/outer/upstream" && commit "$work/outer" 1000000000
# a tarball's sources held the same way
news "$work/outer-tarball/upstream" && echo 1600000000 >"$work/outer-tarball/upstream/packaging/source-date" &&
    commit "$work/outer-tarball" 1000000000
# the clone's own subfolder holding a copy
news "$work/clone/copy-in-clone"
# sources whose NEWS.md has no release: no date at all, never today's
news "$work/no-release" && printf '# News\n\nSoon.\n' >"$work/no-release/NEWS.md"

# folder | exit status | what it prints: SOURCE_DATE_EPOCH, or why there is
# none (WORK for the test's folder); 2030-06-15T00:00:00Z is 1907712000
while IFS='|' read -r folder status expected; do
    expected=${expected//WORK/$work}
    # In a time zone nine hours east of UTC, so that a midnight taken in
    # local time is told from UTC's.
    got=$(TZ=KST-9 "$script" "$work/$folder" 2>&1)
    got_status=$?
    if [ "$got" = "$expected" ] && [ "$got_status" = "$status" ]; then
        echo "ok   $folder: $got"
    else
        echo "FAIL $folder: $got (status $got_status), wanted $expected (status $status)"
        failed=1
    fi
done <<'TABLE'
clone|0|1500000000
copy|0|1907712000
tarball|0|1600000000
outer/upstream|0|1907712000
outer-tarball/upstream|0|1600000000
clone/copy-in-clone|0|1907712000
no-release|1|source_date.sh: WORK/no-release/NEWS.md has no release heading "## VERSION (YYYY-MM-DD)"
TABLE
exit $failed
