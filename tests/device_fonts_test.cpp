// The device's two text fonts on their own: widths, ink kept inside each
// character's cell, exact pixels of a few glyphs, the stroke lines' stepping
// and bytes outside printable ASCII.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/device_fonts.h"

namespace {

enum { Bitmap8x8 = 0, Stroked = 2 };

std::vector<std::pair<int, int>> Plotted;
void Record(int x, int y) { Plotted.emplace_back(x, y); }

// The ink of `text` drawn at (x, y), as a set of pixels; the advance in *advance.
std::set<std::pair<int, int>> Ink(int font, int size, int x, int y, const std::string &text, int *advance = nullptr)
{
    Plotted.clear();
    int width = DeviceTextDraw(font, size, x, y, text.data(), static_cast<int>(text.size()), Record);
    if (advance) *advance = width;
    return std::set<std::pair<int, int>>(Plotted.begin(), Plotted.end());
}

// Pixels as art rows, '#' for ink, of the rectangle width x height at the origin.
std::vector<std::string> Art(const std::set<std::pair<int, int>> &ink, int width, int height)
{
    std::vector<std::string> rows(height, std::string(width, '.'));
    for (auto [x, y] : ink)
        if (x >= 0 && x < width && y >= 0 && y < height) rows[y][x] = '#';
    return rows;
}

int Width(int font, int size, const std::string &text)
{
    return DeviceTextWidth(font, size, text.data(), static_cast<int>(text.size()));
}

int CellHeight(int font, int size) { return font == Stroked ? 2 * size + 1 : 8 * size; }

std::string Printable()
{
    std::string all;
    for (int c = 32; c <= 126; ++c) all.push_back(static_cast<char>(c));
    return all;
}

// True when every pixel of ink can reach every other through its 8 neighbours.
bool Connected(const std::set<std::pair<int, int>> &ink)
{
    if (ink.empty()) return true;
    std::set<std::pair<int, int>> seen{*ink.begin()};
    std::vector<std::pair<int, int>> todo{*ink.begin()};
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                std::pair<int, int> next{x + dx, y + dy};
                if (ink.count(next) && seen.insert(next).second) todo.push_back(next);
            }
    }
    return seen.size() == ink.size();
}

}  // namespace

TEST(DeviceFonts, WidthsFollowTheFontAndSize)
{
    const std::string message = "Runtime error 002 at opening LISTE3.TXT.";
    for (int size = 1; size <= 10; ++size) {
        EXPECT_EQ(Width(Bitmap8x8, size, message), 8 * size * static_cast<int>(message.size())) << "size " << size;
        EXPECT_EQ(Width(Bitmap8x8, size, Printable()), 8 * size * 95) << "size " << size;
    }
    // Size 0 and below count as 1, above 10 as 10; fonts other than 2 are the 8x8 font.
    EXPECT_EQ(Width(Bitmap8x8, 0, "abc"), 24);
    EXPECT_EQ(Width(Bitmap8x8, -5, "abc"), 24);
    EXPECT_EQ(Width(Bitmap8x8, 11, "abc"), 240);
    EXPECT_EQ(Width(Stroked, 0, "abc"), Width(Stroked, 1, "abc"));
    EXPECT_EQ(Width(Stroked, 99, "abc"), Width(Stroked, 10, "abc"));
    for (int font : {1, 3, 4, -1}) EXPECT_EQ(Width(font, 2, "Hello"), 80) << "font " << font;

    // The stroked font is proportional, and a text's width is the sum of its characters'.
    EXPECT_EQ(Width(Stroked, 4, "A"), 6);
    EXPECT_EQ(Width(Stroked, 7, "A"), 11);
    EXPECT_EQ(Width(Stroked, 4, "i"), 2);
    EXPECT_EQ(Width(Stroked, 4, "M"), 8);
    EXPECT_EQ(Width(Stroked, 4, " "), 3);
    for (int size = 1; size <= 10; ++size) {
        for (const std::string &text : {message, Printable(), std::string("Not a valid Windows BitMap File.")}) {
            int sum = 0;
            for (char c : text) sum += Width(Stroked, size, std::string(1, c));
            EXPECT_EQ(Width(Stroked, size, text), sum) << "size " << size << ": " << text;
        }
    }
    // The loader's messages: each character's units times size / 4, rounded up.
    EXPECT_EQ(Width(Stroked, 1, "Not a valid Windows BitMap File."), 52);
    EXPECT_EQ(Width(Stroked, 4, "Not a valid Windows BitMap File."), 156);
    EXPECT_EQ(Width(Stroked, 7, "Not a valid Windows BitMap File."), 289);
    EXPECT_EQ(Width(Stroked, 7, "This machine does not support 4 bit color."), 389);

    // Nothing to draw, nothing wide; drawing returns the width and a null plotter draws nothing.
    EXPECT_EQ(DeviceTextWidth(Stroked, 7, nullptr, 5), 0);
    EXPECT_EQ(DeviceTextWidth(Bitmap8x8, 1, "abc", 0), 0);
    EXPECT_EQ(DeviceTextWidth(Bitmap8x8, 1, "abc", -3), 0);
    EXPECT_EQ(DeviceTextWidth(Bitmap8x8, 1, "abc", 2), 16);
    for (int font : {Bitmap8x8, Stroked}) {
        int advance = -1;
        EXPECT_FALSE(Ink(font, 3, 0, 0, message, &advance).empty());
        EXPECT_EQ(advance, Width(font, 3, message));
        EXPECT_EQ(DeviceTextDraw(font, 3, 0, 0, message.data(), static_cast<int>(message.size()), nullptr),
                  advance);
    }
}

TEST(DeviceFonts, InkStaysInsideEachCharactersCell)
{
    const int left = 200, top = 100;
    for (int font : {Bitmap8x8, Stroked}) {
        for (int size : {1, 2, 3, 4, 7, 10}) {
            std::string text = Printable() + "\x01\x7f\x80\xff";
            int pen = left;
            for (char c : text) {
                int advance = 0;
                auto ink = Ink(font, size, pen, top, std::string(1, c), &advance);
                SCOPED_TRACE(testing::Message() << "font " << font << " size " << size << " code "
                                                << static_cast<int>(static_cast<unsigned char>(c)));
                EXPECT_GT(advance, 0);
                EXPECT_EQ(ink.empty(), c == ' ');
                for (auto [x, y] : ink) {
                    EXPECT_TRUE(x >= pen && x < pen + advance && y >= top && y < top + CellHeight(font, size))
                        << "(" << x << "," << y << ")";
                }
                pen += advance;
            }
            // A whole line is the same pixels as its characters drawn one by one.
            std::set<std::pair<int, int>> oneByOne;
            pen = left;
            for (char c : text) {
                int advance = 0;
                auto ink = Ink(font, size, pen, top, std::string(1, c), &advance);
                oneByOne.insert(ink.begin(), ink.end());
                pen += advance;
            }
            int lineAdvance = 0;
            EXPECT_EQ(Ink(font, size, left, top, text, &lineAdvance), oneByOne) << "font " << font << " size " << size;
            EXPECT_EQ(lineAdvance, pen - left);
        }
    }
    // The stroked font's capitals are 7 pixels tall at size 4 and 11 at size 7,
    // and its descenders reach the cell's last row.
    for (auto [size, capital] : {std::pair{4, 7}, std::pair{7, 11}}) {
        auto ink = Ink(Stroked, size, 0, 0, "E");
        EXPECT_EQ(ink.begin()->second, 0);
        int bottom = 0;
        for (auto p : ink) bottom = std::max(bottom, p.second);
        EXPECT_EQ(bottom + 1, capital) << "size " << size;
        int lowest = 0;
        for (auto p : Ink(Stroked, size, 0, 0, "gpqy")) lowest = std::max(lowest, p.second);
        EXPECT_EQ(lowest, CellHeight(Stroked, size) - 1);
    }
}

// clang-format off
TEST(DeviceFonts, GlyphsHaveTheirExactPixels)
{
    const std::vector<std::string> a8x8 = {
        "...#....",
        "..#.#...",
        ".#...#..",
        ".#...#..",
        ".#####..",
        ".#...#..",
        ".#...#..",
        "........",
    };
    EXPECT_EQ(Art(Ink(Bitmap8x8, 1, 0, 0, "A"), 8, 8), a8x8);
    // Drawn elsewhere, the same pixels moved.
    auto moved = Ink(Bitmap8x8, 1, -3, 40, "A");
    std::set<std::pair<int, int>> back;
    for (auto [x, y] : moved) back.insert({x + 3, y - 40});
    EXPECT_EQ(back, Ink(Bitmap8x8, 1, 0, 0, "A"));
    // At size 3 each font pixel is a 3 x 3 block.
    std::vector<std::string> a3;
    for (const std::string &row : a8x8) {
        std::string wide;
        for (char bit : row) wide += std::string(3, bit);
        for (int i = 0; i < 3; ++i) a3.push_back(wide);
    }
    EXPECT_EQ(Art(Ink(Bitmap8x8, 3, 0, 0, "A"), 24, 24), a3);
    EXPECT_EQ(Art(Ink(Bitmap8x8, 1, 0, 0, "g"), 8, 8), (std::vector<std::string>{
        "........",
        "........",
        "..####..",
        ".#...#..",
        ".#...#..",
        "..####..",
        ".....#..",
        "..###...",
    }));

    // The stroked 'A' at size 4 (one pixel per unit) and 'Z' at size 7, its
    // diagonal the nearest pixel to the true line on each row.
    EXPECT_EQ(Art(Ink(Stroked, 4, 0, 0, "A"), 6, 9), (std::vector<std::string>{
        "..#...",
        "..#...",
        ".#.#..",
        ".#.#..",
        ".###..",
        "#...#.",
        "#...#.",
        "......",
        "......",
    }));
    // Its 'i': a one-point dot over the stem.
    EXPECT_EQ(Art(Ink(Stroked, 4, 0, 0, "i"), 2, 9),
              (std::vector<std::string>{"#.", "..", "#.", "#.", "#.", "#.", "#.", "..", ".."}));
    EXPECT_EQ(Art(Ink(Stroked, 7, 0, 0, "Z"), 11, 15), (std::vector<std::string>{
        "########...",
        "......#....",
        "......#....",
        ".....#.....",
        "....#......",
        "...#.......",
        "...#.......",
        "..#........",
        ".#.........",
        ".#.........",
        "########...",
        "...........",
        "...........",
        "...........",
        "...........",
    }));
}
// clang-format on

TEST(DeviceFonts, StrokesAreUnbrokenOnePixelLines)
{
    // Glyphs drawn in one stroke stay in one piece at every size.
    for (int size = 1; size <= 10; ++size)
        for (char c : std::string("/\\CDGJLMNOSUVWZ_|bcdelosvwz"))
            EXPECT_TRUE(Connected(Ink(Stroked, size, 0, 0, std::string(1, c))))
                << "'" << c << "' at size " << size;
    // A vertical bar is one column over the whole cell; a dash one row.
    for (int size : {4, 7, 10}) {
        auto bar = Ink(Stroked, size, 0, 0, "|");
        EXPECT_EQ(static_cast<int>(bar.size()), CellHeight(Stroked, size));
        for (auto [x, y] : bar) EXPECT_EQ(x, 0);
        auto dash = Ink(Stroked, size, 0, 0, "-");
        EXPECT_EQ(static_cast<int>(dash.size()), 3 * size / 4 + 1);
        for (auto [x, y] : dash) EXPECT_EQ(y, 3 * size / 4);
    }
    // A diagonal steps one pixel a row: '\' at size 8 spans 9 columns over 13 rows.
    auto diagonal = Ink(Stroked, 8, 0, 0, "\\");
    EXPECT_EQ(diagonal.size(), 13u);
    EXPECT_TRUE(diagonal.count({0, 0}) && diagonal.count({8, 12}));
}

// clang-format off
TEST(DeviceFonts, BytesOutsidePrintableAsciiDrawAHollowBox)
{
    for (int font : {Bitmap8x8, Stroked}) {
        for (int size : {1, 4, 7}) {
            int boxAdvance = 0;
            auto box = Ink(font, size, 0, 0, std::string(1, '\x7f'), &boxAdvance);
            ASSERT_FALSE(box.empty());
            for (int code = 0; code < 256; ++code) {
                if (code >= 32 && code <= 126) continue;
                // A lone byte on the heap, so a read past the glyph tables or the text shows under the sanitizers.
                std::vector<char> byte(1, static_cast<char>(code));
                Plotted.clear();
                int advance = DeviceTextDraw(font, size, 0, 0, byte.data(), 1, Record);
                std::set<std::pair<int, int>> ink(Plotted.begin(), Plotted.end());
                EXPECT_EQ(ink, box) << "font " << font << " size " << size << " code " << code;
                EXPECT_EQ(advance, boxAdvance);
            }
        }
    }
    // The box is hollow: its middle is empty.
    EXPECT_EQ(Art(Ink(Bitmap8x8, 1, 0, 0, "\x80"), 8, 8), (std::vector<std::string>{
        "........",
        ".#####..",
        ".#...#..",
        ".#...#..",
        ".#...#..",
        ".#####..",
        "........",
        "........",
    }));
    EXPECT_EQ(Width(Bitmap8x8, 2, std::string("a\0b", 3)), 48);
}
// clang-format on
