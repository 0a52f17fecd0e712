// GlyphTable: one face of the font engine. Its glyph strings by character
// code, the blank it falls back on, and the few constants the character walk
// needs (top shift, digit pitch, where accent marks go).
#pragma once
#include <cstdint>
#include "platform/str255.h"

// Which rasteriser reads the face's strings: the gradient module (four-letter
// header, runs of 1 to 16, dithered colours) or the solid module (three-letter
// header, runs of 1 to 32, one colour).
enum class GlyphFormat : uint8_t { Gradient, Solid };

// Where an accented letter's mark is drawn, counted from the base glyph just
// drawn: from the pen the base glyph was drawn at, or from its right column.
enum class AccentAnchor : uint8_t { BasePen, BaseRight };

// One letter the walk composes from its base glyph and a mark. The letter's
// own table entry is the base glyph; the mark is the glyph of Diacritic, drawn
// at (anchor + Offset) pixels. 189, the e half of ae, is not a restoring code:
// after it the pen keeps the e glyph's advance.
struct AccentedLetter {
    uint8_t Code;          // the accented letter, code page 850
    uint8_t Diacritic;     // 249, 248, 250, 221 or 189
    AccentAnchor Anchor;
    int16_t Offset;        // pixels, added to the anchor
};

enum : uint8_t { MaxAccentedLetters = 13 };

struct GlyphTable {
    const char *Name;              // "CaptionFace" ...
    GlyphFormat Format;
    const Str255 *const *Glyphs;   // 256 entries by code; nullptr: no entry
    const Str255 *Default;         // header only: a blank
    int16_t DefaultWidth;          // pixels a blank advances before spacing
    int16_t TopShift;              // gradient faces: origin row = y - TopShift
    int16_t DigitPitch;            // gradient faces: advance of digits 0..9; 0 in solid faces
    uint8_t AccentCount;
    AccentedLetter Accents[MaxAccentedLetters];
};

// The two kinds of face, told apart by type, so that a face can be handed only
// to the entry of its own format: DrawGradientText takes a GradientFace
// (CaptionFace, WordFace), DrawSolidText a SolidFace (LabelFace, TextFace,
// TitleFace). Each is its GlyphTable, whose Format says the same (faces.cpp
// checks it when it is compiled); the walk reads the format from the table.
struct GradientFace : GlyphTable {};
struct SolidFace : GlyphTable {};

// The glyph string of `code` in `face`, or the face's default string when the
// code has no entry. Exact code, no case folding. Called once per character
// drawn, and once more for each composed mark.
const Str255 &LookupGlyph(const GlyphTable &face, uint8_t code);
// True when `code` has an entry of its own in `face`.
bool HasGlyph(const GlyphTable &face, uint8_t code);
// The composition rule of `code` in `face`, or nullptr when the walk draws it
// as it is.
const AccentedLetter *FindAccentedLetter(const GlyphTable &face, uint8_t code);

// The faces' glyph entries and blanks, written at build time by glyphenc from
// the art files text/faces/*.glyphs.
extern const Str255 *const CaptionFaceGlyphs[256];
extern const Str255 *const WordFaceGlyphs[256];
extern const Str255 *const LabelFaceGlyphs[256];
extern const Str255 *const TextFaceGlyphs[256];
extern const Str255 *const TitleFaceGlyphs[256];
extern const Str255 CaptionFaceDefault;
extern const Str255 WordFaceDefault;
extern const Str255 LabelFaceDefault;
extern const Str255 TextFaceDefault;
extern const Str255 TitleFaceDefault;
