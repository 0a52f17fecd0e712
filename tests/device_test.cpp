// The graphics device's rules that the board and the pictures rely on:
// viewports with clipping on and off, clearing, bars, lines and device text;
// and the mouse driver's press queue that every host posts into.
#include <gtest/gtest.h>
#include "platform/graph.h"
#include "hosts/headless/headless.h"
#include "platform/mouse.h"
#include "platform/press_queue.h"
#include "platform/random.h"
#include "screen/picking.h"

// Pixels of colour c inside the screen rectangle (x1, y1)-(x2, y2).
static int CountColour(int x1, int y1, int x2, int y2, uint16_t c)
{
    SetViewPort(0, 0, 639, 479, true);
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += GetPixel(x, y) == c;
    return n;
}

TEST(Device, ClipOnLimitsDrawingToTheViewport)
{
    HeadlessReset();
    SetViewPort(100, 100, 199, 149, true);
    PutPixel(0, 0, 4);      // the viewport's corner: (100, 100) on the screen
    PutPixel(-1, 0, 4);     // left of it
    PutPixel(100, 0, 4);    // right of it
    PutPixel(99, 49, 4);    // the opposite corner
    SetFillStyle(1, 2);
    Bar(-50, 10, 300, 20);  // clipped to x 100..199
    EXPECT_EQ(GetPixel(0, 0), 4);
    EXPECT_EQ(CountColour(0, 0, 639, 479, 4), 2);
    EXPECT_EQ(GetPixel(99, 49), 0) << "GetPixel is relative to the viewport: (99,49) is screen (199,149)";
    SetViewPort(0, 0, 639, 479, true);
    EXPECT_EQ(GetPixel(199, 149), 4);
    EXPECT_EQ(CountColour(0, 0, 639, 479, 2), 100 * 11);
    EXPECT_EQ(GetPixel(100, 110), 2);
    EXPECT_EQ(GetPixel(99, 110), 0);
}

TEST(Device, ClipOffIsLimitedOnlyByTheScreen)
{
    HeadlessReset();
    SetViewPort(250, 130, 639, 200, false);
    PutPixel(0, 100, 4);     // below the viewport: drawn at (250, 230)
    PutPixel(-10, 0, 4);     // left of it: (240, 130)
    PutPixel(400, 0, 4);     // off the screen's right edge: nowhere, no wrap
    PutPixel(0, 400, 4);     // off the bottom: nowhere
    SetFillStyle(1, 6);
    Bar(380, 340, 500, 500);  // (630..639, 470..479) remain on the screen
    SetViewPort(0, 0, 639, 479, true);
    EXPECT_EQ(GetPixel(250, 230), 4);
    EXPECT_EQ(GetPixel(240, 130), 4);
    EXPECT_EQ(CountColour(0, 0, 639, 479, 4), 2);
    EXPECT_EQ(CountColour(0, 0, 639, 479, 6), 10 * 10);
}

TEST(Device, ClearViewPortClearsCornersKeepsFillAndHomesThePosition)
{
    HeadlessReset();
    SetFillStyle(1, 7);
    Bar(0, 0, 639, 479);
    SetViewPort(250, 431, 550, 479, false);
    MoveTo(20, 5);
    ClearViewPort();
    EXPECT_EQ(GetX(), 0);
    EXPECT_EQ(GetY(), 0);
    SetViewPort(0, 0, 639, 479, true);
    EXPECT_EQ(CountColour(250, 431, 550, 479, 0), 301 * 49);
    EXPECT_EQ(GetPixel(249, 431), 7);
    EXPECT_EQ(GetPixel(551, 479), 7);
    EXPECT_EQ(GetPixel(250, 430), 7);
    Bar(0, 0, 0, 0);  // the fill colour survived the clear
    EXPECT_EQ(GetPixel(0, 0), 7);
}

TEST(Device, BarIsInclusiveAndLeavesThePositionAlone)
{
    HeadlessReset();
    MoveTo(3, 4);
    SetFillStyle(1, 8);
    Bar(10, 10, 25, 479);
    EXPECT_EQ(GetX(), 3);
    EXPECT_EQ(GetY(), 4);
    EXPECT_EQ(CountColour(0, 0, 639, 479, 8), 16 * 470);
}

TEST(Device, LinesIncludeBothEndsAtThicknessOneAndThree)
{
    struct Case {
        int16_t x1, y1, x2, y2;
        uint16_t thickness;
        int pixels;                // how many the line sets
        int16_t insideX, insideY;  // a pixel it must set
        int16_t outsideX, outsideY;
    };
    const Case cases[] = {
        {10, 10, 20, 10, 1, 11, 20, 10, 21, 10},  // horizontal, both ends
        {10, 10, 10, 30, 1, 21, 10, 30, 10, 31},  // vertical
        {10, 10, 20, 20, 1, 11, 20, 20, 21, 21},  // diagonal
        {10, 10, 20, 10, 3, 33, 20, 11, 20, 12},  // thick horizontal: rows 9..11
        {140, 15, 140, 95, 3, 243, 141, 95, 142, 50},  // thick vertical: columns 139..141
    };
    for (const Case &c : cases) {
        HeadlessReset();
        SetColor(6);
        SetLineStyle(0, 0, c.thickness);
        Line(c.x1, c.y1, c.x2, c.y2);
        SCOPED_TRACE(testing::Message() << "line " << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2
                                        << " thickness " << c.thickness);
        EXPECT_EQ(CountColour(0, 0, 639, 479, 6), c.pixels);
        EXPECT_EQ(GetPixel(c.x1, c.y1), 6);
        EXPECT_EQ(GetPixel(c.insideX, c.insideY), 6);
        EXPECT_EQ(GetPixel(c.outsideX, c.outsideY), 0);
    }
}

TEST(Device, ViewportMovesThePositionAndTwoOutTextsSitSideBySide)
{
    HeadlessReset();
    MoveTo(50, 50);
    SetViewPort(0, 0, 639, 479, true);
    EXPECT_EQ(GetX(), 0);
    SetTextStyle(SmallFont, 0, 7);
    SetColor(6);
    int16_t first = TextWidth("Not a valid Windows BitMap File.");
    ASSERT_GT(first, 100);
    OutText("Not a valid Windows BitMap File.");
    EXPECT_EQ(GetX(), first);
    OutText("Cannot read compressed files.");
    EXPECT_EQ(GetX(), first + TextWidth("Cannot read compressed files."));
    // The second message's ink starts right of the first's and none lies
    // beyond where the position ended.
    int leftOfSecond = 640, rightmost = -1;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 640; ++x)
            if (GetPixel(x, y) == 6) {
                if (x >= first) leftOfSecond = std::min(leftOfSecond, x);
                rightmost = std::max(rightmost, x);
            }
    EXPECT_LT(leftOfSecond, first + 12);
    EXPECT_LT(rightmost, GetX());
    EXPECT_GT(CountColour(0, 0, first - 1, 40, 6), 50);
}

TEST(Device, DrawingBeforeTheScreenIsOpenStopsTheRun)
{
    HeadlessReset();
    CloseGraph();
    EXPECT_EXIT(SetViewPort(0, 0, 639, 479, true), testing::ExitedWithCode(1), "");
}

TEST(Random, BoundsAndUniformity)
{
    RandomSeed(7);
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(1), 0);
    int counts[30] = {};
    for (int i = 0; i < 30000; ++i) {
        uint16_t r = Random(30);
        ASSERT_LT(r, 30);
        ++counts[r];
    }
    for (int c : counts) EXPECT_NEAR(c, 1000, 150);
    RandomSeed(7);
    uint16_t first = Random(65535);
    RandomSeed(7);
    EXPECT_EQ(Random(65535), first) << "the same seed gives the same run";
}

TEST(PressQueue, CountsPressesKeepsTheLatestPointAndSaturates)
{
    HeadlessReset();
    uint16_t count = 9, x = 9, y = 9;
    // Presses posted while nothing asked: all counted, the latest point kept.
    PostPress(10, 20);
    PostPress(300, 400);
    PostPress(639, 479);
    MouseDriverReadPress(&count, &x, &y);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(x, 639);
    EXPECT_EQ(y, 479);
    // The query took them: the next one sees only what came after.
    PostPress(1, 2);
    MouseDriverReadPress(&count, &x, &y);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    // A flood stops counting at 65535 instead of wrapping to a small count.
    for (int i = 0; i < 70000; ++i) PostPress(static_cast<uint16_t>(i % 640), 5);
    MouseDriverReadPress(&count, &x, &y);
    EXPECT_EQ(count, 65535);
    EXPECT_EQ(x, 69999 % 640);
    // A typed letter is a press in the middle of its key; other characters
    // post nothing.
    PostTypedKey('1');
    EXPECT_EQ(QueuedPresses(), 0);
    PostTypedKey('b');
    EXPECT_EQ(QueuedPresses(), 1);
    MouseDriverReadPress(&count, &x, &y);
    EXPECT_EQ(x, 295);
    EXPECT_EQ(y, 255);
}
