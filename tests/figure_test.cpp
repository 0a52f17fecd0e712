// The gallows, the hanged man and the title screen: the shipped pictures
// against their art, how the figure hangs together in the strip, the title
// screen's tune, and the figure a real game builds after five misses.
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "image/bitmap.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "hosts/headless/headless.h"
#include "screen/figure.h"
#include "tests/harness.h"

namespace {

std::string ShippedData() { return std::string(KALUNDO_SOURCE_DIR) + "/data"; }

// Runs the game's drawing with the shipped data folder as the current
// directory, as the game runs, and goes back afterwards.
struct InDataFolder {
    char Previous[4096];
    InDataFolder()
    {
        EXPECT_NE(getcwd(Previous, sizeof Previous), nullptr);
        EXPECT_EQ(chdir(ShippedData().c_str()), 0);
    }
    ~InDataFolder() { EXPECT_EQ(chdir(Previous), 0); }
};

struct Piece {
    const char *Name;  // tools/pictures/NAME.txt, data/NAME.bmp
    void (*Draw)();
    int X, BottomY;
};

const Piece Pieces[] = {
    {"tete", DrawHead, 25, 162},   {"corps", DrawBody, 100, 278}, {"bras1", DrawArm1, 26, 278},
    {"bras2", DrawArm2, 178, 275}, {"jambe", DrawLegs, 25, 435},
};

// The art's pixel rows, top first, as colour indices.
std::vector<std::vector<uint8_t>> ReadArt(const std::string &name)
{
    std::ifstream in(std::string(KALUNDO_SOURCE_DIR) + "/tools/pictures/" + name + ".txt");
    std::vector<std::vector<uint8_t>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<uint8_t> row;
        for (char c : line) row.push_back(c == '.' ? 0 : static_cast<uint8_t>(std::stoi(std::string(1, c), nullptr, 16)));
        rows.push_back(row);
    }
    return rows;
}

std::string ReadBytes(const std::string &path)
{
    std::stringstream s;
    s << std::ifstream(path, std::ios::binary).rdbuf();
    return s.str();
}

uint32_t Le32(const std::string &b, size_t at)
{
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 | static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

// Each shipped picture is a plain 4-bit BMP whose only all-zero colour is
// entry 0, and draws at its place exactly what its art shows: the art and the
// committed file have not drifted apart.
TEST(Figure, ShippedPicturesDrawTheirArt)
{
    InDataFolder here;
    for (const Piece &piece : Pieces) {
        SCOPED_TRACE(piece.Name);
        std::string bmp = ReadBytes(std::string(piece.Name) + ".bmp");
        ASSERT_GE(bmp.size(), 118u);
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(Le32(bmp, 10), 118u);
        EXPECT_EQ(Le32(bmp, 14), 40u);
        EXPECT_EQ(Le32(bmp, 26), 1u | 4u << 16);  // one plane, 4 bits a pixel
        EXPECT_EQ(Le32(bmp, 30), 0u);
        EXPECT_EQ(Le32(bmp, 54), 0u);
        for (int i = 1; i < 16; ++i) EXPECT_NE(Le32(bmp, 54 + 4 * i), 0u) << "entry " << i;
        EXPECT_EQ(bmp.size(), 118u + (((Le32(bmp, 18) + 1) / 2 + 3) & ~3u) * Le32(bmp, 22));

        std::vector<std::vector<uint8_t>> art = ReadArt(piece.Name);
        ASSERT_FALSE(art.empty());
        ASSERT_EQ(Le32(bmp, 18), art.front().size());
        ASSERT_EQ(Le32(bmp, 22), art.size());
        HeadlessReset();
        piece.Draw();
        int top = piece.BottomY + 1 - static_cast<int>(art.size());
        for (int y = 0; y < ScreenHeight; ++y)
            for (int x = 0; x < ScreenWidth; ++x) {
                int r = y - top, c = x - piece.X;
                bool inArt = r >= 0 && r < static_cast<int>(art.size()) && c >= 0 && c < static_cast<int>(art[r].size());
                ASSERT_EQ(GetPixel(x, y), inArt ? art[r][c] : 0) << "at " << x << "," << y;
            }
    }
}

// The whole figure on its gallows: nothing leaves the strip, and every
// coloured pixel joins up with the post, so the head hangs from the rope and
// each piece meets the others.
TEST(Figure, HangsTogetherInsideTheStrip)
{
    InDataFolder here;
    HeadlessReset();
    DrawGallows();
    for (const Piece &piece : Pieces) piece.Draw();
    std::string png = MakeFixtureDir("figure") + "/figure.png";
    EXPECT_TRUE(HeadlessSavePng(png.c_str()));

    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 250; x < ScreenWidth; ++x) ASSERT_EQ(GetPixel(x, y), 0) << "at " << x << "," << y;

    // The rope is drawn to line 95; the head begins right under it.
    EXPECT_TRUE(GetPixel(140, 96) != 0 || GetPixel(141, 96) != 0);

    std::vector<uint8_t> reached(ScreenWidth * ScreenHeight, 0);
    std::vector<std::pair<int, int>> todo = {{15, 400}};
    reached[400 * ScreenWidth + 15] = 1;
    while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= ScreenWidth || ny >= ScreenHeight) continue;
                if (reached[ny * ScreenWidth + nx] || GetPixel(nx, ny) == 0) continue;
                reached[ny * ScreenWidth + nx] = 1;
                todo.push_back({nx, ny});
            }
    }
    int loose = 0;
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
            if (GetPixel(x, y) != 0 && !reached[y * ScreenWidth + x] && ++loose < 5) ADD_FAILURE() << "loose at " << x << "," << y;
    EXPECT_EQ(loose, 0) << "coloured pixels not joined to the gallows; see " << png;
}

// The start-up tune, note by note at its virtual times, about two and a half
// seconds in all, and a black screen afterwards.
TEST(Figure, TitleScreenPlaysItsTuneAndEndsBlack)
{
    InDataFolder here;
    HeadlessReset();
    ShowSplash();
    // The title and the head are drawn before the first note.
    std::vector<std::string> expected = {"0 draw",        "0 sound 950", "100 sound 900", "200 sound 950",
                                         "500 sound 300", "700 nosound", "725 sound 300", "1025 nosound"};
    EXPECT_EQ(HeadlessEvents(), expected);
    EXPECT_EQ(HeadlessNow(), 2525u);
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) ASSERT_EQ(GetPixel(x, y), 0) << "at " << x << "," << y;
    EXPECT_EQ(GetX(), 0);
    EXPECT_EQ(GetY(), 0);
}

// Where the coloured pixels of lines top to bottom lie on a screen read back.
struct Box {
    int Left = 640, Right = -1, Top = 480, Bottom = -1;
};

Box ColouredBox(const std::vector<uint8_t> &screen, int top, int bottom)
{
    Box b;
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < 640; ++x)
            if (ScreenAt(screen, x, y) != 0) {
                b.Left = std::min(b.Left, x);
                b.Right = std::max(b.Right, x);
                b.Top = std::min(b.Top, y);
                b.Bottom = std::max(b.Bottom, y);
            }
    return b;
}

// The title screen one second in: the head stands clear below the big title
// and centred under it.
TEST(Figure, TitleScreenHasTheHeadCentredUnderTheTitle)
{
    std::string dir = MakeFixtureDir("figure-title-screen");
    CopyShippedData(dir);
    SimRun run = RunSim(dir, 1, {}, {"--stop-at", "1000"});
    ASSERT_EQ(run.Screen.size(), 640u * 480u) << run.Output;
    Box title = ColouredBox(run.Screen, 0, 199);
    Box head = ColouredBox(run.Screen, 200, 479);
    ASSERT_GE(title.Right, title.Left) << "no title; see " << run.ScreenshotPath;
    ASSERT_GE(head.Right, head.Left) << "no head; see " << run.ScreenshotPath;
    EXPECT_LE(title.Bottom, 160);
    EXPECT_GE(head.Top, title.Bottom + 40);
    EXPECT_EQ(head.Bottom, 290);
    EXPECT_NEAR((head.Left + head.Right) / 2.0, (title.Left + title.Right) / 2.0, 8.0) << "see " << run.ScreenshotPath;
}

// A game with five wrong letters: the strip shows the gallows, the head, the
// body and both arms, drawn as the pieces draw them, and no legs yet.
TEST(Figure, FiveMissesInAGameShowAllButTheLegs)
{
    std::string dir = MakeFixtureDir("figure-five-misses");
    CopyShippedData(dir);
    for (int i = 1; i <= 30; ++i) WriteFile(dir, "LISTE" + std::to_string(i) + ".TXT", "KALUNDO\r\n");
    // B, C, E, F and G: none of them is in the word. The script then runs
    // out while the game waits for the sixth letter.
    SimRun run = RunSim(dir, 1, {{295, 255}, {325, 255}, {385, 255}, {415, 255}, {265, 285}});
    EXPECT_EQ(run.ExitStatus, SimScriptEnded) << run.Output;
    ASSERT_EQ(run.Screen.size(), 640u * 480u) << run.ScreenshotPath;

    InDataFolder here;
    HeadlessReset();
    DrawGallows();
    for (int i = 0; i < 4; ++i) Pieces[i].Draw();
    for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < 250; ++x)
            ASSERT_EQ(ScreenAt(run.Screen, x, y), GetPixel(x, y)) << "at " << x << "," << y << "; see " << run.ScreenshotPath;
}

}  // namespace
