// The board's raised keys and their shared edges, and the key hit table.
#include <gtest/gtest.h>
#include <unistd.h>
#include "platform/graph.h"
#include "hosts/headless/headless.h"
#include "screen/board.h"
#include "screen/key_labels.h"
#include "screen/picking.h"
#include "tests/harness.h"

enum : uint16_t { Black = 0, LightGrey = 7, DarkGrey = 8, White = 15 };

TEST(Board, ABevelButtonHasItsBandsAndCorners)
{
    HeadlessReset();
    DrawBevelButton(100, 50);
    const struct {
        int16_t x, y;
        uint16_t colour;
    } pixels[] = {
        {100, 50, LightGrey}, {101, 51, LightGrey}, {102, 52, LightGrey},  // top-left diagonal
        {130, 80, LightGrey}, {129, 79, LightGrey}, {128, 78, LightGrey},  // bottom-right diagonal
        {115, 50, White},     {115, 52, White},     {100, 65, White},     {102, 65, White},
        {115, 80, DarkGrey},  {115, 78, DarkGrey},  {130, 65, DarkGrey},  {128, 65, DarkGrey},
        {130, 50, DarkGrey},  {129, 51, DarkGrey},  {128, 52, DarkGrey},  // top-right: dark wins
        {129, 50, White},     {128, 51, White},                           // ... on a three-step diagonal
        {100, 80, DarkGrey},  {101, 79, DarkGrey},  {102, 78, DarkGrey},  // bottom-left
        {100, 79, White},     {101, 78, White},
        {103, 53, LightGrey}, {115, 65, LightGrey}, {127, 77, LightGrey},  // the face
        {99, 50, Black},      {131, 80, Black},     {100, 81, Black},
    };
    for (const auto &p : pixels) EXPECT_EQ(GetPixel(p.x, p.y), p.colour) << "at " << p.x << "," << p.y;
}

TEST(Board, SharedKeyEdgesTakeTheLaterKeysWhiteBandAndOuterEdgesStayDark)
{
    HeadlessReset();
    std::string dir = MakeFixtureDir("board-keyboard");
    CopyShippedData(dir);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    DrawKeyboard(250, 240);
    // The shared line between two keys is white from the later key's band,
    // except the later key's top-left corner pixel.
    for (int y = 241; y < 270; ++y) EXPECT_EQ(GetPixel(280, y), White) << "A|B edge at y " << y;
    EXPECT_EQ(GetPixel(280, 240), LightGrey);
    for (int x = 251; x < 280; ++x) EXPECT_EQ(GetPixel(x, 270), White) << "A/G edge at x " << x;
    EXPECT_EQ(GetPixel(250, 270), LightGrey);
    EXPECT_EQ(GetPixel(280, 270), LightGrey) << "H's own top-left corner";
    for (int x = 311; x < 340; ++x) EXPECT_EQ(GetPixel(x, 360), White) << "U/end key edge at x " << x;
    EXPECT_EQ(GetPixel(340, 360), DarkGrey) << "the end key's top-right corner";
    // Outer edges no later key covers stay dark grey, but for two corner pixels.
    for (int y = 240; y < 360; ++y) EXPECT_EQ(GetPixel(430, y), DarkGrey) << "right edge at y " << y;
    EXPECT_EQ(GetPixel(430, 360), LightGrey);
    for (int x = 250; x < 340; ++x) EXPECT_EQ(GetPixel(x, 390), DarkGrey) << "bottom edge at x " << x;
    EXPECT_EQ(GetPixel(340, 390), LightGrey);
    for (int x = 341; x <= 429; ++x) EXPECT_EQ(GetPixel(x, 360), DarkGrey) << "row 4 bottom at x " << x;
    for (int y = 361; y < 390; ++y) EXPECT_EQ(GetPixel(340, y), DarkGrey) << "end key right at y " << y;
    // Nothing right of the end key.
    EXPECT_EQ(GetPixel(400, 375), Black);
    // The "Fin" caption in black on the end key's face, the labels in red.
    int black = 0, red = 0;
    for (int y = 363; y < 388; ++y)
        for (int x = 313; x < 338; ++x) black += GetPixel(x, y) == Black;
    for (int y = 243; y < 268; ++y)
        for (int x = 253; x < 278; ++x) red += GetPixel(x, y) == 4;
    EXPECT_GT(black, 20);
    EXPECT_GT(red, 20);
}

TEST(Board, ShortAndLongKeyLabelFiles)
{
    // Fewer than 26 labels leave the remaining keys blank; a long file never
    // overruns the label buffer and still labels the keys from its start; a
    // Ctrl-Z ends the labels.
    const struct {
        const char *name;
        std::string alpha;
        bool keyZLabelled;
    } cases[] = {
        {"short", "ABC", false},
        {"long", std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ") + std::string(500, 'Q'), true},
        {"ctrl-z", std::string("ABCDEFGHIJKLMNOPQRSTUVWXY\x1aZ"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessReset();
        std::string dir = MakeFixtureDir(std::string("board-alpha-") + c.name);
        WriteFile(dir, "ALPHA.TXT", c.alpha);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        DrawKeyboard(250, 240);
        int red = 0;
        for (int y = 363; y < 388; ++y)
            for (int x = 283; x < 308; ++x) red += GetPixel(x, y) == 4;
        EXPECT_EQ(red > 0, c.keyZLabelled);
    }
}

// ALPHA.TXT's bytes at every kind of place: a CR, an LF, CR LF or a Ctrl-Z
// at the start of the file, in the middle of the letters, right after the
// 26th, 27th and 28th byte. Every byte up to a Ctrl-Z counts, line ends too,
// and nothing past the 28th is read; positions not read are blanks.
TEST(Board, KeyLabelBytesCountAtTheStartTheMiddleAndTheEnd)
{
    const std::string az = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    struct Case {
        std::string file;
        int read;
        std::string labels;  // positions 1..28
    };
    const std::vector<Case> cases = {
        {az, 26, az + "  "},
        {"\r" + az, 27, "\r" + az + " "},
        {"ABCDEFGHIJKLM\rNOPQRSTUVWXYZ", 27, "ABCDEFGHIJKLM\rNOPQRSTUVWXYZ "},
        {az + "\r", 27, az + "\r "},
        {"\n" + az, 27, "\n" + az + " "},
        {az + "\n", 27, az + "\n "},
        {"\r\n" + az, 28, "\r\n" + az},
        {"ABCDEFGHIJKLM\r\nNOPQRSTUVWXYZ", 28, "ABCDEFGHIJKLM\r\nNOPQRSTUVWXYZ"},
        {az + "\r\n", 28, az + "\r\n"},
        {az + "\r\nQQQ", 28, az + "\r\n"},
        {"\x1a" + az, 0, std::string(28, ' ')},
        {"ABCDEFGHIJKLM\x1aNOPQRSTUVWXYZ", 13, "ABCDEFGHIJKLM" + std::string(15, ' ')},
        {az + "\x1a\r\n", 26, az + "  "},
        {az + "\r\x1a\n", 27, az + "\r "},
        {az + "\r\n\x1a", 28, az + "\r\n"},
        {az + "\r\nQ\x1a", 28, az + "\r\n"},
        {"", 0, std::string(28, ' ')},
    };
    std::string dir = MakeFixtureDir("board-alpha-positions");
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.file));
        WriteFile(dir, "ALPHA.TXT", c.file);
        FILE *file = std::fopen((dir + "/ALPHA.TXT").c_str(), "rb");
        ASSERT_NE(file, nullptr);
        uint8_t labels[KeyLabelBufferSize + 1];
        bool failed = true;
        EXPECT_EQ(ReadKeyLabels(file, labels, &failed), c.read);
        EXPECT_FALSE(failed);
        std::fclose(file);
        EXPECT_EQ(std::string(reinterpret_cast<const char *>(labels + 1), KeyLabelBufferSize), c.labels);
    }
}

TEST(Board, AMissingKeyLabelFileStopsTheRunWithError2)
{
    HeadlessReset();
    ASSERT_EQ(chdir(MakeFixtureDir("board-no-alpha").c_str()), 0);
    EXPECT_EXIT(DrawKeyboard(250, 240), testing::ExitedWithCode(2), "^Runtime error 002 at opening ALPHA\\.TXT\\.\n");
}

TEST(Board, TheScoreBoxLeavesTheTextStyleForPictureMessages)
{
    HeadlessReset();
    DrawScoreBox();
    EXPECT_EQ(GetPixel(560, 420), LightGrey);
    EXPECT_EQ(GetPixel(595, 420), White);
    EXPECT_EQ(GetPixel(595, 450), DarkGrey);
    EXPECT_EQ(GetPixel(631, 435), Black);
    // Device text now comes out in blue.
    MoveTo(0, 0);
    OutText("X");
    int blue = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) blue += GetPixel(x, y) == 1;
    EXPECT_GT(blue, 0);
}

TEST(HitTable, SharedEdgesBelongToTheKeyRightOrBelow)
{
    const struct {
        uint16_t x, y;
        uint8_t code;
    } cases[] = {
        {250, 240, 'A'}, {280, 255, 'B'}, {265, 270, 'G'}, {280, 270, 'H'}, {310, 330, 'U'},
        {310, 360, 27},  {340, 360, 27},  {341, 360, 'V'}, {430, 240, 'F'}, {340, 390, 27},
        {430, 360, 'X'}, {279, 269, 'A'}, {295, 375, 'Z'}, {250, 390, 'Y'},
        // outside every key: the code stays what it was
        {249, 240, 0},   {431, 240, 0},   {250, 391, 0},   {400, 375, 0},   {341, 361, 0},
    };
    for (const auto &c : cases) EXPECT_EQ(KeyAt(c.x, c.y, 0), c.code) << "at " << c.x << "," << c.y;
    EXPECT_EQ(KeyAt(400, 375, 'Q'), 'Q');
}
