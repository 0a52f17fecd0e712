// The gradient module: DrawGradientGlyph and its pixel rule, for the glyphs
// of CaptionFace and WordFace.
#include "text/gradient_font.h"

#include "platform/graph.h"
#include "platform/random.h"

namespace GradientFont {

GradientCursor GlyphCursor = {0, 0, 0, 0, 0, 0, 0};

namespace {

enum : int16_t { HeaderBase = 97, FirstRelativeMode = 256, LastRelativeMode = 261 };

// Positions a command character plots (> 0), skips (< 0), or 0 when the
// character is no command.
int RunOf(uint8_t command)
{
    switch (command) {
    case '1': return 1;
    case 'B': case 'C': case 'D': case 'H': case 'P': return command - 64;
    case '0': return -1;
    case 'b': case 'c': case 'd': case 'h': case 'p': return -(command - 96);
    default: return 0;
    }
}

}  // namespace

void StepPen()
{
    GlyphCursor.PenX = static_cast<int16_t>(GlyphCursor.PenX + 1);
    if (GlyphCursor.PenX > GlyphCursor.BoxRight) {
        GlyphCursor.PenX = GlyphCursor.BoxLeft;
        GlyphCursor.PenY = static_cast<int16_t>(GlyphCursor.PenY + 1);
    }
}

void PlotGradientPixel(int16_t penX, int16_t penY, int16_t originRow, int16_t boxBottom,
                       int16_t boxTop, int16_t firstColour, int16_t secondColour)
{
    if (firstColour >= 0 && firstColour < FirstRelativeMode) {
        // The bottom offset, however the absolute rows wrapped at 16 bits.
        uint16_t n = static_cast<uint16_t>(boxBottom - originRow);
        int u = Random(n);
        int d = static_cast<int16_t>(penY - boxTop);
        int16_t colour = d < u ? firstColour : secondColour;
        PutPixel(penX, penY, static_cast<uint16_t>(colour));
        return;
    }
    if (firstColour < FirstRelativeMode || firstColour > LastRelativeMode) return;

    int mode = firstColour - FirstRelativeMode;     // 0..5
    int step = mode < 2 ? 1 : (mode < 4 ? 2 : 4);
    bool up = (mode % 2) == 1;
    int c = GetPixel(penX, penY);
    int colour;
    if (up) {
        colour = c + step;
        if (colour > secondColour) colour = secondColour;
    } else {
        colour = c - step;
        if (colour < secondColour) colour = secondColour;
    }
    PutPixel(penX, penY, static_cast<uint16_t>(colour));
}

void DrawGradientGlyph(const Str255 &glyph, int16_t originX, int16_t originRow,
                       int16_t firstColour, int16_t secondColour)
{
    GlyphCursor.BoxLeft = static_cast<int16_t>(originX + (glyph.At(1) - HeaderBase));
    GlyphCursor.BoxTop = static_cast<int16_t>(originRow + (glyph.At(2) - HeaderBase));
    GlyphCursor.BoxRight = static_cast<int16_t>(originX + (glyph.At(3) - HeaderBase));
    GlyphCursor.BoxBottom = static_cast<int16_t>(originRow + (glyph.At(4) - HeaderBase));
    GlyphCursor.PenX = GlyphCursor.BoxLeft;
    GlyphCursor.PenY = GlyphCursor.BoxTop;

    for (int i = HeaderLength + 1; i <= glyph.Length; ++i) {
        int run = RunOf(glyph.At(i));
        for (; run > 0; --run) {
            PlotGradientPixel(GlyphCursor.PenX, GlyphCursor.PenY, originRow,
                              GlyphCursor.BoxBottom, GlyphCursor.BoxTop,
                              firstColour, secondColour);
            StepPen();
        }
        for (; run < 0; ++run) StepPen();
    }
}

}  // namespace GradientFont
