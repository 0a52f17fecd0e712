// The gradient module: rasterises the glyph strings of CaptionFace and
// WordFace pixel by pixel, each pixel dithered between two colours down the
// glyph or derived from the colour already on the screen.
//
// A gradient glyph string is a four-letter header (left, top, right, bottom of
// the glyph box as code - 97, counted from the glyph origin) followed by runs:
// "1" "B" "C" "D" "H" "P" plot 1, 2, 3, 4, 8, 16 positions, "0" "b" "c" "d" "h"
// "p" skip as many; every other character is ignored. The pen walks the box
// row by row and goes on below the bottom row if runs remain.
#pragma once
#include <cstdint>
#include "platform/str255.h"

namespace GradientFont {

// The header's length: a string of only its header plots nothing.
enum : uint8_t { HeaderLength = 4 };

// Box and pen of the glyph being drawn, in pixels with the glyph origin added
// (the device's coordinates, relative to the current viewport like every
// drawing), unlike the solid module's, which count from the origin. One for
// both gradient faces, for the whole run; every field 0 at start.
struct GradientCursor {
    int16_t BoxLeft;
    int16_t BoxTop;
    int16_t BoxRight;    // read by the walk after each glyph
    int16_t BoxBottom;   // feeds the dither only; drawing does not stop there
    int16_t PenX;
    int16_t PenY;
    int16_t SavedPenX;   // the walk's text pen while a mark is drawn; never reset
};

extern GradientCursor GlyphCursor;

// Draws one gradient glyph string with its origin at (originX, originRow),
// pixels; leaves its box and final pen in GlyphCursor. Called by the walk once
// per character and once per composed mark. A header-only string plots
// nothing but still sets the box. firstColour 0..255: dithered from
// firstColour to secondColour (one Random draw per plotted pixel);
// 256..261: relative modes bounded by secondColour; anything else plots nothing.
void DrawGradientGlyph(const Str255 &glyph, int16_t originX, int16_t originRow,
                       int16_t firstColour, int16_t secondColour);

// Colours the one pixel at (penX, penY); called by DrawGradientGlyph for every
// plotted position. originRow, boxBottom and boxTop are the glyph's rows in
// pixels. Gradient mode: u = Random(boxBottom - originRow); the pixel takes
// firstColour when (penY - boxTop) < u, else secondColour. Relative modes read
// the pixel and write c - 1, c + 1, c - 2, c + 2, c - 4 or c + 4 (firstColour
// 256 to 261), held at secondColour; a downward step is clamped at the bound,
// never wrapped through the top of the colour range.
void PlotGradientPixel(int16_t penX, int16_t penY, int16_t originRow, int16_t boxBottom,
                       int16_t boxTop, int16_t firstColour, int16_t secondColour);

// Moves GlyphCursor's pen one position right, to the start of the next row
// past BoxRight. No test against the bottom row.
void StepPen();

}  // namespace GradientFont
