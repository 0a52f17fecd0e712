// The font engine's entries, above the character walk: a text in a gradient
// face or in a solid face, laid out from its glyph origin row, drawn or only measured.
#include "text/text.h"

#include <memory>
#include "text/glyph_table.h"
#include "text/gradient_font.h"
#include "text/solid_font.h"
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

namespace {

// A face's layout without its ink: the same table with every glyph cut to
// its header, so each glyph keeps its box (and the walk its advance) and
// plots nothing. Made once per face, when it is first measured; there are
// five faces.
struct LayoutFace {
    const GlyphTable *Of;
    GlyphTable Table;
    Str255 Headers[256];
    const Str255 *Pointers[256];
    Str255 Default;
};

// Allocated when first needed: the game itself never measures.
enum : int { FaceCount = 5 };
std::unique_ptr<LayoutFace> Layouts[FaceCount];

const GlyphTable &LayoutOf(const GlyphTable &face)
{
    int slot = 0;
    while (slot < FaceCount - 1 && Layouts[slot] && Layouts[slot]->Of != &face) ++slot;
    if (Layouts[slot] && Layouts[slot]->Of == &face) return Layouts[slot]->Table;
    // A sixth face would take the place of the last one made.
    if (!Layouts[slot]) Layouts[slot] = std::make_unique<LayoutFace>();
    LayoutFace &layout = *Layouts[slot];
    uint8_t header = face.Format == GlyphFormat::Gradient ? uint8_t(GradientFont::HeaderLength)
                                                          : uint8_t(SolidFont::HeaderLength);
    layout.Of = &face;
    layout.Table = face;
    for (int code = 0; code < 256; ++code) {
        layout.Pointers[code] = nullptr;
        if (!face.Glyphs[code]) continue;
        layout.Headers[code] = *face.Glyphs[code];
        if (layout.Headers[code].Length > header) layout.Headers[code].Length = header;
        layout.Pointers[code] = &layout.Headers[code];
    }
    layout.Default = *face.Default;
    if (layout.Default.Length > header) layout.Default.Length = header;
    layout.Table.Glyphs = layout.Pointers;
    layout.Table.Default = &layout.Default;
    return layout.Table;
}

int16_t TextRight(const GlyphTable &face, Str255 text, int16_t x, int16_t spacing)
{
    if (text.Length == 0) return static_cast<int16_t>(x - 1);
    const GradientFont::GradientCursor gradient = GradientFont::GlyphCursor;
    const SolidFont::SolidCursor solid = SolidFont::GlyphCursor;
    const GlyphTable &layout = LayoutOf(face);
    // The text but its last character, then the last alone from where it
    // left the pen: the last glyph's box is then the cursor's.
    Str255 last = text;
    last.At(1) = text.At(text.Length);
    last.Length = 1;
    text.Length = static_cast<uint8_t>(text.Length - 1);
    int16_t pen = WalkText(layout, text, x, 0, 0, 0, spacing);
    WalkText(layout, last, pen, 0, 0, 0, spacing);
    int16_t right = face.Format == GlyphFormat::Gradient
                        ? GradientFont::GlyphCursor.BoxRight
                        : static_cast<int16_t>(pen + SolidFont::GlyphCursor.BoxRight);
    GradientFont::GlyphCursor = gradient;
    SolidFont::GlyphCursor = solid;
    return right;
}

}  // namespace

int16_t GradientTextRight(const GradientFace &face, Str255 text, int16_t x, int16_t spacing)
{
    return TextRight(face, text, x, spacing);
}

int16_t SolidTextRight(const SolidFace &face, Str255 text, int16_t x, int16_t spacing)
{
    return TextRight(face, text, x, spacing);
}
