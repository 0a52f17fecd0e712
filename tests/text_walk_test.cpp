// The character walk: where each glyph of a text is drawn and where the pen
// ends, digits on the gradient faces' pitch, accented letters composed from a
// base glyph and a mark, the saved pen of each module, and texts that are
// empty, full or off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "hosts/headless/headless.h"
#include "text/glyph_table.h"
#include "text/gradient_font.h"
#include "text/solid_font.h"
#include "text/text.h"
#include "text/text_walk.h"

namespace {

using Screen = std::vector<uint8_t>;

Screen Snapshot()
{
    return Screen(&Framebuffer[0][0], &Framebuffer[0][0] + sizeof Framebuffer);
}

const GlyphTable *const AllFaces[] = {&CaptionFace, &WordFace, &LabelFace, &TextFace, &TitleFace};

bool Gradient(const GlyphTable &face) { return face.Format == GlyphFormat::Gradient; }

Str255 Bytes(std::initializer_list<int> codes)
{
    Str255 s;
    s.Length = 0;
    for (int c : codes) StrAppend(s, static_cast<uint8_t>(c));
    return s;
}

// Draws `text` through the public entry of the face's format in colour 15.
void Draw(const GlyphTable &face, const Str255 &text, int16_t x, int16_t y, int16_t spacing)
{
    if (Gradient(face)) DrawGradientText(static_cast<const GradientFace &>(face), text, x, y, 15, 15, spacing);
    else DrawSolidText(static_cast<const SolidFace &>(face), text, x, y, 15, spacing);
}

// Where the walk leaves the pen after `text`; the glyphs are drawn too.
int16_t PenAfter(const GlyphTable &face, Str255 text, int16_t x, int16_t y, int16_t spacing)
{
    return WalkText(face, text, x, static_cast<int16_t>(y - face.TopShift), 15, 15, spacing);
}

// One glyph of the face drawn alone with its origin at x, the call's y.
void DrawGlyphAt(const GlyphTable &face, int code, int16_t x, int16_t y)
{
    const Str255 &glyph = LookupGlyph(face, static_cast<uint8_t>(code));
    if (Gradient(face)) GradientFont::DrawGradientGlyph(glyph, x, static_cast<int16_t>(y - face.TopShift), 15, 15);
    else SolidFont::DrawSolidGlyph(glyph, x, y, 15);
}

int WidthOf(const GlyphTable &face, int code)
{
    return LookupGlyph(face, static_cast<uint8_t>(code)).At(3) - (Gradient(face) ? 97 : 65) + 1;
}

struct Placed {
    int Code;
    int X;  // glyph origin
};

struct LayoutCase {
    const char *What;
    const GlyphTable *Face;
    Str255 Text;
    int16_t X, Y, Spacing;
    int PenEnd;
    std::vector<Placed> Glyphs;  // what the screen must show, and nothing else
};

void CheckLayout(const LayoutCase &c)
{
    SCOPED_TRACE(c.What);
    HeadlessReset();
    Draw(*c.Face, c.Text, c.X, c.Y, c.Spacing);
    Screen drawn = Snapshot();

    HeadlessReset();
    for (const Placed &p : c.Glyphs) DrawGlyphAt(*c.Face, p.Code, static_cast<int16_t>(p.X), c.Y);
    EXPECT_TRUE(drawn == Snapshot()) << "the text is not drawn as its glyphs at their places";

    EXPECT_EQ(PenAfter(*c.Face, c.Text, c.X, c.Y, c.Spacing), c.PenEnd);
}

TEST(TextWalk, WorkedExamples)
{
    const int wordA = WidthOf(WordFace, 'A');
    const LayoutCase cases[] = {
        // The a covers 100..109; the dots go on at 103; the pen ends as for a plain a.
        {"CaptionFace a diaeresis", &CaptionFace, Bytes({132}), 100, 60, 1, 111, {{97, 100}, {249, 103}}},
        // The e overlaps the a's last column and keeps its own advance.
        {"CaptionFace ae", &CaptionFace, Bytes({145}), 100, 60, 1, 119, {{97, 100}, {101, 108}}},
        {"WordFace 12", &WordFace, MakeStr("12"), 0, 60, 4, 36, {{49, 0}, {50, 18}}},
        {"TextFace 12", &TextFace, MakeStr("12"), 0, 60, 2, 24, {{49, 0}, {50, 12}}},
        {"CaptionFace 1 on the digit pitch", &CaptionFace, MakeStr("1"), 20, 60, 3, 33, {{49, 20}}},
        {"TextFace A diaeresis: no such letter", &TextFace, Bytes({142}), 30, 60, 2, 42, {}},
        {"LabelFace A diaeresis: no such letter", &LabelFace, Bytes({142}), 30, 60, 1, 38, {}},
        {"WordFace A diaeresis", &WordFace, Bytes({142}), 0, 60, 4, wordA + 4, {{65, 0}, {250, wordA - 1 - 11}}},
        {"CaptionFace dollar: a blank", &CaptionFace, MakeStr("$"), 50, 60, 1, 61, {}},
        {"TextFace number sign: a blank", &TextFace, MakeStr("#"), 50, 60, 1, 61, {}},
    };
    for (const LayoutCase &c : cases) CheckLayout(c);
}

TEST(TextWalk, ASpaceAdvancesByTheFacesBlank)
{
    struct Case {
        const GlyphTable *Face;
        int Width;
    };
    for (Case f : {Case{&CaptionFace, 10}, Case{&WordFace, 14}, Case{&LabelFace, 7}, Case{&TextFace, 10},
                   Case{&TitleFace, 25}}) {
        LayoutCase c = {f.Face->Name, f.Face, MakeStr(" "), 40, 80, 3, 40 + f.Width + 3, {}};
        CheckLayout(c);
        // Two words: the second starts one blank after the first's advance.
        int w = WidthOf(*f.Face, 'o');
        LayoutCase words = {f.Face->Name, f.Face, MakeStr("o o"), 40, 80, 3, 40 + 2 * (w + 3) + f.Width + 3,
                            {{'o', 40}, {'o', 40 + w + 3 + f.Width + 3}}};
        CheckLayout(words);
    }
}

// Every accented letter of every face: its base glyph at the pen, its mark at
// the place the face gives, and the pen where the base glyph left it (for ae,
// where the e left it).
TEST(TextWalk, AccentedLettersAreComposedFromBaseAndMark)
{
    struct Base {
        int Code, Base;
    };
    const Base bases[] = {{129, 117}, {132, 97}, {134, 97}, {137, 101}, {139, 139}, {142, 65}, {145, 97},
                          {148, 111}, {153, 79}, {154, 85}, {155, 111}, {211, 69}, {216, 73}};
    for (const GlyphTable *face : AllFaces) {
        for (int k = 0; k < face->AccentCount; ++k) {
            const AccentedLetter &a = face->Accents[k];
            int base = 0;
            for (const Base &b : bases) {
                if (b.Code == a.Code) base = b.Base;
            }
            const int16_t x = 200, spacing = 2;
            int right = x + WidthOf(*face, base) - 1;
            int markX = (a.Anchor == AccentAnchor::BasePen ? x : right) + a.Offset;
            int pen = a.Diacritic == 189 ? markX + WidthOf(*face, 101) + spacing : right + 1 + spacing;
            std::string what = std::string(face->Name) + " code " + std::to_string(a.Code);
            LayoutCase c = {what.c_str(), face, Bytes({a.Code}), x, 100, spacing, pen,
                            {{base, x}, {a.Diacritic, markX}}};
            CheckLayout(c);
        }
    }
}

TEST(TextWalk, TheFacesPlaceTheirMarksWhereTheyAreGiven)
{
    struct Case {
        const GlyphTable *Face;
        int Code;
        AccentAnchor Anchor;
        int Offset, Diacritic;
    };
    const Case cases[] = {
        {&CaptionFace, 129, AccentAnchor::BaseRight, -7, 249}, {&CaptionFace, 132, AccentAnchor::BaseRight, -6, 249},
        {&CaptionFace, 134, AccentAnchor::BaseRight, -6, 248}, {&CaptionFace, 137, AccentAnchor::BaseRight, -7, 249},
        {&CaptionFace, 139, AccentAnchor::BaseRight, -3, 249}, {&CaptionFace, 142, AccentAnchor::BaseRight, -7, 250},
        {&CaptionFace, 145, AccentAnchor::BaseRight, -1, 189}, {&CaptionFace, 148, AccentAnchor::BaseRight, -7, 249},
        {&CaptionFace, 153, AccentAnchor::BaseRight, -8, 250}, {&CaptionFace, 154, AccentAnchor::BaseRight, -8, 250},
        {&CaptionFace, 155, AccentAnchor::BaseRight, -10, 221}, {&CaptionFace, 211, AccentAnchor::BaseRight, -6, 250},
        {&CaptionFace, 216, AccentAnchor::BaseRight, -3, 250},
        {&WordFace, 129, AccentAnchor::BaseRight, -11, 249}, {&WordFace, 132, AccentAnchor::BaseRight, -9, 249},
        {&WordFace, 134, AccentAnchor::BaseRight, -9, 248}, {&WordFace, 137, AccentAnchor::BaseRight, -11, 249},
        {&WordFace, 139, AccentAnchor::BaseRight, -5, 249}, {&WordFace, 142, AccentAnchor::BaseRight, -11, 250},
        {&WordFace, 145, AccentAnchor::BaseRight, -2, 189}, {&WordFace, 148, AccentAnchor::BaseRight, -11, 249},
        {&WordFace, 153, AccentAnchor::BaseRight, -12, 250}, {&WordFace, 154, AccentAnchor::BaseRight, -12, 250},
        {&WordFace, 155, AccentAnchor::BaseRight, -14, 221}, {&WordFace, 211, AccentAnchor::BaseRight, -9, 250},
        {&WordFace, 216, AccentAnchor::BaseRight, -5, 250},
        {&LabelFace, 139, AccentAnchor::BasePen, -2, 249}, {&LabelFace, 145, AccentAnchor::BaseRight, -2, 189},
        {&TextFace, 139, AccentAnchor::BasePen, -3, 249}, {&TextFace, 145, AccentAnchor::BaseRight, -3, 189},
        {&TitleFace, 139, AccentAnchor::BasePen, -7, 249}, {&TitleFace, 145, AccentAnchor::BaseRight, -9, 189},
    };
    for (const Case &c : cases) {
        const AccentedLetter *a = FindAccentedLetter(*c.Face, static_cast<uint8_t>(c.Code));
        ASSERT_NE(a, nullptr) << c.Face->Name << " " << c.Code;
        EXPECT_EQ(a->Anchor, c.Anchor) << c.Face->Name << " " << c.Code;
        EXPECT_EQ(a->Offset, c.Offset) << c.Face->Name << " " << c.Code;
        EXPECT_EQ(a->Diacritic, c.Diacritic) << c.Face->Name << " " << c.Code;
    }
    // The solid faces' other marks sit on the base glyph's pen; they compose
    // no capitals.
    for (const GlyphTable *face : {&LabelFace, &TextFace, &TitleFace}) {
        EXPECT_EQ(face->AccentCount, 8) << face->Name;
        for (int code : {129, 132, 134, 137, 148, 155}) {
            const AccentedLetter *a = FindAccentedLetter(*face, static_cast<uint8_t>(code));
            ASSERT_NE(a, nullptr) << face->Name << " " << code;
            EXPECT_EQ(a->Anchor, AccentAnchor::BasePen);
            EXPECT_EQ(a->Offset, 0);
        }
        for (int code : {142, 153, 154, 211, 216}) EXPECT_EQ(FindAccentedLetter(*face, static_cast<uint8_t>(code)), nullptr);
    }
}

TEST(TextWalk, AnAccentedLetterInTheLastSlotIsCompleted)
{
    // "Mü": the u's dots are the very last thing drawn.
    const int m = WidthOf(LabelFace, 'M');
    const int u = WidthOf(LabelFace, 'u');
    LayoutCase c = {"LabelFace Mu diaeresis", &LabelFace, Bytes({'M', 129}), 10, 30, 2, 10 + m + 2 + u + 2,
                    {{'M', 10}, {'u', 10 + m + 2}, {249, 10 + m + 2}}};
    CheckLayout(c);

    const int a = WidthOf(CaptionFace, 'A'), r = WidthOf(CaptionFace, 'r');
    LayoutCase ae = {"CaptionFace Aer ae", &CaptionFace, Bytes({'A', 'r', 145}), 10, 30, 1, 0, {}};
    int aeX = 10 + a + 1 + r + 1;
    int eX = aeX + WidthOf(CaptionFace, 'a') - 1 - 1;
    ae.PenEnd = eX + WidthOf(CaptionFace, 'e') + 1;
    ae.Glyphs = {{'A', 10}, {'r', 10 + a + 1}, {'a', aeX}, {'e', eX}};
    CheckLayout(ae);
}

TEST(TextWalk, TheCallersTextIsNeverChanged)
{
    const Str255 mueller = Bytes({'M', 129, 'l', 'l', 'e', 'r', 145, 155, 248});
    Str255 text = mueller;
    HeadlessReset();
    DrawGradientText(CaptionFace, text, 10, 10, 4, 1, 1);
    DrawSolidText(TextFace, text, 10, 100, 4, 2);
    EXPECT_TRUE(StrEqual(text, mueller));
}

// A restoring code in the text itself draws its glyph at the pen, then puts
// the pen back where the module's last accented letter saved it, in whatever
// call that was. The gradient and the solid module each keep their own.
TEST(TextWalk, ARestoringCodeTakesTheModulesSavedPen)
{
    GradientFont::GlyphCursor.SavedPenX = 0;  // no accented letter yet this run
    const int a = WidthOf(CaptionFace, 'A');
    LayoutCase fresh = {"ring, then A, before any accented letter", &CaptionFace, Bytes({248, 'A'}), 300, 40, 1,
                        a + 1, {{248, 300}, {'A', 0}}};
    CheckLayout(fresh);

    HeadlessReset();
    PenAfter(TextFace, Bytes({132}), 50, 100, 2);       // solid module saves 62
    PenAfter(CaptionFace, Bytes({132}), 100, 40, 1);    // gradient module saves 111
    EXPECT_EQ(GradientFont::GlyphCursor.SavedPenX, 111);
    EXPECT_EQ(SolidFont::GlyphCursor.SavedPenX, 62);

    for (int code : {221, 248, 249, 250}) {
        LayoutCase c = {"gradient restoring code", &CaptionFace, Bytes({code}), 400, 40, 1, 111, {{code, 400}}};
        CheckLayout(c);
    }
    for (int code : {221, 248, 249}) {
        LayoutCase c = {"solid restoring code", &TextFace, Bytes({code}), 400, 200, 1, 62, {{code, 400}}};
        CheckLayout(c);
    }
    // 250 has no glyph in the solid faces and restores nothing there; 189 is
    // an e and restores nothing anywhere.
    LayoutCase blank = {"solid 250", &TextFace, Bytes({250}), 400, 200, 1, 411, {}};
    CheckLayout(blank);
    const int e = WidthOf(CaptionFace, 'e');
    LayoutCase half = {"189 alone", &CaptionFace, Bytes({189}), 400, 40, 1, 400 + e + 1, {{'e', 400}}};
    CheckLayout(half);
}

TEST(TextWalk, AnEmptyTextDrawsNothingAndKeepsTheCursors)
{
    HeadlessReset();
    PenAfter(CaptionFace, Bytes({132}), 100, 40, 1);
    PenAfter(LabelFace, Bytes({148}), 20, 200, 1);
    HeadlessReset();
    GradientFont::GradientCursor gradient = GradientFont::GlyphCursor;
    SolidFont::SolidCursor solid = SolidFont::GlyphCursor;
    for (const GlyphTable *face : AllFaces) {
        Draw(*face, MakeStr(""), 10, 10, 1);
    }
    EXPECT_EQ(std::memcmp(&gradient, &GradientFont::GlyphCursor, sizeof gradient), 0);
    EXPECT_EQ(std::memcmp(&solid, &SolidFont::GlyphCursor, sizeof solid), 0);
    Screen blank = Snapshot();
    EXPECT_EQ(std::count(blank.begin(), blank.end(), 0), static_cast<long>(blank.size()));
}

// ---- Texts the callers never pass: bad codes, full strings, odd colours,
// places off the screen. Nothing may fault, and whatever lands on the screen
// must be where the text would be.

const GlyphTable *const Faces[] = {&CaptionFace, &WordFace, &LabelFace, &TextFace, &TitleFace};

TEST(TextWalkBadInput, EveryCodeInEveryFace)
{
    for (const GlyphTable *face : Faces) {
        for (int code = 0; code < 256; ++code) {
            HeadlessReset();
            const int16_t x = 300, y = 200;
            PenAfter(*face, Bytes({code}), x, y, 0);
            // Everything lands within the widest letter and its marks.
            for (int sy = 0; sy < ScreenHeight; ++sy) {
                for (int sx = 0; sx < ScreenWidth; ++sx) {
                    if (Framebuffer[sy][sx] == 0) continue;
                    ASSERT_TRUE(sx >= x - 14 && sx < x + 80 && sy >= y - 6 && sy <= y + 59)
                        << face->Name << " code " << code << " plots (" << sx << ", " << sy << ")";
                }
            }
        }
        // All 256 codes in two texts, drawn in one go.
        HeadlessReset();
        Str255 low, high;
        low.Length = high.Length = 128;
        for (int k = 0; k < 128; ++k) {
            low.Chars[k] = static_cast<uint8_t>(k);
            high.Chars[k] = static_cast<uint8_t>(128 + k);
        }
        Draw(*face, low, 0, 100, 1);
        Draw(*face, high, -2000, 300, 1);
    }
}

// The screen of a text drawn at (x, y) must equal, wherever it lands on the
// screen, the same text drawn at a reference place. When the reference shows
// the whole text, everything else must stay black; otherwise only what the
// reference shows is compared.
void CheckShifted(const GlyphTable &face, const Str255 &text, int16_t x, int16_t y, int16_t refX, int16_t refY,
                  bool wholeReference = true)
{
    HeadlessReset();
    Draw(face, text, refX, refY, 1);
    Screen reference = Snapshot();
    HeadlessReset();
    Draw(face, text, x, y, 1);
    for (int sy = 0; sy < ScreenHeight; ++sy) {
        for (int sx = 0; sx < ScreenWidth; ++sx) {
            int rx = sx - x + refX, ry = sy - y + refY;
            bool shown = rx >= 0 && ry >= 0 && rx < ScreenWidth && ry < ScreenHeight;
            if (!shown && !wholeReference) continue;
            uint8_t expected = rx >= 0 && ry >= 0 && rx < ScreenWidth && ry < ScreenHeight
                                   ? reference[static_cast<size_t>(ry) * ScreenWidth + rx]
                                   : 0;
            ASSERT_EQ(Framebuffer[sy][sx], expected) << face.Name << " at (" << x << ", " << y << "), pixel ("
                                                     << sx << ", " << sy << ")";
        }
    }
}

TEST(TextWalkBadInput, TextsPartlyOrWhollyOffTheScreen)
{
    const Str255 word = MakeStr("Kalundo");
    for (const GlyphTable *face : Faces) {
        CheckShifted(*face, word, -37, -20, 200, 200);     // off the top-left corner
        CheckShifted(*face, word, 600, 450, 200, 200);     // off the bottom-right corner
        CheckShifted(*face, word, -32768, 200, 200, 200);  // wholly to the left
        CheckShifted(*face, word, 32700, 200, 200, 200);   // the pen wraps past 32767
        CheckShifted(*face, word, 10, -32000, 200, 200);
        CheckShifted(*face, word, 10, 32700, 200, 200);
    }
}

TEST(TextWalkBadInput, FullLengthTexts)
{
    Str255 wide, accents;
    wide.Length = accents.Length = 255;
    std::memset(wide.Chars, 'W', 255);
    const uint8_t composed[] = {129, 132, 134, 137, 139, 142, 145, 148, 153, 154, 155, 211, 216};
    for (int k = 0; k < 255; ++k) accents.Chars[k] = composed[k % 13];
    for (const GlyphTable *face : Faces) {
        HeadlessReset();
        int16_t pen = PenAfter(*face, wide, 0, 100, 0);
        EXPECT_EQ(pen, static_cast<int16_t>(255 * WidthOf(*face, 'W'))) << face->Name;
        CheckShifted(*face, accents, -320, 100, 0, 100, false);
    }
}

TEST(TextWalkBadInput, ColoursOutsideThePalette)
{
    // The solid faces hand any colour to the device, which keeps its low four
    // bits; the gradient faces dither any first colour 0..255.
    struct Case {
        int16_t Colour;
        uint16_t Shown;
    };
    for (Case c : {Case{16, 0}, Case{20, 4}, Case{-1, 15}, Case{-32768, 0}, Case{255, 15}}) {
        HeadlessReset();
        DrawSolidText(LabelFace, MakeStr("-"), 50, 50, c.Colour, 0);
        EXPECT_EQ(GetPixel(53, 59), c.Shown) << "LabelFace colour " << c.Colour;
        HeadlessReset();
        DrawGradientText(WordFace, MakeStr("-"), 50, 50, c.Colour, c.Colour, 0);
        uint16_t expected = c.Colour >= 0 ? c.Shown : 0;  // no mode below 0: nothing plotted
        EXPECT_EQ(GetPixel(55, 50 - 6 + 22), expected) << "WordFace colour " << c.Colour;
    }
}

}  // namespace
