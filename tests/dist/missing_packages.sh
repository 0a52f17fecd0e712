#!/bin/bash
# tools/missing_packages.sh, which the Makefile's install_packages asks what to
# install, against a stand-in dpkg-query that reports each package in one of
# dpkg's states: the configured ones, their triggers waiting too, are
# installed; every other state, and a package dpkg does not know, is missing.
#   missing_packages.sh SCRIPT WORK
set -u
script=$1 work=$2
rm -rf "$work" && mkdir -p "$work/bin"
# package | its status as dpkg-query -W -f='${Status}' prints it ("" unknown) | missing?
table='ready|install ok installed|no
pending|install ok triggers-pending|no
awaited|install ok triggers-awaited|no
removed|deinstall ok config-files|yes
half|install reinstreq half-installed|yes
unconfigured|install ok half-configured|yes
unpacked|install ok unpacked|yes
unknown||yes'
{
    echo '#!/bin/sh'
    echo 'case $3 in'
    while IFS='|' read -r package status missing; do
        [ -n "$status" ] && echo "  $package) printf '%s' '$status' ;;"
    done <<<"$table"
    echo '  *) echo "dpkg-query: no packages found matching $3" >&2; exit 1 ;;'
    echo 'esac'
} >"$work/bin/dpkg-query"
chmod +x "$work/bin/dpkg-query"
packages=$(cut -d'|' -f1 <<<"$table" | tr '\n' ' ')
wanted=$(awk -F'|' '$3 == "yes" { print $1 }' <<<"$table")
got=$(PATH="$work/bin:$PATH" "$script" $packages)
if [ "$got" = "$wanted" ]; then
    echo "ok: missing: $(echo $got)"
else
    echo "FAIL: missing: $(echo $got); wanted: $(echo $wanted)"
    exit 1
fi
