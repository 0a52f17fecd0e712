// The solid module: DrawSolidGlyph, for the glyphs of LabelFace, TextFace and
// TitleFace.
#include "text/solid_font.h"

#include "platform/graph.h"

namespace SolidFont {

SolidCursor GlyphCursor = {0, 0, 0, 0, 0, 0};

namespace {

enum : int16_t { HeaderBase = 65 };

}  // namespace

void StepPen()
{
    GlyphCursor.PenX = static_cast<int16_t>(GlyphCursor.PenX + 1);
    if (GlyphCursor.PenX > GlyphCursor.BoxRight) {
        GlyphCursor.PenX = GlyphCursor.BoxLeft;
        GlyphCursor.PenY = static_cast<int16_t>(GlyphCursor.PenY + 1);
    }
}

void PlotSolidPixel(int16_t x, int16_t y, int16_t colour)
{
    PutPixel(x, y, static_cast<uint16_t>(colour));
    StepPen();
}

void DrawSolidGlyph(const Str255 &glyph, int16_t originX, int16_t originY, int16_t colour)
{
    GlyphCursor.BoxLeft = static_cast<int16_t>(glyph.At(1) - HeaderBase);
    GlyphCursor.BoxTop = static_cast<int16_t>(glyph.At(2) - HeaderBase);
    GlyphCursor.BoxRight = static_cast<int16_t>(glyph.At(3) - HeaderBase);
    GlyphCursor.PenX = GlyphCursor.BoxLeft;
    GlyphCursor.PenY = GlyphCursor.BoxTop;

    for (int i = HeaderLength + 1; i <= glyph.Length; ++i) {
        uint8_t command = glyph.At(i);
        if (command >= 65 && command <= 96) {
            for (int run = command - 64; run > 0; --run) {
                PlotSolidPixel(static_cast<int16_t>(originX + GlyphCursor.PenX),
                               static_cast<int16_t>(originY + GlyphCursor.PenY), colour);
            }
        } else if (command >= 97 && command <= 128) {
            for (int run = command - 96; run > 0; --run) StepPen();
        }
    }
}

}  // namespace SolidFont
