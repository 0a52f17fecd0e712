// The two glyph rasterisers on their own: glyph strings decoded to pixels,
// boxes left in the cursors, the dither's odds row by row, the relative colour
// modes at their bounds and the random draws the gradient module takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graph.h"
#include "hosts/headless/headless.h"
#include "platform/random.h"
#include "text/gradient_font.h"
#include "text/solid_font.h"
#include "text/text.h"

namespace {

Str255 Glyph(const std::string &s) { return MakeStrBytes(reinterpret_cast<const uint8_t *>(s.data()), s.size()); }

// The screen rectangle (x, y) to (x + width - 1, y + height - 1) as art rows,
// '#' for any colour but 0.
std::vector<std::string> ScreenRows(int x, int y, int width, int height)
{
    std::vector<std::string> rows;
    for (int r = 0; r < height; ++r) {
        std::string row;
        for (int c = 0; c < width; ++c) {
            row.push_back(GetPixel(static_cast<int16_t>(x + c), static_cast<int16_t>(y + r)) ? '#' : '.');
        }
        rows.push_back(row);
    }
    return rows;
}

int LitPixels()
{
    int lit = 0;
    for (int16_t y = 0; y < ScreenHeight; ++y) {
        for (int16_t x = 0; x < ScreenWidth; ++x) lit += GetPixel(x, y) != 0;
    }
    return lit;
}

int CountHashes(const std::vector<std::string> &rows)
{
    int n = 0;
    for (const std::string &r : rows) {
        for (char ch : r) n += ch == '#';
    }
    return n;
}

struct DecodeCase {
    const char *What;
    bool Gradient;
    std::string Glyph;
    int Left, Top;                  // where the art starts, from the glyph origin
    std::vector<std::string> Art;   // every pixel the glyph plots
};

// Glyph strings of the faces drawn at origin (200, 100): they must plot
// exactly their art, and nothing anywhere else.
TEST(GlyphRaster, StringsDecodeToTheirPixels)
{
    const DecodeCase cases[] = {
        {"CaptionFace A", true, "aektd01hb1h0ChChCdcB0BdbB0BdbB0Bd0BcBdBcBdDCcH1bBd0BbBd0B0BdcDdcB", 0, 4,
         {".....#.....", ".....#.....", "....###....", "....###....", "....###....", "...##.##...",
          "...##.##...", "...##.##...", "..##...##..", "..##...##..", "..#######..", ".#########.",
          ".##.....##.", ".##.....##.", "##.......##", "##.......##"}},
        {"CaptionFace 1", true, "digtc1bB0DCbBbBbBbBbBbBbBbB", 3, 8,
         {"...#", "..##", ".###", "####", "..##", "..##", "..##", "..##", "..##", "..##", "..##", "..##"}},
        {"CaptionFace lower-case dots", true, "aeffBbDbB", 0, 4, {"##..##", "##..##"}},
        {"CaptionFace capital dots", true, "aafbBbDbB", 0, 0, {"##..##", "##..##"}},
        // Bottom row 5, yet the runs go on to row 7: the box bottom stops nothing.
        {"CaptionFace ring", true, "aeffbBc1b1b1b1cB", 0, 4, {"..##..", ".#..#.", ".#..#.", "..##.."}},
        {"WordFace hyphen", true, "avoxPPHD1", 0, 21, {std::string(15, '#'), std::string(15, '#'), std::string(15, '#')}},
        {"WordFace dots", true, "agiiCcDBcDBcC", 0, 6, {"###...###", "###...###", "###...###"}},
        {"LabelFace A", false, "AAGaEaCaFaFaMaFaFaFaFaFaFaFaFaC", 0, 0,
         {".#####.", "###.###", "###.###", "###.###", "#######", "###.###", "###.###", "###.###", "###.###",
          "###.###", "###.###", "###.###", "###.###", "###.###"}},
        {"LabelFace 1", false, "BCGcAdBcCbDcCcCcCcCcCcCcCcC", 1, 2,
         {"...#..", "..##..", ".###..", "####..", ".###..", ".###..", ".###..", ".###..", ".###..", ".###..",
          ".###..", ".###.."}},
        {"LabelFace hyphen", false, "AJGG", 0, 9, {"#######"}},
        {"LabelFace full stop", false, "CLEI", 2, 11, {"###", "###", "###"}},
        // "^" is a run of 30: the ten-row stem under the dot.
        {"LabelFace i", false, "AACIc^", 0, 0,
         {"###", "###", "###", "...", "###", "###", "###", "###", "###", "###", "###", "###", "###", "###"}},
        {"TextFace a", false, "AGJbGcHfDfDaWbHbHbHbHbHbNaI", 0, 6,
         {"..#######.", "..########", "......####", "......####", ".#########", "##########", "####..####",
          "####..####", "####..####", "####..####", "####..####", "####..####", "##########", ".#########"}},
        {"TextFace ring", false, "EAHaBaAbBbBbAaB", 4, 0, {".##.", "#..#", "#..#", "#..#", ".##."}},
        {"TitleFace ring", false, "FATaMaEeJeJeJeJeJeJeJeJeEaM", 5, 0,
         {".#############.", "#####.....#####", "#####.....#####", "#####.....#####", "#####.....#####",
          "#####.....#####", "#####.....#####", "#####.....#####", "#####.....#####", "#####.....#####",
          ".#############."}},
    };
    const int16_t ox = 200, oy = 100;
    for (const DecodeCase &c : cases) {
        SCOPED_TRACE(c.What);
        HeadlessReset();
        if (c.Gradient) GradientFont::DrawGradientGlyph(Glyph(c.Glyph), ox, oy, 15, 15);
        else SolidFont::DrawSolidGlyph(Glyph(c.Glyph), ox, oy, 15);
        int width = static_cast<int>(c.Art[0].size());
        EXPECT_EQ(ScreenRows(ox + c.Left, oy + c.Top, width, static_cast<int>(c.Art.size())), c.Art);
        EXPECT_EQ(LitPixels(), CountHashes(c.Art));
    }
}

TEST(GlyphRaster, SolidRunsOfThirtyTwoAndCodesThatAreNoRuns)
{
    HeadlessReset();
    // Code 128 skips 32 positions: in a box one column wide, 32 rows.
    SolidFont::DrawSolidGlyph(Glyph(std::string("AAAA") + char(128) + "A"), 10, 10, 15);
    std::vector<std::string> column(34, ".");
    column.front() = column.back() = "#";
    EXPECT_EQ(ScreenRows(10, 10, 1, 34), column);
    EXPECT_EQ(LitPixels(), 2);

    // Code 96 plots 32; codes below 65 and above 128 neither plot nor move.
    HeadlessReset();
    SolidFont::DrawSolidGlyph(Glyph(std::string("AAP") + char(96) + char(20) + char(200) + "bA"), 0, 0, 15);
    EXPECT_EQ(ScreenRows(0, 0, 16, 3), std::vector<std::string>({"################", "################",
                                                                   "..#............."}));
    EXPECT_EQ(LitPixels(), 33);
}

TEST(GlyphRaster, GradientCharactersThatAreNoCommandsAreSkipped)
{
    HeadlessReset();
    GradientFont::DrawGradientGlyph(Glyph("aafbBbDbB"), 30, 30, 15, 15);
    std::vector<std::string> plain = ScreenRows(30, 30, 6, 2);
    HeadlessReset();
    GradientFont::DrawGradientGlyph(Glyph("aafbBEbDabAB2"), 30, 30, 15, 15);
    EXPECT_EQ(ScreenRows(30, 30, 6, 2), plain);
    EXPECT_EQ(LitPixels(), 8);
}

TEST(GlyphRaster, HeaderOnlyGlyphsSetTheBoxAndPlotNothing)
{
    HeadlessReset();
    GradientFont::DrawGradientGlyph(Glyph("aaja"), 10, 20, 15, 15);
    EXPECT_EQ(GradientFont::GlyphCursor.BoxLeft, 10);
    EXPECT_EQ(GradientFont::GlyphCursor.BoxTop, 20);
    EXPECT_EQ(GradientFont::GlyphCursor.BoxRight, 19);
    EXPECT_EQ(GradientFont::GlyphCursor.BoxBottom, 20);
    EXPECT_EQ(GradientFont::GlyphCursor.PenX, 10);
    EXPECT_EQ(GradientFont::GlyphCursor.PenY, 20);

    SolidFont::DrawSolidGlyph(Glyph("APY"), 300, 40, 15);
    EXPECT_EQ(SolidFont::GlyphCursor.BoxLeft, 0);   // relative to the origin
    EXPECT_EQ(SolidFont::GlyphCursor.BoxTop, 15);
    EXPECT_EQ(SolidFont::GlyphCursor.BoxRight, 24);
    EXPECT_EQ(SolidFont::GlyphCursor.PenY, 15);
    EXPECT_EQ(LitPixels(), 0);
}

TEST(GlyphRaster, PenWrapsAtTheBoxAndGoesOnBelowIt)
{
    HeadlessReset();
    // Columns 1 to 3 from row 2, bottom row 2; nine plotted make three rows.
    GradientFont::DrawGradientGlyph(Glyph("bcdc" "DD1"), 100, 50, 15, 15);
    EXPECT_EQ(GradientFont::GlyphCursor.PenX, 101);
    EXPECT_EQ(GradientFont::GlyphCursor.PenY, 55);
    // Columns 2 to 4 from row 1; seven plotted end one into the third row.
    SolidFont::DrawSolidGlyph(Glyph("CBEG"), 100, 50, 15);
    EXPECT_EQ(SolidFont::GlyphCursor.PenX, 3);
    EXPECT_EQ(SolidFont::GlyphCursor.PenY, 3);
}

// The value Random(bound) gives after `draws` draws of Random(n) from `seed`.
uint16_t RandomAfter(uint64_t seed, int draws, uint16_t n, uint16_t bound)
{
    RandomSeed(seed);
    for (int k = 0; k < draws; ++k) Random(n);
    return Random(bound);
}

TEST(GlyphRaster, GradientModeDrawsOneRandomPerPlottedPixelAndOtherModesNone)
{
    const std::string ring = "aeffbBc1b1b1b1cB";  // 8 pixels, bottom offset 5
    struct Case {
        int16_t First;
        int Draws;
    };
    const Case cases[] = {{0, 8}, {4, 8}, {255, 8}, {256, 0}, {261, 0}, {-1, 0}, {262, 0}, {300, 0}};
    for (const Case &c : cases) {
        HeadlessReset();
        RandomSeed(77);
        GradientFont::DrawGradientGlyph(Glyph(ring), 20, 20, c.First, 9);
        uint16_t next = Random(60000);
        EXPECT_EQ(next, RandomAfter(77, c.Draws, 5, 60000)) << "first colour " << c.First;
    }
    // The solid module never draws.
    RandomSeed(78);
    SolidFont::DrawSolidGlyph(Glyph("AACIc^"), 20, 20, 15);
    uint16_t next = Random(60000);
    EXPECT_EQ(next, RandomAfter(78, 0, 1, 60000));
}

TEST(GlyphRaster, FirstColoursOutsideTheModesPlotNothing)
{
    for (int16_t first : {-1, -300, 262, 300, 32767}) {
        HeadlessReset();
        GradientFont::DrawGradientGlyph(Glyph("aeffBbDbB"), 20, 20, first, 15);
        EXPECT_EQ(LitPixels(), 0) << "first colour " << first;
        EXPECT_EQ(GradientFont::GlyphCursor.PenY, 26);  // the pen still walked both rows
    }
}

// Share of the first colour on each row of a solid 11 x 16 box, over many
// draws from a fixed seed.
std::vector<double> FirstColourShareByRow(const std::string &header, int rows, int draws)
{
    std::string glyph = header + std::string(11, 'P');  // 176 positions: 11 x 16
    int top = header[1] - 97;
    std::vector<int> hits(rows, 0);
    HeadlessReset();
    RandomSeed(2024);
    for (int k = 0; k < draws; ++k) {
        GradientFont::DrawGradientGlyph(Glyph(glyph), 0, 0, 4, 1);
        for (int r = 0; r < rows; ++r) {
            for (int16_t x = 0; x < 11; ++x) hits[r] += GetPixel(x, static_cast<int16_t>(top + r)) == 4;
        }
    }
    std::vector<double> share;
    for (int h : hits) share.push_back(static_cast<double>(h) / (11.0 * draws));
    return share;
}

TEST(GradientDither, FirstColourFadesDownTheGlyph)
{
    // A capital of CaptionFace: rows 4 to 19 from the origin, bottom offset 19.
    // Row d takes the first colour with odds (18 - d) / 19: 18/19 at the top,
    // 3/19 on the bottom row.
    std::vector<double> capital = FirstColourShareByRow("aekt", 16, 3000);
    for (int d = 0; d < 16; ++d) EXPECT_NEAR(capital[d], (18.0 - d) / 19.0, 0.015) << "row " << d;

    // A lower-case box starting on row 10 starts its own fade there; its
    // bottom rows still get a fair share.
    std::vector<double> lower = FirstColourShareByRow("akkt", 16, 3000);
    for (int d = 0; d < 16; ++d) EXPECT_NEAR(lower[d], (18.0 - d) / 19.0, 0.015) << "row " << d;

    // Bottom offset 1 (the capital dots) or 0: all in the second colour.
    for (const char *header : {"aafb", "aafa"}) {
        std::vector<double> flat = FirstColourShareByRow(header, 16, 50);
        for (int d = 0; d < 16; ++d) EXPECT_EQ(flat[d], 0.0) << header << " row " << d;
    }
}

TEST(GradientDither, CaptionCapitalsFadeFromTopToBottomRow)
{
    // The E of CaptionFace has full bars on its top and bottom rows, y and
    // y + 15: 18/19 and 3/19 of them in the first colour.
    HeadlessReset();
    RandomSeed(99);
    int top = 0, bottom = 0, topLit = 0, bottomLit = 0;
    for (int k = 0; k < 3000; ++k) {
        DrawGradientText(CaptionFace, MakeStr("E"), 100, 100, 4, 1, 0);
        for (int16_t x = 100; x < 110; ++x) {
            uint16_t t = GetPixel(x, 100), b = GetPixel(x, 115);
            topLit += t != 0;
            bottomLit += b != 0;
            top += t == 4;
            bottom += b == 4;
        }
    }
    ASSERT_GT(topLit, 0);
    ASSERT_GT(bottomLit, 0);
    EXPECT_NEAR(static_cast<double>(top) / topLit, 18.0 / 19.0, 0.015);
    EXPECT_NEAR(static_cast<double>(bottom) / bottomLit, 3.0 / 19.0, 0.015);
}

TEST(GradientDither, EqualColoursGiveSolidText)
{
    HeadlessReset();
    GradientFont::DrawGradientGlyph(Glyph("aekt" + std::string(11, 'P')), 0, 0, 2, 2);
    for (int16_t y = 4; y < 20; ++y) {
        for (int16_t x = 0; x < 11; ++x) ASSERT_EQ(GetPixel(x, y), 2);
    }
}

TEST(GradientRelative, ModesStepTheColourOnScreenUpToTheBound)
{
    struct Case {
        int16_t Mode;
        uint16_t Under;
        int16_t Bound;
        uint16_t Expected;
    };
    const Case cases[] = {
        {257, 15, 15, 15},  // up, already at the bound
        {260, 6, 0, 2},
        {256, 5, 0, 4},   {257, 3, 15, 4},  {258, 9, 0, 7},   {259, 9, 15, 11},
        {260, 9, 0, 5},   {261, 9, 15, 13}, {259, 14, 15, 15}, {261, 13, 15, 15},
        {256, 3, 5, 5},   {257, 12, 10, 10},
        // Downward steps below zero are held at the bound, never wrapped round.
        {256, 0, 0, 0},   {258, 1, 0, 0},   {260, 3, 0, 0},   {260, 3, 2, 2},
    };
    for (const Case &c : cases) {
        HeadlessReset();
        PutPixel(40, 40, c.Under);
        RandomSeed(5);
        GradientFont::PlotGradientPixel(40, 40, 30, 49, 34, c.Mode, c.Bound);
        EXPECT_EQ(GetPixel(40, 40), c.Expected) << "mode " << c.Mode << " over " << c.Under << " bound " << c.Bound;
        uint16_t next = Random(60000);
        EXPECT_EQ(next, RandomAfter(5, 0, 1, 60000)) << "no draw in mode " << c.Mode;
    }
}

TEST(SolidRaster, ColoursGoToTheDeviceUnchanged)
{
    // The device keeps the low four bits of what it is given.
    struct Case {
        int16_t Colour;
        uint16_t Shown;
    };
    for (Case c : {Case{4, 4}, Case{16, 0}, Case{17, 1}, Case{-1, 15}, Case{255, 15}, Case{1000, 8}}) {
        HeadlessReset();
        SolidFont::DrawSolidGlyph(Glyph("AJGG"), 50, 50, c.Colour);
        EXPECT_EQ(GetPixel(53, 59), c.Shown) << "colour " << c.Colour;
    }
}

}  // namespace
