#!/bin/sh
# Makes the game's icons from its own art, pixel for pixel (run from the
# project root; needs ImageMagick):
# - kalundo-64, -128 and -256.png: the head of the head picture
#   (data/tete.bmp, its 49x51 pixels from (91, 0)), 1, 2 and 5 times over;
# - kalundo-16, -32 and -48.png: the 16x16 head drawn for that size
#   (packaging/icons/kalundo-16.txt), 1, 2 and 3 times over;
# - for the page: kalundo-192.png and kalundo-512.png, the head 3 and 10
#   times over, and kalundo-maskable-512.png, 7 times over on black, inside
#   the middle circle that launchers keep whatever shape they cut.
# The black around the head is transparent (on the maskable icon, black); the
# black of the eyes stays.
set -eu
icons=packaging/icons
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A 1-pixel black frame joins all the black around the head, which the
# flood fill then makes transparent.
convert data/tete.bmp -crop 49x51+91+0 +repage -bordercolor black -border 1 -alpha set \
  -fill none -draw 'color 0,0 floodfill' -shave 1x1 "$work/head.png"

# The text art as an XPM picture in the EGA palette.
{
  echo '/* XPM */'
  echo 'static char *icon[] = {'
  echo '"16 16 17 1",'
  echo '". c None",'
  set -- 000000 0000AA 00AA00 00AAAA AA0000 AA00AA AA5500 AAAAAA 555555 5555FF 55FF55 55FFFF FF5555 FF55FF FFFF55 FFFFFF
  for key in 0 1 2 3 4 5 6 7 8 9 a b c d e f; do echo "\"$key c #$1\","; shift; done
  grep -v '^#' "$icons/kalundo-16.txt" | sed 's/.*/"&",/'
  echo '};'
} >"$work/small.xpm"

# scale PICTURE TIMES SIZE OUT: the picture TIMES over, centred on SIZE x SIZE.
scale() {
  convert "$1" -scale "$(($2 * 100))%" -background none -gravity center -extent "$3x$3" -strip "PNG32:$4"
}
for times in 1 2 3; do scale "$work/small.xpm" $times $((16 * times)) "$icons/kalundo-$((16 * times)).png"; done
scale "$work/head.png" 1 64 "$icons/kalundo-64.png"
scale "$work/head.png" 2 128 "$icons/kalundo-128.png"
scale "$work/head.png" 5 256 "$icons/kalundo-256.png"
scale "$work/head.png" 3 192 "$icons/kalundo-192.png"
scale "$work/head.png" 10 512 "$icons/kalundo-512.png"
convert "$work/head.png" -scale 700% -background black -gravity center -extent 512x512 -alpha remove -alpha off \
  -strip "PNG24:$icons/kalundo-maskable-512.png"
