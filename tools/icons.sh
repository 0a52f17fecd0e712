#!/bin/sh
# Makes the game's icon, packaging/icons/kalundo-N.png, from its own art: the
# hanged man's head as the title screen shows it, the black around it made
# transparent, blown up four times pixel for pixel and then scaled to each
# size. Run from the project root after a build; needs ImageMagick.
set -eu
sim=${SIM:-build/kalundo-sim}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The title screen a second into its tune: the head picture's face lies in
# the 49x67 pixels from (281, 223).
"$sim" --data data --seed 7 --stop-at 1000 --screenshot "$work/title.png" || [ $? -eq 3 ]
convert "$work/title.png" -crop 49x67+281+223 +repage -background black -gravity center -extent 71x71 \
  -fill none -draw 'color 0,0 floodfill' -filter point -resize 400% "$work/head.png"
for size in 16 32 48 64 128 256; do
  convert "$work/head.png" -filter Lanczos -resize "${size}x$size" -strip "packaging/icons/kalundo-$size.png"
done
