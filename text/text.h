// The font engine's entry points: texts drawn pixel by pixel in the game's five
// glyph faces. Positions are pixels relative to the current viewport. Defined
// in text.cpp, above the character walk (text_walk.h), which has each glyph
// drawn by its face's rasteriser (gradient_font.h, solid_font.h).
#pragma once
#include <cstdint>
#include "platform/str255.h"

// One face's glyph strings and constants, of either format (text/glyph_table.h).
struct GradientFace;
struct SolidFace;

// The two gradient faces, drawn with DrawGradientText.
extern const GradientFace CaptionFace;  // the "Fin" caption of the end key
extern const GradientFace WordFace;     // the masked and the revealed word
// The three solid faces, drawn with DrawSolidText.
extern const SolidFace LabelFace;       // the "Marca" label
extern const SolidFace TextFace;        // key labels, "Letras", score, tried letters
extern const SolidFace TitleFace;       // the title, on the board and the title screen

// Draws `text` in a gradient face (CaptionFace or WordFace); called for the end
// key's caption and the word area. x is the first character's glyph origin, y
// the top row of the face's capitals (accented capitals' dots go above it);
// each character is followed by `spacing` extra pixels. Digits step by the
// face's digit pitch. firstColour 0..255 dithers from it to secondColour down
// each glyph, one Random draw per plotted pixel (equal colours give solid
// text); 256..261 are the relative modes; anything else plots nothing but
// still lays the text out. The caller's text is never changed; an empty text
// draws nothing and leaves every state as it was.
void DrawGradientText(const GradientFace &face, Str255 text, int16_t x, int16_t y,
                      int16_t firstColour, int16_t secondColour, int16_t spacing);
// Draws `text` in a solid face (LabelFace, TextFace or TitleFace) in one
// colour, handed to the device as it is; called for the labels, the keys, the
// score, the tried letters and the title. x, y and spacing as above; every
// character, digits too, advances by its own glyph's width.
void DrawSolidText(const SolidFace &face, Str255 text, int16_t x, int16_t y,
                   int16_t colour, int16_t spacing);

// The right column of the box of the last glyph of `text` (of its mark, for
// an accented letter) laid out from pen x with `spacing`, exactly as
// DrawGradientText or DrawSolidText lays it out, in pixels relative to the
// viewport; x - 1 for an empty text. Draws nothing, needs no open device and
// leaves the font modules' state as it was. Called by kalundo-lists for what
// the word area and the tried letters' line can show.
int16_t GradientTextRight(const GradientFace &face, Str255 text, int16_t x, int16_t spacing);
int16_t SolidTextRight(const SolidFace &face, Str255 text, int16_t x, int16_t spacing);
