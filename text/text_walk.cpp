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
bool IsRestoringCode(GlyphFormat format, uint8_t c)
{
    if (c == 221 || c == 248 || c == 249) return true;
    return format == GlyphFormat::Gradient && c == 250;
}

}  // namespace

int16_t WalkText(const GlyphTable &face, Str255 &text, int16_t x, int16_t originRow,
                 int16_t firstColour, int16_t secondColour, int16_t spacing)
{
    const bool gradient = face.Format == GlyphFormat::Gradient;
    // The module's saved pen, kept from call to call.
    int16_t &SavedPenX = gradient ? GradientFont::GlyphCursor.SavedPenX
                                  : SolidFont::GlyphCursor.SavedPenX;
    int16_t TextPenX = x;
    int n = text.Length;
    if (n == 0) return TextPenX;

    int i = 1;
    for (;;) {
        uint8_t c = text.At(i);
        const Str255 &glyph = LookupGlyph(face, c);
        int16_t basePen = TextPenX;
        int16_t right;
        if (gradient) {
            GradientFont::DrawGradientGlyph(glyph, TextPenX, originRow, firstColour, secondColour);
            right = GradientFont::GlyphCursor.BoxRight;
        } else {
            SolidFont::DrawSolidGlyph(glyph, TextPenX, originRow, firstColour);
            right = static_cast<int16_t>(TextPenX + SolidFont::GlyphCursor.BoxRight);
        }

        if (face.DigitPitch > 0 && c >= Digit0 && c <= Digit9) {
            TextPenX = static_cast<int16_t>(TextPenX + face.DigitPitch + spacing);
        } else {
            TextPenX = static_cast<int16_t>(right + 1 + spacing);
        }

        if (const AccentedLetter *accent = FindAccentedLetter(face, c)) {
            SavedPenX = TextPenX;
            int16_t anchor = accent->Anchor == AccentAnchor::BasePen ? basePen : right;
            TextPenX = static_cast<int16_t>(anchor + accent->Offset);
            text.At(i) = accent->Diacritic;
            continue;  // the same slot again, now as the mark
        }
        if (IsRestoringCode(face.Format, c)) {
            TextPenX = SavedPenX;
            text.At(i) = Space;
        }
        if (i == n) return TextPenX;
        ++i;
    }
}
