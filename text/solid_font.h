// The solid module: rasterises the glyph strings of LabelFace, TextFace and
// TitleFace in one colour, pixel by pixel.
//
// A solid glyph string is a three-letter header (left, top, right of the glyph
// box as code - 65, counted from the glyph origin) followed by runs: codes 65
// to 96 plot 1 to 32 positions, 97 to 128 skip 1 to 32; every other code is
// ignored. The pen walks the box row by row for as long as runs remain.
#pragma once
#include <cstdint>
#include "platform/str255.h"

namespace SolidFont {

// The header's length: a string of only its header plots nothing.
enum : uint8_t { HeaderLength = 3 };

// Box and pen of the glyph being drawn, in pixels relative to the glyph
// origin (SavedPenX alone is absolute). One for the three solid faces, for the
// whole run; every field 0 at start.
struct SolidCursor {
    int16_t BoxLeft;
    int16_t BoxTop;
    int16_t BoxRight;    // read by the walk after each glyph
    int16_t PenX;
    int16_t PenY;
    int16_t SavedPenX;   // the walk's text pen while a mark is drawn; never reset
};

extern SolidCursor GlyphCursor;

// Draws one solid glyph string with its origin at (originX, originY), pixels,
// in `colour` (handed to the device unchanged); leaves its box and final pen in
// GlyphCursor. Called by the walk once per character and once per composed
// mark. A header-only string plots nothing but still sets the box.
void DrawSolidGlyph(const Str255 &glyph, int16_t originX, int16_t originY, int16_t colour);

// Puts `colour` at the screen pixel (x, y), then steps the pen. Called by
// DrawSolidGlyph for every plotted position.
void PlotSolidPixel(int16_t x, int16_t y, int16_t colour);

// Moves GlyphCursor's pen one position right, to the start of the next row
// past BoxRight.
void StepPen();

}  // namespace SolidFont
