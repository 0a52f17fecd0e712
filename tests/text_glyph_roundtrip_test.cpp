// Every glyph of the five faces against its art: each glyph string of the
// built tables, drawn by the real rasteriser on a clear screen, lights exactly
// the '#' cells of its block in text/faces/*.glyphs, and in the gradient faces
// takes under the dither the colour the rule's own numbers give each row. The
// art is read here on its own, not through the encoder, so a slip in the
// encoder or in a rasteriser's run commands shows as pixels that moved.
// Digits advance by the digit pitch in the gradient faces and by their own
// width in the solid faces.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "hosts/headless/headless.h"
#include "platform/random.h"
#include "text/glyph_table.h"
#include "text/gradient_font.h"
#include "text/solid_font.h"
#include "text/text.h"

namespace {

// One block of an art file: its codes, its box and its rows of '#' and '.'.
struct ArtBlock {
    std::vector<int> Codes;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // Bottom: gradient faces only
    std::vector<std::string> Rows;
    int Line = 0;
};

struct ArtFile {
    std::string Face, Default;
    bool Gradient = false;
    std::vector<ArtBlock> Blocks;
};

std::vector<std::string> Words(const std::string &s)
{
    std::vector<std::string> words;
    std::istringstream in(s);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

bool IsArtRow(const std::string &s)
{
    return !s.empty() && s.find_first_not_of("#.") == std::string::npos;
}

// Reads an art file: "face" and "glyph ... box ..." lines, each glyph line
// followed by its rows; '#' lines are comments except where a row may stand.
ArtFile ReadArt(const std::string &stem)
{
    ArtFile art;
    std::ifstream in(std::string(KALUNDO_SOURCE_DIR) + "/text/faces/" + stem + ".glyphs");
    EXPECT_TRUE(in) << stem << ".glyphs";
    int lineNo = 0;
    bool inBlock = false;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        size_t b = raw.find_first_not_of(" \t\r"), e = raw.find_last_not_of(" \t\r");
        std::string line = b == std::string::npos ? "" : raw.substr(b, e - b + 1);
        if (line.empty()) continue;
        if (inBlock && IsArtRow(line)) {
            art.Blocks.back().Rows.push_back(line);
            continue;
        }
        inBlock = false;
        if (line[0] == '#') continue;
        std::vector<std::string> w = Words(line.substr(0, line.find('#')));
        if (w[0] == "face") {
            art.Face = w[1];
            art.Gradient = w[2] == "gradient";
            art.Default = w[4];
            continue;
        }
        EXPECT_EQ(w[0], "glyph") << stem << " line " << lineNo;
        ArtBlock block;
        block.Line = lineNo;
        size_t k = 1;
        for (; k < w.size() && w[k] != "box"; ++k) block.Codes.push_back(std::stoi(w[k]));
        block.Left = std::stoi(w.at(k + 1));
        block.Top = std::stoi(w.at(k + 2));
        block.Right = std::stoi(w.at(k + 3));
        if (art.Gradient) block.Bottom = std::stoi(w.at(k + 4));
        art.Blocks.push_back(block);
        inBlock = true;
    }
    return art;
}

struct FaceArt {
    const GlyphTable *Face;
    const char *Stem;
    int DigitPitch;  // the gradient faces' digit advance; 0 in the solid faces
};

const FaceArt Faces[] = {
    {&CaptionFace, "caption", 10}, {&WordFace, "word", 14}, {&LabelFace, "label", 0},
    {&TextFace, "text", 0},        {&TitleFace, "title", 0},
};

constexpr int16_t OriginX = 100, OriginRow = 100;

void ClearScreen() { std::memset(Framebuffer, 0, sizeof Framebuffer); }

// The screen a block's art lights with its glyph origin at (x, row), in
// `colour`, added to `screen`.
void PaintArt(std::vector<uint8_t> &screen, const ArtBlock &block, int x, int row, uint8_t colour)
{
    for (size_t r = 0; r < block.Rows.size(); ++r)
        for (size_t c = 0; c < block.Rows[r].size(); ++c)
            if (block.Rows[r][c] == '#') screen[(row + block.Top + r) * 640 + x + block.Left + c] = colour;
}

// Empty when the framebuffer shows `expected`; else the count of differing
// pixels and the first few, in art cells counted from the block's box.
std::string Compare(const std::vector<uint8_t> &expected, const ArtBlock &block, int x, int row)
{
    int count = 0;
    std::string first;
    for (int y = 0; y < 480; ++y)
        for (int sx = 0; sx < 640; ++sx) {
            uint8_t want = expected[y * 640 + sx], have = Framebuffer[y][sx];
            if (want == have) continue;
            if (++count <= 3)
                first += " (column " + std::to_string(sx - x - block.Left) + ", row " +
                         std::to_string(y - row - block.Top) + " of the box: colour " + std::to_string(have) +
                         ", art " + std::to_string(want) + ")";
        }
    return count ? std::to_string(count) + " pixels differ from the art, first" + first : "";
}

void DrawGlyph(const GlyphTable &face, uint8_t code, int16_t x, int16_t row, int16_t first, int16_t second)
{
    const Str255 &glyph = LookupGlyph(face, code);
    if (face.Format == GlyphFormat::Gradient) GradientFont::DrawGradientGlyph(glyph, x, row, first, second);
    else SolidFont::DrawSolidGlyph(glyph, x, row, first);
}

TEST(GlyphRoundTrip, EveryGlyphDrawsExactlyItsArt)
{
    HeadlessReset();
    for (const FaceArt &f : Faces) {
        const GlyphTable &face = *f.Face;
        SCOPED_TRACE(face.Name);
        ArtFile art = ReadArt(f.Stem);
        EXPECT_EQ(art.Face, face.Name);
        EXPECT_EQ(art.Gradient, face.Format == GlyphFormat::Gradient);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(face.Default->Chars), face.Default->Length), art.Default);

        std::set<int> artCodes, tableCodes;
        for (int c = 0; c < 256; ++c)
            if (HasGlyph(face, static_cast<uint8_t>(c))) tableCodes.insert(c);
        for (const ArtBlock &block : art.Blocks) {
            for (int code : block.Codes) {
                artCodes.insert(code);
                SCOPED_TRACE(std::string(f.Stem) + ".glyphs line " + std::to_string(block.Line) + ", code " +
                             std::to_string(code));
                ASSERT_TRUE(HasGlyph(face, static_cast<uint8_t>(code)));
                std::vector<uint8_t> expected(640 * 480, 0);
                PaintArt(expected, block, OriginX, OriginRow, 15);

                // One colour: exactly the art's cells, and the box the header gives.
                ClearScreen();
                DrawGlyph(face, static_cast<uint8_t>(code), OriginX, OriginRow, 15, 15);
                std::string difference = Compare(expected, block, OriginX, OriginRow);
                EXPECT_TRUE(difference.empty()) << difference;
                if (face.Format == GlyphFormat::Gradient) {
                    const GradientFont::GradientCursor &g = GradientFont::GlyphCursor;
                    EXPECT_EQ(g.BoxLeft, OriginX + block.Left);
                    EXPECT_EQ(g.BoxTop, OriginRow + block.Top);
                    EXPECT_EQ(g.BoxRight, OriginX + block.Right);
                    EXPECT_EQ(g.BoxBottom, OriginRow + block.Bottom);
                } else {
                    const SolidFont::SolidCursor &s = SolidFont::GlyphCursor;
                    EXPECT_EQ(s.BoxLeft, block.Left);
                    EXPECT_EQ(s.BoxTop, block.Top);
                    EXPECT_EQ(s.BoxRight, block.Right);
                }
                if (face.Format != GlyphFormat::Gradient) continue;

                // Under the dither from red to blue: each cell, in the order
                // the runs plot them (row by row), draws u = Random(bottom)
                // and is red when its row in the box is above u.
                const uint64_t seed = 1000 + code;
                RandomSeed(seed);
                ClearScreen();
                DrawGlyph(face, static_cast<uint8_t>(code), OriginX, OriginRow, 4, 1);
                RandomSeed(seed);
                for (size_t r = 0; r < block.Rows.size(); ++r)
                    for (size_t c = 0; c < block.Rows[r].size(); ++c) {
                        if (block.Rows[r][c] != '#') continue;
                        int u = Random(static_cast<uint16_t>(block.Bottom));
                        expected[(OriginRow + block.Top + r) * 640 + OriginX + block.Left + c] =
                            static_cast<int>(r) < u ? 4 : 1;
                    }
                difference = Compare(expected, block, OriginX, OriginRow);
                EXPECT_TRUE(difference.empty()) << "dithered: " << difference;
            }
        }
        EXPECT_EQ(artCodes, tableCodes) << "the art and the table hold different codes";
    }
}

TEST(GlyphRoundTrip, DigitsAdvanceByThePitchOrTheirOwnWidth)
{
    HeadlessReset();
    const int16_t spacing = 3, y = 120;
    for (const FaceArt &f : Faces) {
        const GlyphTable &face = *f.Face;
        ArtFile art = ReadArt(f.Stem);
        for (const ArtBlock &block : art.Blocks) {
            if (block.Codes[0] < '0' || block.Codes[0] > '9') continue;
            char digit = static_cast<char>(block.Codes[0]);
            SCOPED_TRACE(std::string(face.Name) + " digit " + digit);
            // Two of the digit in a row: the second stands one advance on.
            int advance = (f.DigitPitch ? f.DigitPitch : block.Right + 1) + spacing;
            int row = y - face.TopShift;
            std::vector<uint8_t> expected(640 * 480, 0);
            PaintArt(expected, block, OriginX, row, 15);
            PaintArt(expected, block, OriginX + advance, row, 15);
            ClearScreen();
            char text[3] = {digit, digit, 0};
            if (face.Format == GlyphFormat::Gradient)
                DrawGradientText(static_cast<const GradientFace &>(face), MakeStr(text), OriginX, y, 15, 15, spacing);
            else
                DrawSolidText(static_cast<const SolidFace &>(face), MakeStr(text), OriginX, y, 15, spacing);
            std::string difference = Compare(expected, block, OriginX, row);
            EXPECT_TRUE(difference.empty()) << "the second digit should stand " << advance << " pixels on: " << difference;
        }
    }
}

}  // namespace
