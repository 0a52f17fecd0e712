#!/usr/bin/env python3
"""Draws the TitleFace art from the TextFace art: the big face of the title
("KALUNDO" on the title screen, "Kalundo" over the board) is the key-letter
face enlarged two and a half times.

    python3 tools/title_from_text.py            # rewrites text/faces/title.glyphs
    python3 tools/title_from_text.py --check    # only reports what would change

Every TextFace glyph is enlarged by nearest neighbour: title pixel (X, Y) is
plotted when TextFace pixel (floor(X / 2.5), floor(Y / 2.5)) is. The box
follows: left and top times 2.5, right + 1 times 2.5, so the title letters
keep the key letters' rows and widths at two and a half times the size.

Hand touch-ups survive: a glyph in the current title.glyphs whose header line
carries the words "by hand" in its comment is copied over unchanged instead
of being enlarged again. To retouch a letter, edit its art in title.glyphs
and add "by hand" to its comment; to go back to the plain enlargement, take
the words out and run the script again.

The script refuses to write a glyph whose run-length string would be longer
than the 255 characters a glyph string can hold.
"""
import math
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TEXT = os.path.join(ROOT, 'text', 'faces', 'text.glyphs')
TITLE = os.path.join(ROOT, 'text', 'faces', 'title.glyphs')

HEADER = """\
# TitleFace: the big solid face of the title, "KALUNDO" on the title screen
# and "Kalundo" over the board. It is TextFace enlarged two and a half times
# (stems 10 pixels wide, bars 5 rows high, counters 5 pixels), written by
# tools/title_from_text.py; glyphs marked "by hand" were retouched after
# the enlargement and are kept as they are when the script runs again.
# Row 0 is the top of the capitals; lower case stands on rows 15..49,
# descenders reach row 59, digits stand on rows 10..49.
# Blanks and letters without a glyph advance by 25.
face TitleFace solid default APY
"""


class Glyph:
    def __init__(self, codes, left, top, right, comment, rows):
        self.codes, self.left, self.top, self.right = codes, left, top, right
        self.comment, self.rows = comment, rows


def read_art(path):
    """The glyphs of an art file, in file order."""
    glyphs = []
    cur = None
    with open(path) as f:
        for number, line in enumerate(f, 1):
            s = line.strip()
            if not s:
                continue
            if cur is not None and set(s) <= set('#.'):
                if len(s) != cur.right - cur.left + 1:
                    sys.exit('%s:%d: art row is %d wide, box is %d' % (path, number, len(s), cur.right - cur.left + 1))
                cur.rows.append(s)
                continue
            if s.startswith('#') or s.startswith('face '):
                continue
            if s.startswith('glyph '):
                body, _, comment = s.partition('#')
                words = body.split()
                at = words.index('box')
                codes = [int(w) for w in words[1:at]]
                left, top, right = (int(w) for w in words[at + 1:at + 4])
                cur = Glyph(codes, left, top, right, comment.strip(), [])
                glyphs.append(cur)
                continue
            sys.exit('%s:%d: cannot read %r' % (path, number, s))
    return glyphs


def enlarge(g):
    """The glyph at two and a half times the size, by nearest neighbour."""
    left = math.floor(g.left * 2.5)
    top = math.floor(g.top * 2.5)
    right = math.ceil((g.right + 1) * 2.5) - 1
    bottom = math.ceil((g.top + len(g.rows)) * 2.5) - 1
    rows = []
    for y in range(top, bottom + 1):
        src = g.rows[math.floor(y / 2.5) - g.top]
        rows.append(''.join(src[math.floor(x / 2.5) - g.left] for x in range(left, right + 1)))
    return Glyph(g.codes, left, top, right, g.comment, rows)


def encoded_length(g):
    """Characters of the glyph string: header plus one per run of up to 32."""
    bits = ''.join(g.rows).rstrip('.')
    n = 3
    i = 0
    while i < len(bits):
        j = i
        while j < len(bits) and bits[j] == bits[i]:
            j += 1
        n += (j - i + 31) // 32
        i = j
    return n


def write_art(glyphs):
    out = [HEADER]
    for g in glyphs:
        head = 'glyph %s box %d %d %d' % (' '.join(str(c) for c in g.codes), g.left, g.top, g.right)
        if g.comment:
            head = '%-28s # %s' % (head, g.comment)
        out.append(head + '\n')
        out.extend(r + '\n' for r in g.rows)
    return ''.join(out)


def main():
    check = '--check' in sys.argv[1:]
    kept = {}
    if os.path.exists(TITLE):
        for g in read_art(TITLE):
            if 'by hand' in g.comment:
                kept[tuple(g.codes)] = g
    glyphs = []
    for g in read_art(TEXT):
        big = kept.pop(tuple(g.codes), None) or enlarge(g)
        if encoded_length(big) > 255:
            sys.exit('glyph %s: %d characters, more than a glyph string holds' % (big.codes, encoded_length(big)))
        glyphs.append(big)
    for codes in kept:
        print('note: hand-drawn glyph %s has no TextFace glyph and is dropped' % (list(codes),))
    text = write_art(glyphs)
    old = open(TITLE).read() if os.path.exists(TITLE) else ''
    if check:
        print('title.glyphs is up to date' if text == old else 'title.glyphs would change')
        return 0 if text == old else 1
    if text != old:
        with open(TITLE, 'w') as f:
            f.write(text)
    print('wrote %s: %d glyphs, %d by hand' % (os.path.relpath(TITLE, ROOT), len(glyphs),
                                              sum('by hand' in g.comment for g in glyphs)))
    return 0


if __name__ == '__main__':
    sys.exit(main())
