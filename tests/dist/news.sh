#!/bin/bash
# What packaging/news.cmake makes of a NEWS.md, run as the configure step runs
# it: the Debian changelog's entries (each dated in RFC 2822, the day of the
# week as date -R names it, for a release in every month, on leap days and
# around the turns of centuries), the AppStream releases (items escaped for
# XML, code quotes dropped, an item's lines joined), and a NEWS.md whose top
# entry is not the project's version, or whose heading is malformed, stopping
# the configure step.
#   news.sh NEWS_CMAKE WORK
# Environment: CMAKE (the cmake to run, default cmake).
set -u
news_cmake=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# run FOLDER VERSION: news.cmake on FOLDER/NEWS.md for a project of VERSION;
# the changelog in FOLDER/changelog, the releases in FOLDER/releases.xml.
run() {
    cat >"$1/run.cmake" <<CMAKE
set(PROJECT_SOURCE_DIR "$1")
set(PROJECT_VERSION "$2")
set(KALUNDO_MAINTAINER "A Packager <packager@address.invalid>")
include("$news_cmake")
file(WRITE "$1/changelog" "\${KALUNDO_CHANGELOG}")
file(WRITE "$1/releases.xml" "\${KALUNDO_METAINFO_RELEASES}")
CMAKE
    timeout 30 "${CMAKE:-cmake}" -P "$1/run.cmake" >"$1/out" 2>&1
}

# A release on a day of each month, and the days where the calendar turns.
dates=(2031-01-31 2030-02-28 2029-03-01 2028-04-30 2027-05-15 2026-06-01 2025-07-04 2024-08-31
       2023-09-30 2022-10-31 2021-11-30 2020-12-31 2024-02-29 2000-02-29 2000-03-01 2100-03-01
       1999-12-31 2001-01-01)
folder=$work/many
mkdir -p "$folder"
{
    echo "# News"
    echo
    for i in "${!dates[@]}"; do
        echo "## 1.$((${#dates[@]} - i)).0 (${dates[$i]})"
        echo
        echo "- Release ${dates[$i]}."
        echo
    done
} >"$folder/NEWS.md"
if run "$folder" "1.${#dates[@]}.0"; then
    mapfile -t trailers < <(sed -n 's/^ -- A Packager <packager@address.invalid>  //p' "$folder/changelog")
    [ "${#trailers[@]}" = "${#dates[@]}" ] || fail "${#trailers[@]} changelog entries signed, for ${#dates[@]} releases"
    for i in "${!dates[@]}"; do
        want=$(LC_ALL=C date -u -R -d "${dates[$i]}")
        [ "${trailers[$i]:-}" = "$want" ] || fail "the release of ${dates[$i]} is dated \"${trailers[$i]:-}\", not \"$want\""
    done
    mapfile -t released < <(grep -o '<release version="[^"]*" date="[^"]*">' "$folder/releases.xml")
    for i in "${!dates[@]}"; do
        want="<release version=\"1.$((${#dates[@]} - i)).0\" date=\"${dates[$i]}\">"
        [ "${released[$i]:-}" = "$want" ] || fail "the metainfo's release $((i + 1)) is \"${released[$i]:-}\", not $want"
    done
else
    fail "news.cmake on a NEWS.md of ${#dates[@]} releases: $(cat "$folder/out")"
fi

# One release's items as the changelog and the metainfo write them.
folder=$work/items
mkdir -p "$folder"
cat >"$folder/NEWS.md" <<'NEWS'
# News

An introduction, which is no release.

## 2.0.0 (2030-06-15)

- Words from `kalundo-lists make`; the lists & the pictures <in one folder>.
  Said on two lines.
- A second item.

## 1.0.0 (2027-01-01)

- The first release.
NEWS
cat >"$folder/changelog.want" <<'WANT'
kalundo (2.0.0) unstable; urgency=medium

  * Words from kalundo-lists make; the lists & the pictures <in one folder>.
    Said on two lines.
  * A second item.

 -- A Packager <packager@address.invalid>  Sat, 15 Jun 2030 00:00:00 +0000

kalundo (1.0.0) unstable; urgency=medium

  * The first release.

 -- A Packager <packager@address.invalid>  Fri, 01 Jan 2027 00:00:00 +0000
WANT
cat >"$folder/releases.want" <<'WANT'
    <release version="2.0.0" date="2030-06-15">
      <description>
        <ul>
          <li>Words from kalundo-lists make; the lists &amp; the pictures &lt;in one folder&gt;. Said on two lines.</li>
          <li>A second item.</li>
        </ul>
      </description>
    </release>
    <release version="1.0.0" date="2027-01-01">
      <description>
        <ul>
          <li>The first release.</li>
        </ul>
      </description>
    </release>
WANT
if run "$folder" 2.0.0; then
    diff "$folder/changelog.want" "$folder/changelog" >"$folder/diff" || fail "the changelog (< wanted, > made):
$(cat "$folder/diff")"
    diff "$folder/releases.want" <(cat "$folder/releases.xml"; echo) >"$folder/diff" || fail "the releases (< wanted, > made):
$(cat "$folder/diff")"
else
    fail "news.cmake on NEWS.md of two releases: $(cat "$folder/out")"
fi

# What stops the configure step, and what it says: a top entry that is not
# the project's version, a release heading written otherwise (an older one
# too), no release at all.
# name | project version | NEWS.md's headings, top first | part of the message
while IFS='|' read -r name version headings says; do
    folder=$work/$name
    mkdir -p "$folder"
    {
        printf '# News\n'
        IFS=';' read -r -a list <<<"$headings"
        for heading in "${list[@]}"; do printf '\n%s\n\n- Something.\n' "$heading"; done
    } >"$folder/NEWS.md"
    if run "$folder" "$version"; then
        fail "$name: the configure step goes on"
    elif ! tr -s ' \n' '  ' <"$folder/out" | grep -qF -- "$says"; then
        fail "$name: the configure step stops saying: $(cat "$folder/out")"
    else
        echo "ok   $name: stopped"
    fi
done <<'TABLE'
older-news|1.1.0|## 1.0.0 (2027-01-01)|NEWS.md's top entry is 1.0.0, the project is 1.1.0
newer-news|1.0.0|## 1.0.1 (2027-01-01);## 1.0.0 (2026-12-01)|NEWS.md's top entry is 1.0.1, the project is 1.0.0
no-date|1.0.0|## 1.0.0|a release heading is "## VERSION (YYYY-MM-DD)", not "## 1.0.0"
short-date|1.0.0|## 1.0.0 (2027-01-01);## 0.9.0 (2026-1-1)|a release heading is "## VERSION (YYYY-MM-DD)", not "## 0.9.0 (2026-1-1)"
short-version|1.0.0|## 1.0.0 (2027-01-01);## 0.9 (2026-01-01)|a release heading is "## VERSION (YYYY-MM-DD)", not "## 0.9 (2026-01-01)"
no-release|1.0.0|# 1.0.0 (2027-01-01)|NEWS.md holds no release
TABLE
[ "$failed" = 0 ] && echo "ok: every release dated as date -R dates it, items as written, and the wrong NEWS.md stopped"
exit $failed
