// The five faces' glyph tables against the typefaces they must be: which codes
// have glyphs, which share one, the blanks, the rows and widths of the letters,
// TitleFace as TextFace enlarged, and the glyph strings every face must carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/graph.h"
#include "hosts/headless/headless.h"
#include "text/glyph_table.h"
#include "text/gradient_font.h"
#include "text/solid_font.h"
#include "text/text.h"

namespace {

// Pairs a glyph table with the name used in failure messages, so a test that loops over AllFaces
// can say which face broke.
struct FaceCase {
    const GlyphTable *Face;
    const char *Name;
};

const FaceCase AllFaces[] = {
    {&CaptionFace, "CaptionFace"}, {&WordFace, "WordFace"}, {&LabelFace, "LabelFace"},
    {&TextFace, "TextFace"},       {&TitleFace, "TitleFace"},
};

// Copies by the stored length rather than up to a terminator, so a zero byte would not cut the
// result short and codes above 127, such as the 128 looked for in TitleFace, come through
// unchanged.
std::string AsText(const Str255 &s) { return std::string(reinterpret_cast<const char *>(s.Chars), s.Length); }

// Codes from a list of single codes and inclusive ranges {first, last}.
std::set<int> Codes(std::initializer_list<std::pair<int, int>> ranges)
{
    std::set<int> codes;
    for (auto [first, last] : ranges) {
        // Both ends belong to the range: {33, 35} adds 33, 34 and 35, while {61, 61} adds the
        // single code 61. The set absorbs overlaps between ranges.
        for (int c = first; c <= last; ++c) codes.insert(c);
    }
    return codes;
}

// The list comes to 102 codes. Changing it also changes WordCodes(), which is derived from it, and
// the DistinctStrings counts expected below.
const std::set<int> CaptionCodes = Codes({{33, 35}, {37, 59}, {61, 61}, {63, 63}, {65, 90}, {92, 92},
                                          {94, 94}, {97, 122}, {129, 129}, {132, 132}, {134, 134},
                                          {137, 137}, {139, 139}, {142, 142}, {145, 145}, {148, 148},
                                          {153, 155}, {179, 179}, {189, 189}, {211, 211}, {216, 216},
                                          {221, 221}, {225, 225}, {248, 250}});
// The three solid faces share this list of 93 codes. It has none of the accented capitals 142,
// 153, 154, 211 and 216, nor the mark 250, which is why later tests treat the solid faces
// separately.
const std::set<int> SolidCodes = Codes({{33, 34}, {36, 37}, {39, 59}, {63, 90}, {97, 122}, {126, 126},
                                        {129, 129}, {132, 132}, {134, 134}, {137, 137}, {139, 139},
                                        {145, 145}, {148, 148}, {155, 155}, {189, 189}, {221, 221},
                                        {225, 225}, {248, 249}});

// CaptionCodes less code 179, so 101 codes. It works on a copy and leaves the shared constant as
// it was.
std::set<int> WordCodes()
{
    std::set<int> codes = CaptionCodes;
    codes.erase(179);
    return codes;
}

// Asks HasGlyph instead of LookupGlyph, because a lookup of a missing code answers with the face's
// blank and would make all 256 codes look present. The counter is an int since a uint8_t could
// never reach 256 to end the loop.
std::set<int> EntriesOf(const GlyphTable &face)
{
    std::set<int> codes;
    for (int c = 0; c < 256; ++c) {
        if (HasGlyph(face, static_cast<uint8_t>(c))) codes.insert(c);
    }
    return codes;
}

std::string Listed(const std::set<int> &codes)
{
    std::string out;
    for (int c : codes) out += std::to_string(c) + " ";
    return out;
}

// Compares the table with the expected codes in both directions, so a failure names the missing
// and the surplus codes, then checks how many different strings the present codes use.
TEST(FaceTables, EachFaceHasGlyphsForExactlyItsCodes)
{
    struct Case {
        const GlyphTable *Face;
        std::set<int> Codes;
        // Codes minus the repeats caused by shared strings. For CaptionFace the sharing groups in
        // the next test save 13 strings, 102 - 13 = 89; for a solid face they save 8, 93 - 8 = 85.
        size_t DistinctStrings;
    };
    const Case cases[] = {
        {&CaptionFace, CaptionCodes, 89}, {&WordFace, WordCodes(), 88}, {&LabelFace, SolidCodes, 85},
        {&TextFace, SolidCodes, 85},      {&TitleFace, SolidCodes, 85},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Face->Name);
        std::set<int> have = EntriesOf(*c.Face);
        std::set<int> missing, extra;
        for (int code : c.Codes) {
            if (!have.count(code)) missing.insert(code);
        }
        for (int code : have) {
            if (!c.Codes.count(code)) extra.insert(code);
        }
        EXPECT_TRUE(missing.empty()) << "no glyph for: " << Listed(missing);
        EXPECT_TRUE(extra.empty()) << "glyphs that should not be there: " << Listed(extra);

        // The set keeps one copy of each string, so codes that share a glyph count once.
        std::set<std::string> strings;
        for (int code : have) strings.insert(AsText(LookupGlyph(*c.Face, static_cast<uint8_t>(code))));
        EXPECT_EQ(strings.size(), c.DistinctStrings);
    }
}

TEST(FaceTables, AccentedLettersShareTheirBaseLettersString)
{
    struct Share {
        std::vector<int> Codes;
        // False for the accented capitals, which the solid faces do not carry. Looking one up
        // there would give the blank, and the comparison with the base letter would fail.
        bool SolidFacesToo;
    };
    const Share shares[] = {
        {{65, 142}, false}, {{69, 211}, false}, {{73, 216}, false}, {{79, 153}, false},
        {{85, 154}, false}, {{97, 132, 134, 145}, true}, {{101, 137, 189}, true},
        {{111, 148, 155}, true}, {{117, 129}, true},
    };
    for (const FaceCase &f : AllFaces) {
        bool solid = f.Face->Format == GlyphFormat::Solid;
        for (const Share &share : shares) {
            if (solid && !share.SolidFacesToo) continue;
            // The plain letter stands first in each group and is the reference for the rest.
            int base = share.Codes[0];
            SCOPED_TRACE(std::string(f.Name) + ", the string of " + std::to_string(base));
            // Must hold before the comparisons mean anything: if the base and its variants were
            // all missing, every lookup would give the same blank and the strings would match.
            // ASSERT ends the test here instead.
            ASSERT_TRUE(HasGlyph(*f.Face, static_cast<uint8_t>(base)));
            for (int code : share.Codes) {
                EXPECT_TRUE(StrEqual(LookupGlyph(*f.Face, static_cast<uint8_t>(code)),
                                     LookupGlyph(*f.Face, static_cast<uint8_t>(base))))
                    << "code " << code;
            }
        }
        // The dotless i is a glyph of its own, never the dotted one.
        EXPECT_FALSE(StrEqual(LookupGlyph(*f.Face, 139), LookupGlyph(*f.Face, 105))) << f.Name;
    }
}

TEST(FaceTables, BlanksAndFaceConstants)
{
    struct Case {
        const GlyphTable *Face;
        const char *Default;
        int16_t Width, TopShift, DigitPitch;
    };
    const Case cases[] = {
        {&CaptionFace, "aaja", 10, 4, 10}, {&WordFace, "aana", 14, 6, 14}, {&LabelFace, "AAG", 7, 0, 0},
        {&TextFace, "AAJ", 10, 0, 0},      {&TitleFace, "APY", 25, 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Face->Name);
        EXPECT_EQ(AsText(*c.Face->Default), c.Default);
        EXPECT_EQ(c.Face->DefaultWidth, c.Width);
        EXPECT_EQ(c.Face->TopShift, c.TopShift);
        EXPECT_EQ(c.Face->DigitPitch, c.DigitPitch);
        // The blank's own right column gives its width.
        int base = c.Face->Format == GlyphFormat::Gradient ? 97 : 65;
        // At counts from 1, so this reads the third character, the right column written as a
        // letter from 'a' in gradient faces and from 'A' in solid ones. "aaja" has 'j', 106 - 97 +
        // 1 = 10; "APY" has 'Y', 89 - 65 + 1 = 25.
        EXPECT_EQ(c.Face->Default->At(3) - base + 1, c.Width);
        // A code without an entry takes the blank.
        EXPECT_TRUE(StrEqual(LookupGlyph(*c.Face, 0), *c.Face->Default));
        EXPECT_TRUE(StrEqual(LookupGlyph(*c.Face, 32), *c.Face->Default));
    }
}

// Width of a glyph as the walk advances by it: right column + 1.
int WidthOf(const GlyphTable &face, uint8_t code)
{
    // A code with no entry yields the width of the blank, so callers that care must check HasGlyph
    // first. Example: CaptionFace's 'A' begins "aek", and 'k' gives 107 - 97 + 1 = 11.
    const Str255 &g = LookupGlyph(face, code);
    return g.At(3) - (face.Format == GlyphFormat::Gradient ? 97 : 65) + 1;
}

// Decodes the second character as the top row, before any TopShift is taken off. CaptionFace's '1'
// has 'i', row 8, which the shift of 4 brings to row 4 on screen; LabelFace's '1' has 'C', row 2,
// with no shift.
int TopOf(const GlyphTable &face, uint8_t code)
{
    const Str255 &g = LookupGlyph(face, code);
    return g.At(2) - (face.Format == GlyphFormat::Gradient ? 97 : 65);
}

TEST(FaceTables, WidthsOfTheTellingLetters)
{
    const char letters[] = "AIMWaim01";
    struct Case {
        const GlyphTable *Face;
        // Same order as the characters of letters, so the two must be changed together.
        int Widths[9];
    };
    const Case cases[] = {
        {&CaptionFace, {11, 4, 13, 15, 10, 3, 14, 9, 7}},  {&WordFace, {15, 6, 21, 21, 15, 4, 21, 14, 10}},
        {&LabelFace, {7, 3, 9, 11, 7, 3, 11, 7, 7}},       {&TextFace, {10, 4, 14, 16, 10, 4, 16, 10, 10}},
        {&TitleFace, {25, 10, 35, 40, 25, 10, 40, 25, 25}},
    };
    for (const Case &c : cases) {
        for (int k = 0; k < 9; ++k) {
            uint8_t code = static_cast<uint8_t>(letters[k]);
            // The width alone would not reveal a missing glyph: TextFace's blank is 10 wide, the
            // same as its 'A'.
            EXPECT_TRUE(HasGlyph(*c.Face, code)) << c.Face->Name << " " << letters[k];
            EXPECT_EQ(WidthOf(*c.Face, code), c.Widths[k]) << c.Face->Name << " " << letters[k];
        }
    }
}

TEST(FaceTables, TitleFaceIsTextFaceTwoAndAHalfTimesOver)
{
    int matching = 0;
    std::string others;
    for (int code : SolidCodes) {
        uint8_t c = static_cast<uint8_t>(code);
        if (!HasGlyph(TextFace, c) || !HasGlyph(TitleFace, c)) continue;
        // Cross-multiplied to stay in whole numbers: 'A' is 10 wide in TextFace and 25 in
        // TitleFace, 2 * 25 = 5 * 10. An odd TextFace value can never match, as 5 times it is odd.
        bool wide = 2 * WidthOf(TitleFace, c) == 5 * WidthOf(TextFace, c);
        bool low = 2 * TopOf(TitleFace, c) == 5 * TopOf(TextFace, c);
        if (wide && low) ++matching;
        else others += std::to_string(code) + " ";
    }
    // The count is exact, so of the 93 solid codes three are expected not to scale evenly, and a
    // change in either direction fails. A code lacking a glyph in either face lowers the count
    // without appearing in the list.
    EXPECT_EQ(matching, 90) << "boxes not 2.5 times TextFace's: " << others;
}

// Compares whole strings, which catches a changed shape that keeps its width and rows and so would
// pass the measuring tests.
TEST(FaceTables, TellingGlyphStrings)
{
    struct Case {
        const GlyphTable *Face;
        int Code;
        const char *Glyph;
    };
    const Case cases[] = {
        {&CaptionFace, 65, "aektd01hb1h0ChChCdcB0BdbB0BdbB0Bd0BcBdBcBdDCcH1bBd0BbBd0B0BdcDdcB"},
        {&CaptionFace, 49, "digtc1bB0DCbBbBbBbBbBbBbBbB"},
        {&CaptionFace, 249, "aeffBbDbB"},
        {&CaptionFace, 250, "aafbBbDbB"},
        {&CaptionFace, 248, "aeffbBc1b1b1b1cB"},
        {&CaptionFace, 139, "bectdhPD"},
        {&CaptionFace, 105, "bectDhPD"},
        {&WordFace, 45, "avoxPPHD1"},
        {&WordFace, 49, "emj~d01dBcCbD0HCcCcCcCcCcCcCcCcCcCcCcCcC"},
        {&WordFace, 249, "agiiCcDBcDBcC"},
        {&LabelFace, 65, "AAGaEaCaFaFaMaFaFaFaFaFaFaFaFaC"},
        {&LabelFace, 49, "BCGcAdBcCbDcCcCcCcCcCcCcCcC"},
        {&LabelFace, 249, "AAGCaFaFaC"},
        {&LabelFace, 45, "AJGG"},
        {&LabelFace, 46, "CLEI"},
        {&LabelFace, 105, "AACIc^"},
        {&TextFace, 97, "AGJbGcHfDfDaWbHbHbHbHbHbNaI"},
        {&TextFace, 45, "AMJT"},
        {&TextFace, 248, "EAHaBaAbBbBbAaB"},
        {&TitleFace, 249, "AAYJeTeTeTeTeTeTeTeTeTeJ"},
        {&TitleFace, 248, "FATaMaEeJeJeJeJeJeJeJeJeEaM"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AsText(LookupGlyph(*c.Face, static_cast<uint8_t>(c.Code))), c.Glyph)
            << c.Face->Name << " code " << c.Code;
    }
    // The TitleFace exclamation mark skips 32 positions with code 128.
    EXPECT_NE(AsText(LookupGlyph(TitleFace, '!')).find(static_cast<char>(128)), std::string::npos);
}

// Rows and columns a face plots for one character, relative to the call's
// (x, y): the character is drawn alone on a fresh screen.
struct Extent {
    // When false nothing was lit and the four offsets are just zeros. Tests must check it, since a
    // Top of 0 is also what a properly drawn capital gives.
    bool Any;
    int Top, Bottom, Left, Right;
};

// Goes through the face's full text call rather than the single-glyph one, so the rows measured
// are those a caller gets, with TopShift already applied.
Extent DrawnExtent(const GlyphTable &face, uint8_t code)
{
    HeadlessReset();
    const int16_t x = 100, y = 100;
    uint8_t bytes[1] = {code};
    // Format decides which derived face type the table is cast to, so it has to agree with the
    // object's real type.
    if (face.Format == GlyphFormat::Gradient)
        DrawGradientText(static_cast<const GradientFace &>(face), MakeStrBytes(bytes, 1), x, y, 15, 15, 0);
    else
        DrawSolidText(static_cast<const SolidFace &>(face), MakeStrBytes(bytes, 1), x, y, 15, 0);
    Extent e = {false, 0, 0, 0, 0};
    // The window covers rows -60 to 99 and columns -40 to 99 around the origin, enough for marks
    // above the line and for TitleFace, whose descenders reach row 59. Pixels outside it would go
    // unnoticed.
    for (int sy = 40; sy < 200; ++sy) {
        for (int sx = 60; sx < 200; ++sx) {
            if (GetPixel(static_cast<int16_t>(sx), static_cast<int16_t>(sy)) == 0) continue;
            int dx = sx - x, dy = sy - y;
            // The first lit pixel seeds all four bounds. Starting from zero instead, a digit whose
            // top is row 4 would be reported as starting at row 0.
            if (!e.Any) e = {true, dy, dy, dx, dx};
            e.Top = std::min(e.Top, dy);
            e.Bottom = std::max(e.Bottom, dy);
            e.Left = std::min(e.Left, dx);
            e.Right = std::max(e.Right, dx);
        }
    }
    return e;
}

TEST(FaceMetrics, LettersDigitsAndMarksStandOnTheirRows)
{
    struct Case {
        const GlyphTable *Face;
        // Rows are inclusive and counted down from the y passed to the text call, so a
        // CapitalBottom of 15 means capitals 16 rows high.
        int CapitalBottom, LowerTop, LowerBottom, Descender, DigitTop, DigitBottom, DotsBottom;
        int CapitalDotsTop, CapitalDotsBottom;  // 250, gradient faces only
    };
    const Case cases[] = {
        {&CaptionFace, 15, 6, 15, 19, 4, 15, 1, -4, -3}, {&WordFace, 23, 9, 23, 29, 6, 23, 2, -6, -4},
        {&LabelFace, 13, 4, 13, 16, 2, 13, 2, 0, 0},     {&TextFace, 19, 6, 19, 23, 4, 19, 3, 0, 0},
        {&TitleFace, 49, 15, 49, 59, 10, 49, 9, 0, 0},
    };
    const std::string xHeight = "acemnorsuvwxz", descending = "gjpqy";
    for (const Case &c : cases) {
        const GlyphTable &face = *c.Face;
        for (char ch = 'A'; ch <= 'Z'; ++ch) {
            Extent e = DrawnExtent(face, static_cast<uint8_t>(ch));
            EXPECT_TRUE(e.Any && e.Top == 0 && e.Bottom == c.CapitalBottom)
                << face.Name << " " << ch << ": rows " << e.Top << " to " << e.Bottom;
        }
        for (char ch = 'a'; ch <= 'z'; ++ch) {
            Extent e = DrawnExtent(face, static_cast<uint8_t>(ch));
            bool descends = descending.find(ch) != std::string::npos;
            int bottom = descends ? c.Descender : c.LowerBottom;
            // The condition groups as (x-height or descending except j) ? exact : loose. In
            // CaptionFace 'g' must start on row 6 exactly, while b, d, f, h, i, j, k, l and t may
            // start anywhere from row 0 down.
            bool topOk = xHeight.find(ch) != std::string::npos || (descends && ch != 'j')
                             ? e.Top == c.LowerTop
                             : e.Top >= 0;
            EXPECT_TRUE(e.Any && topOk && e.Bottom == bottom)
                << face.Name << " " << ch << ": rows " << e.Top << " to " << e.Bottom;
        }
        for (char ch = '0'; ch <= '9'; ++ch) {
            Extent e = DrawnExtent(face, static_cast<uint8_t>(ch));
            EXPECT_TRUE(e.Any && e.Top == c.DigitTop && e.Bottom == c.DigitBottom)
                << face.Name << " " << ch << ": rows " << e.Top << " to " << e.Bottom;
        }
        Extent dots = DrawnExtent(face, 249);
        EXPECT_TRUE(dots.Any && dots.Top == 0 && dots.Bottom == c.DotsBottom)
            << face.Name << " 249: rows " << dots.Top << " to " << dots.Bottom;
        if (face.Format == GlyphFormat::Gradient) {
            // These dots lie above the line because capitals already begin at row 0. CaptionFace's
            // string starts "aafb": top row 0 and bottom row 1, less the shift of 4, give -4 and
            // -3.
            Extent capitalDots = DrawnExtent(face, 250);
            EXPECT_TRUE(capitalDots.Any && capitalDots.Top == c.CapitalDotsTop &&
                        capitalDots.Bottom == c.CapitalDotsBottom)
                << face.Name << " 250: rows " << capitalDots.Top << " to " << capitalDots.Bottom;
        }
    }
}

// Every glyph with an entry draws something, and nothing above the marks'
// rows or below the descenders.
TEST(FaceMetrics, EveryGlyphDrawsWithinTheFacesRows)
{
    struct Case {
        const GlyphTable *Face;
        // Highest is negative for the gradient faces to admit the dots of code 250; Lowest equals
        // the Descender row of the previous test.
        int Highest, Lowest;
    };
    const Case cases[] = {
        {&CaptionFace, -4, 19}, {&WordFace, -6, 29}, {&LabelFace, 0, 16}, {&TextFace, 0, 23}, {&TitleFace, 0, 59},
    };
    for (const Case &f : cases) {
        for (int code = 0; code < 256; ++code) {
            uint8_t c = static_cast<uint8_t>(code);
            // Codes without an entry would draw the blank and fail the demand for a lit pixel.
            // Accented letters are left out because they combine a letter with a mark, whose
            // placement the last test measures.
            if (!HasGlyph(*f.Face, c) || FindAccentedLetter(*f.Face, c) != nullptr) continue;
            Extent e = DrawnExtent(*f.Face, c);
            EXPECT_TRUE(e.Any && e.Top >= f.Highest && e.Bottom <= f.Lowest)
                << f.Face->Name << " code " << code << ": rows " << e.Top << " to " << e.Bottom;
        }
    }
}

// The lit pixels of one glyph string drawn alone with its origin at x on a
// fresh screen, as screen offsets.
std::set<std::pair<int, int>> GlyphPixels(const GlyphTable &face, int code, int16_t x, int16_t y)
{
    // Clears the previous glyph too; without it the mark's set would also contain the base letter
    // drawn just before.
    HeadlessReset();
    const Str255 &glyph = LookupGlyph(face, static_cast<uint8_t>(code));
    if (face.Format == GlyphFormat::Gradient) {
        // The single-glyph call is given the shifted row here, so that both formats place a glyph
        // relative to the same y.
        GradientFont::DrawGradientGlyph(glyph, x, static_cast<int16_t>(y - face.TopShift), 15, 15);
    } else {
        SolidFont::DrawSolidGlyph(glyph, x, y, 15);
    }
    std::set<std::pair<int, int>> lit;
    for (int16_t sy = 0; sy < ScreenHeight; ++sy) {
        for (int16_t sx = 0; sx < ScreenWidth; ++sx) {
            if (GetPixel(sx, sy)) lit.insert({sx, sy});
        }
    }
    return lit;
}

// Dots and rings sit clear of the letter they go on: not one pixel of the
// mark falls on the base glyph. (The stroke of o slash crosses its o, and the
// e of ae overlaps the a, by design.)
TEST(FaceMetrics, MarksSitClearOfTheirBaseLetters)
{
    for (const FaceCase &f : AllFaces) {
        const GlyphTable &face = *f.Face;
        for (int k = 0; k < face.AccentCount; ++k) {
            const AccentedLetter &a = face.Accents[k];
            // 221 is the stroke and 189 the e, which shares its string with code 101; both are
            // meant to touch their base letter.
            if (a.Diacritic == 221 || a.Diacritic == 189) continue;
            const int16_t x = 200, y = 100;
            int right = x + WidthOf(face, static_cast<uint8_t>(a.Code)) - 1;
            // The anchor is either the pen position or the letter's right column, and Offset is
            // added to it. With x = 200 and a base 10 wide, the right column is 209.
            int markX = (a.Anchor == AccentAnchor::BasePen ? x : right) + a.Offset;
            std::set<std::pair<int, int>> base = GlyphPixels(face, a.Code, x, y);
            std::set<std::pair<int, int>> mark = GlyphPixels(face, a.Diacritic, static_cast<int16_t>(markX), y);
            int clashes = 0;
            for (const auto &p : mark) clashes += static_cast<int>(base.count(p));
            EXPECT_EQ(clashes, 0) << f.Name << " code " << a.Code << ": the mark covers the letter";
            // ... and sits above it, with at least one blank row between.
            int markBottom = -1000, baseTop = 1000;
            // Rows grow downward, so the mark's lowest row is its largest y and the letter's top
            // is its smallest.
            for (const auto &p : mark) markBottom = std::max(markBottom, p.second);
            for (const auto &p : base) baseTop = std::min(baseTop, p.second);
            // The extra 1 enforces the blank row: a mark ending on row 98 passes with a letter
            // starting on row 100, but one ending on row 99 fails.
            EXPECT_LT(markBottom + 1, baseTop) << f.Name << " code " << a.Code;
        }
    }
}

}  // namespace
