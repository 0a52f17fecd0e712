// The font engine's two entries, above the character walk: a text in a
// gradient face or in a solid face, laid out from its glyph origin row.
#include "text/text.h"

#include "text/glyph_table.h"
#include "text/text_walk.h"

void DrawGradientText(const GradientFace &face, Str255 text, int16_t x, int16_t y,
                      int16_t firstColour, int16_t secondColour, int16_t spacing)
{
    WalkText(face, text, x, static_cast<int16_t>(y - face.TopShift), firstColour, secondColour, spacing);
}

void DrawSolidText(const SolidFace &face, Str255 text, int16_t x, int16_t y,
                   int16_t colour, int16_t spacing)
{
    WalkText(face, text, x, y, colour, colour, spacing);
}
