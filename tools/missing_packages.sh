#!/bin/sh
# Prints those of the Debian packages named that are not installed, one a
# line, for the Makefile's install_packages. A package counts as installed
# when dpkg has unpacked and configured it, also while its triggers wait to
# run (triggers-pending, triggers-awaited: dpkg runs them at its next call);
# removed (config-files only), half-installed, half-configured or unknown
# packages count as missing.
#   tools/missing_packages.sh PACKAGE...
for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null)
    case $status in
        *" ok installed"|*" ok triggers-pending"|*" ok triggers-awaited") ;;
        *) echo "$package" ;;
    esac
done
