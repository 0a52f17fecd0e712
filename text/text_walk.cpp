// The character walk over a text: glyph per character, pen advance, digit
// pitch, and accented letters drawn as a base glyph with its mark on top.
#include "text/text_walk.h"

#include "text/glyph_table.h"
#include "text/gradient_font.h"
#include "text/solid_font.h"

namespace {

enum : uint8_t { Space = 32, Digit0 = 48, Digit9 = 57 };

// Marks after which the pen goes back to where the base letter left it. The
// capitals' dots (250) exist in the gradient faces only.
bool IsRestoringCode(WalkModule module, uint8_t c)
{
    if (c == 221 || c == 248 || c == 249) return true;
    return module == WalkModule::Gradient && c == 250;
}

}  // namespace

int16_t WalkText(WalkModule module, const GlyphTable &face, Str255 &text, int16_t x,
              int16_t originRow, int16_t firstColour, int16_t secondColour, int16_t spacing)
{
    const bool gradient = module == WalkModule::Gradient;
    int16_t &savedPenX = gradient ? GradientFont::GlyphCursor.SavedPenX
                                  : SolidFont::GlyphCursor.SavedPenX;
    int16_t textPenX = x;
    int n = text.Length;
    if (n == 0) return textPenX;

    int i = 1;
    for (;;) {
        uint8_t c = text.At(i);
        const Str255 &glyph = LookupGlyph(face, c);
        int16_t basePen = textPenX;
        int16_t right;
        if (gradient) {
            GradientFont::DrawGradientGlyph(glyph, textPenX, originRow, firstColour, secondColour);
            right = GradientFont::GlyphCursor.BoxRight;
        } else {
            SolidFont::DrawSolidGlyph(glyph, textPenX, originRow, firstColour);
            right = static_cast<int16_t>(textPenX + SolidFont::GlyphCursor.BoxRight);
        }

        if (face.DigitPitch > 0 && c >= Digit0 && c <= Digit9) {
            textPenX = static_cast<int16_t>(textPenX + face.DigitPitch + spacing);
        } else {
            textPenX = static_cast<int16_t>(right + 1 + spacing);
        }

        if (const AccentedLetter *accent = FindAccentedLetter(face, c)) {
            savedPenX = textPenX;
            int16_t anchor = accent->Anchor == AccentAnchor::BasePen ? basePen : right;
            textPenX = static_cast<int16_t>(anchor + accent->Offset);
            text.At(i) = accent->Diacritic;
            continue;  // the same slot again, now as the mark
        }
        if (IsRestoringCode(module, c)) {
            textPenX = savedPenX;
            text.At(i) = Space;
        }
        if (i == n) return textPenX;
        ++i;
    }
}
