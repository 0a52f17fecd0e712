#!/bin/sh
# Writes web/cover_font.b64, the letters of the page's own text (the cover,
# the buttons, the notices, the "Your words" panel, in English and Spanish):
# DejaVu Sans cut down to printable ASCII, Spanish's accented letters, "ñ",
# "ü", "¡", "¿" and "…", without hinting or layout tables, as WOFF2 in
# base64 (4.9 KB of font, 6.6 KB as text). The page hands it to the browser from its
# script, so the cover is laid out without asking the system for a font, a
# blocking call to the browser process that the page's first frame waits for.
# Needs fonts-dejavu-core, python3-fonttools and python3-brotli; run it only to change the
# characters, and commit what it writes:
#   tools/cover_font.sh
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
source_font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
[ -r "$source_font" ] || { echo "cover_font.sh: $source_font is missing (apt-get install fonts-dejavu-core)" >&2; exit 1; }
python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" -c 'import fontTools, brotli' 2>/dev/null ||
  { echo "cover_font.sh: fontTools or brotli is missing (apt-get install python3-fonttools python3-brotli)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Any other character (a player's own words, a refused line) is drawn in a
# face of the system's.
"$python" -m fontTools.subset "$source_font" --output-file="$work/cover.woff2" --flavor=woff2 \
  --unicodes='U+0020-007E,U+00A1,U+00BF,U+00C1,U+00C9,U+00CD,U+00D1,U+00D3,U+00DA,U+00DC,U+00E1,U+00E9,U+00ED,U+00F1,U+00F3,U+00FA,U+00FC,U+2026' \
  --no-hinting --layout-features='' --drop-tables+=FFTM,GDEF,GPOS,GSUB,MATH,gasp \
  --name-IDs=0,1,2 --no-glyph-names
base64 -w 76 "$work/cover.woff2" > "$work/cover.b64"
mv "$work/cover.b64" "$here/web/cover_font.b64"
echo "web/cover_font.b64: $(wc -c < "$work/cover.woff2") bytes of font"
