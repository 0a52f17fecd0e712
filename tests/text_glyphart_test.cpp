// The glyph art reader behind the encoder: art rows to glyph strings in both
// formats, and the art it must refuse.
#include <gtest/gtest.h>

#include <string>

#include "tools/glyph_art.h"

namespace {

const char GradientHead[] = "face CaptionFace gradient default aaja\n";
// Solid headers hold only left, top and right, counted from 'A' as 0: "AAG" is 0 0 6.
const char SolidHead[] = "face LabelFace solid default AAG\n";

// Rows of a box one column wide, one cell per line.
std::string Column(const std::string &cells)
{
    // In a box one column wide a run of n cells is n rows, so the solid cases can set run lengths
    // directly: 40 '#' become 40 rows and encode as 32 + 8.
    std::string rows;
    for (char ch : cells) rows += std::string(1, ch) + "\n";
    return rows;
}

struct EncodeCase {
    const char *What;
    std::string Art;
    std::string Glyph;
};

TEST(GlyphArt, ArtEncodesToItsGlyphString)
{
    // Runs ignore row ends and a trailing skip is left out. In the ring, after the first "##", the
    // two dots left in that row and the one opening the next join into "c", a skip of 3; the two
    // dots after the last "##" write nothing.
    const EncodeCase cases[] = {
        {"lower-case dots, a run across the row end", std::string(GradientHead) + "glyph 249 box 0 4 5 5\n##..##\n##..##\n",
         "aeffBbDbB"},
        {"ring below its bottom row", std::string(GradientHead) +
                                          "glyph 248 box 0 4 5 5  # ring\n..##..\n.#..#.\n.#..#.\n..##..\n",
         "aeffbBc1b1b1b1cB"},
        // A skip of 9 is "h0", a plot of 7 "DC", of 20 "PD".
        {"longest pieces first", std::string(GradientHead) + "glyph 50 box 0 0 8 0\n#........\n.#######.\n",
         "aaia1h0DC"},
        {"a header-only glyph", std::string(GradientHead) + "glyph 32 box 0 0 9 0\n", "aaja"},
        {"blank rows at the end are dropped", std::string(GradientHead) + "glyph 46 box 1 14 2 15\n##\n##\n..\n..\n",
         "bocpD"},
        {"LabelFace i: runs of 9 and 30", std::string(SolidHead) + "glyph 105 box 0 0 2\n###\n###\n###\n...\n" +
                                               "###\n###\n###\n###\n###\n###\n###\n###\n###\n###\n",
         "AACIc^"},
        {"LabelFace full stop", std::string(SolidHead) + "glyph 46 box 2 11 4\n###\n###\n###\n", "CLEI"},
        // Runs over 32: code 96 plots 32, code 128 skips 32.
        {"solid long runs", std::string(SolidHead) + "glyph 33 box 0 0 0\n" + Column(std::string(40, '#')), "AAA`H"},
        {"solid long skips", std::string(SolidHead) + "glyph 33 box 0 0 0\n" + Column("#" + std::string(33, '.') + "#"),
         std::string("AAAA") + char(128) + "aA"},
    };
    for (const EncodeCase &c : cases) {
        SCOPED_TRACE(c.What);
        GlyphArt art;
        std::string error;
        ASSERT_TRUE(ReadGlyphArt(c.Art, art, error)) << error;
        // Stops the test before Glyphs[0] is read from an empty list.
        ASSERT_EQ(art.Glyphs.size(), 1u);
        EXPECT_EQ(art.Glyphs[0].Glyph, c.Glyph);
    }
}

TEST(GlyphArt, FaceLineCommentsAndSharedCodes)
{
    // One art object serves all three reads below, so the later ones also show that a read clears
    // what the one before it left.
    GlyphArt art;
    std::string error;
    const std::string text =
        "# CaptionFace\n\n# more words\nface CaptionFace gradient default aaja\n"
        "glyph 97 132 134 145 box 0 10 9 19   # a and its accented letters\n"
        "..######..\n"
        "\n"
        "# ---- next ----\n"
        "glyph 33 box 1 4 2 19\n##\n";
    ASSERT_TRUE(ReadGlyphArt(text, art, error)) << error;
    EXPECT_TRUE(art.HasFace);
    EXPECT_EQ(art.FaceName, "CaptionFace");
    EXPECT_TRUE(art.Gradient);
    EXPECT_EQ(art.Default, "aaja");
    ASSERT_EQ(art.Glyphs.size(), 2u);
    EXPECT_EQ(art.Glyphs[0].Codes, std::vector<int>({97, 132, 134, 145}));
    // Header 0 10 9 19 is "akjt"; then skip 2 is "b" and plot 6 is 4 + 2, "DB".
    EXPECT_EQ(art.Glyphs[0].Glyph, "akjtbDB");
    EXPECT_EQ(art.Glyphs[0].Line, 5);
    EXPECT_EQ(art.Glyphs[1].Glyph, "bectB");

    // No art at all is no error: the face just has no glyphs yet.
    ASSERT_TRUE(ReadGlyphArt("", art, error));
    // The first read set HasFace, so this fails if empty input leaves the old result in place.
    EXPECT_FALSE(art.HasFace);
    ASSERT_TRUE(ReadGlyphArt("# still to be drawn\n\n", art, error));
    EXPECT_TRUE(art.Glyphs.empty());
}

TEST(GlyphArt, GivenRunsAreKeptWhenTheyDrawTheArt)
{
    // A dotless i keeps the place of the dot as a skip of its own: "dhPD"
    // where longest first would write "hdPD".
    GlyphArt art;
    std::string error;
    std::string text = std::string(GradientHead) + "glyph 139 box 1 4 2 7 runs dhPD\n..\n..\n..\n..\n..\n..\n";
    // Ten rows of two cells make one run of 20, "PD" (16 + 4), after six blank rows that skip 12,
    // given as "dh" (4 + 8).
    for (int r = 0; r < 10; ++r) text += "##\n";
    ASSERT_TRUE(ReadGlyphArt(text, art, error)) << error;
    EXPECT_EQ(art.Glyphs[0].Glyph, "bechdhPD");
}

TEST(GlyphArt, BadArtIsRefusedWithItsLine)
{
    struct Case {
        const char *What;
        std::string Art;
        const char *Line;
    };
    const std::string g = GradientHead, s = SolidHead;
    // A 36 x 36 checkerboard: far more than 255 characters of runs.
    std::string board = "glyph 65 box 0 0 35 35\n";
    // Neighbouring cells differ, and runs join only across row ends, which leaves 1261 runs of at
    // least one character each. The box numbers stay at 35 because 36 is refused for its own
    // reason.
    for (int r = 0; r < 36; ++r) {
        for (int c = 0; c < 36; ++c) board += (r + c) % 2 ? '#' : '.';
        board += '\n';
    }
    const Case cases[] = {
        {"row too narrow", g + "glyph 65 box 0 4 2 19\n###\n##\n", "line 4"},
        {"row too wide", s + "glyph 65 box 0 0 2\n####\n", "line 3"},
        {"code 256", g + "glyph 256 box 0 0 1 1\n", "line 2"},
        {"code that is no number", g + "glyph A box 0 0 1 1\n", "line 2"},
        {"code twice", g + "glyph 65 box 0 0 1 1\nglyph 66 65 box 0 0 1 1\n", "line 3"},
        {"gradient number 36", g + "glyph 65 box 0 0 36 36\n", "line 2"},
        {"solid number 64", s + "glyph 65 box 0 0 64\n", "line 2"},
        {"left right of right", s + "glyph 65 box 5 0 4\n", "line 2"},
        {"top below bottom", g + "glyph 65 box 0 9 4 8\n", "line 2"},
        {"solid box with a bottom", s + "glyph 65 box 0 0 4 4\n", "line 2"},
        {"gradient box without one", g + "glyph 65 box 0 0 4\n", "line 2"},
        {"no box", g + "glyph 65 0 0 4 4\n", "line 2"},
        {"no code", g + "glyph box 0 0 4 4\n", "line 2"},
        {"other characters in a row", g + "glyph 65 box 0 0 2 2\n.x.\n", "line 3"},
        {"a row before any glyph", g + "..##\n", "line 2"},
        {"a glyph before the face", "glyph 65 box 0 0 1 1\n" + g, "line 1"},
        {"a second face", g + g, "line 2"},
        {"a bad face line", "face CaptionFace default aaja\n", "line 1"},
        {"a bad default", "face LabelFace solid default aaja\n", "line 1"},
        {"an unknown line", g + "glyf 65 box 0 0 1 1\n", "line 2"},
        {"string over 255 characters", g + board, "line 2"},
        {"runs that draw other pixels", g + "glyph 139 box 0 4 1 6 runs bD\n..\n##\n#.\n", "line 2"},
        {"runs with a foreign character", g + "glyph 139 box 0 4 1 6 runs bx\n..\n##\n", "line 2"},
    };
    for (const Case &c : cases) {
        GlyphArt art;
        std::string error;
        EXPECT_FALSE(ReadGlyphArt(c.Art, art, error)) << c.What;
        EXPECT_EQ(error.rfind(std::string(c.Line) + ":", 0), 0u) << c.What << ": " << error;
    }
}

}  // namespace
