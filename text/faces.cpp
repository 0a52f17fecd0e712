// The game's five typefaces: each face's glyph strings (drawn from the art in
// text/faces/) together with its top shift, digit pitch and the places of its
// accent marks.
#include "text/glyph_table.h"
#include "text/text.h"

namespace {

constexpr AccentAnchor Pen = AccentAnchor::BasePen;
constexpr AccentAnchor Right = AccentAnchor::BaseRight;

}  // namespace

// clang-format off
// The gradient faces put every mark relative to the base glyph's right column.
// The capitals' dots (250) sit above the capital top row; the lower-case dots
// (249) on the rows just above the lower case.
constexpr GradientFace CaptionFace = {{
    "CaptionFace", GlyphFormat::Gradient, CaptionFaceGlyphs, &CaptionFaceDefault,
    10, 4, 10, 13,
    {
        {129, 249, Right, -7},   // u diaeresis
        {132, 249, Right, -6},   // a diaeresis
        {134, 248, Right, -6},   // a ring
        {137, 249, Right, -7},   // e diaeresis
        {139, 249, Right, -3},   // i diaeresis, on the dotless i
        {142, 250, Right, -7},   // A diaeresis
        {145, 189, Right, -1},   // ae: an e overlapping the a's last column
        {148, 249, Right, -7},   // o diaeresis
        {153, 250, Right, -8},   // O diaeresis
        {154, 250, Right, -8},   // U diaeresis
        {155, 221, Right, -10},  // o slash
        {211, 250, Right, -6},   // E diaeresis
        {216, 250, Right, -3},   // I diaeresis
    },
}};

constexpr GradientFace WordFace = {{
    "WordFace", GlyphFormat::Gradient, WordFaceGlyphs, &WordFaceDefault,
    14, 6, 14, 13,
    {
        {129, 249, Right, -11},
        {132, 249, Right, -9},
        {134, 248, Right, -9},
        {137, 249, Right, -11},
        {139, 249, Right, -5},
        {142, 250, Right, -11},
        {145, 189, Right, -2},
        {148, 249, Right, -11},
        {153, 250, Right, -12},
        {154, 250, Right, -12},
        {155, 221, Right, -14},
        {211, 250, Right, -9},
        {216, 250, Right, -5},
    },
}};

// The solid faces compose lower case only. Their marks are drawn from the base
// glyph's own pen, as wide as the letter; the dotless i's dots and the e of ae
// are shifted by the face's size.
constexpr SolidFace LabelFace = {{
    "LabelFace", GlyphFormat::Solid, LabelFaceGlyphs, &LabelFaceDefault,
    7, 0, 0, 8,
    {
        {129, 249, Pen, 0},
        {132, 249, Pen, 0},
        {134, 248, Pen, 0},
        {137, 249, Pen, 0},
        {139, 249, Pen, -2},
        {145, 189, Right, -2},
        {148, 249, Pen, 0},
        {155, 221, Pen, 0},
    },
}};

constexpr SolidFace TextFace = {{
    "TextFace", GlyphFormat::Solid, TextFaceGlyphs, &TextFaceDefault,
    10, 0, 0, 8,
    {
        {129, 249, Pen, 0},
        {132, 249, Pen, 0},
        {134, 248, Pen, 0},
        {137, 249, Pen, 0},
        {139, 249, Pen, -3},
        {145, 189, Right, -3},
        {148, 249, Pen, 0},
        {155, 221, Pen, 0},
    },
}};

constexpr SolidFace TitleFace = {{
    "TitleFace", GlyphFormat::Solid, TitleFaceGlyphs, &TitleFaceDefault,
    25, 0, 0, 8,
    {
        {129, 249, Pen, 0},
        {132, 249, Pen, 0},
        {134, 248, Pen, 0},
        {137, 249, Pen, 0},
        {139, 249, Pen, -7},
        {145, 189, Right, -9},
        {148, 249, Pen, 0},
        {155, 221, Pen, 0},
    },
}};
// clang-format on

// A face's type says which entry draws it, its Format which rasteriser the
// walk hands its glyphs to: the two must agree.
static_assert(CaptionFace.Format == GlyphFormat::Gradient && WordFace.Format == GlyphFormat::Gradient);
static_assert(LabelFace.Format == GlyphFormat::Solid && TextFace.Format == GlyphFormat::Solid &&
              TitleFace.Format == GlyphFormat::Solid);
