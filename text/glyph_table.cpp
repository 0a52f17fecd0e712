// Glyph lookup in a face's table, by exact character code.
#include "text/glyph_table.h"

// Glyph entries are indexed directly, as a uint8_t code cannot pass their 256 slots, while accent
// rules are scanned in order.
const Str255 &LookupGlyph(const GlyphTable &face, uint8_t code)
{
    const Str255 *glyph = face.Glyphs[code];
    return glyph != nullptr ? *glyph : *face.Default;
}

bool HasGlyph(const GlyphTable &face, uint8_t code)
{
    return face.Glyphs[code] != nullptr;
}

const AccentedLetter *FindAccentedLetter(const GlyphTable &face, uint8_t code)
{
    // LabelFace fills 8 of the 13 slots; without this bound, code 0 would match a zeroed one.
    for (uint8_t k = 0; k < face.AccentCount; ++k) {
        if (face.Accents[k].Code == code) return &face.Accents[k];
    }
    return nullptr;
}
