// The character walk shared by DrawGradientText and DrawSolidText: picks each
// character's glyph, has the module draw it, moves the text pen, gives the
// gradient faces their digit pitch and composes accented letters from a base
// glyph and a mark.
#pragma once
#include <cstdint>
#include "platform/str255.h"

struct GlyphTable;

// Lays out and draws `text` (the call's working copy, overwritten where marks
// are composed) in `face` with the rasteriser of the face's own format. x is
// the first glyph origin and originRow the glyph origin row, pixels; spacing
// is added after every character. A gradient face takes both colours, a solid
// face firstColour only. Called once per DrawGradientText or DrawSolidText
// call. Returns the text pen after the last character: where a next one would
// start.
int16_t WalkText(const GlyphTable &face, Str255 &text, int16_t x, int16_t originRow,
                 int16_t firstColour, int16_t secondColour, int16_t spacing);
