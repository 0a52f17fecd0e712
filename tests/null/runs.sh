#!/bin/bash
# kalundo-null, the game on the null host, run in folders of its data: with
# the shipped files (or without the pictures, which are then not drawn) it
# plays to its first press and ends by itself with status 0, as a closed
# window ends the game; without ALPHA.TXT it stops with the error stop's
# number and message. Each run has 10 s.
#   runs.sh KALUNDO_NULL DATA_FOLDER WORK_FOLDER
set -u
program=$1 data=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
failed=0

# folder | what goes in it | exit status | what stderr holds
while IFS='|' read -r name fill status message; do
    folder=$work/$name
    mkdir -p "$folder"
    case $fill in
        shipped) cp "$data"/* "$folder"/ ;;
        no-alpha) cp "$data"/* "$folder"/ && rm "$folder"/ALPHA.TXT ;;
        no-pictures) cp "$data"/*.TXT "$folder"/ ;;
        empty) ;;
    esac
    (cd "$folder" && timeout 10 "$program" >"$work/$name.out" 2>"$work/$name.err")
    got=$?
    if [ "$got" != "$status" ]; then
        echo "FAIL $name: exit status $got, wanted $status (124: it did not end by itself)"
        failed=1
    elif [ "$(cat "$work/$name.err")" != "$message" ]; then
        echo "FAIL $name: stderr \"$(cat "$work/$name.err")\", wanted \"$message\""
        failed=1
    else
        echo "ok   $name: exit status $got"
    fi
done <<'TABLE'
shipped|shipped|0|
no-pictures|no-pictures|0|
no-alpha|no-alpha|2|Runtime error 002 at opening ALPHA.TXT.
empty|empty|2|Runtime error 002 at opening ALPHA.TXT.
TABLE
exit $failed
