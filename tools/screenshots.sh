#!/bin/sh
# Makes the README's pictures with the harness: the title screen, and the board
# in mid-game with part of the figure. Run from the project root after a build.
set -eu
sim=${SIM:-build/kalundo-sim}
# The title screen, a second into its tune.
"$sim" --data data --seed 7 --stop-at 1000 --screenshot docs/title.png || [ $? -eq 79 ]
# A game with seed 7: a few right letters and four wrong ones (gallows, head,
# body, one arm), stopped while it waits for the next click.
"$sim" --data data --seed 7 \
  --click 265,255 --click 385,255 --click 325,285 --click 325,315 \
  --click 295,345 --click 355,255 --click 295,255 --click 385,345 \
  --screenshot docs/board.png || [ $? -eq 79 ]
