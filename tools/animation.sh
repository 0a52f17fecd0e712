#!/bin/bash
# Makes docs/game.gif, the README's animation of a game, from the harness's
# screens: the title screen, then the board before each click and after the
# last one, with the word won. Seed 7 draws PATINAJE; the clicks are A E I O
# T D B W N J (four misses: gallows, head, body, an arm). Run from the project
# root after a build; needs ImageMagick.
set -eu
sim=${SIM:-build/kalundo-sim}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

keys=(265,255 385,255 325,285 325,315 295,345 355,255 295,255 385,345 295,315 355,285)

# Runs the harness with seed 7 and the arguments given; a run stopped on
# purpose ends with status 79.
shot() {
    local out=$1
    shift
    "$sim" --data data --seed 7 "$@" --screenshot "$out" || [ $? -eq 79 ]
}

shot "$work/title.png" --stop-at 1000
args=()
for n in $(seq 0 ${#keys[@]}); do
    if [ "$n" -lt ${#keys[@]} ]; then
        # The board waiting for click n+1.
        shot "$work/$(printf %02d "$n").png" "${args[@]}"
        args+=(--click "${keys[$n]}")
    else
        # After the last click: the word shown whole while the win tune plays
        # (it ends 6.7 s into the run; the next game clears the word at 7.7 s).
        shot "$work/$(printf %02d "$n").png" "${args[@]}" --stop-at 7000
    fi
done

# 16 colours, each frame only where it differs from the one before; the title
# and the won word stay longer.
convert -loop 0 -delay 150 "$work/title.png" -delay 70 "$work"/0[0-9].png -delay 300 "$work/10.png" \
    -layers Optimize docs/game.gif
