// The game driver's score placement and the error stop's report.
#include <gtest/gtest.h>
#include "game/driver.h"
#include "platform/headless.h"
#include "platform/runerror.h"

TEST(Driver, ScorePlacementByRange)
{
    const struct {
        int16_t score, x;
    } cases[] = {
        {0, 589},    {9, 589},     {10, 582},   {99, 582},    {100, 578},   {999, 578},
        {1000, 572}, {9999, 572},  {10000, -1}, {32767, -1},  {-1, 582},    {-9, 582},
        {-10, 578},  {-99, 578},   {-100, 572}, {-999, 572},  {-1000, -1},  {-32768, -1},
    };
    for (const auto &c : cases) EXPECT_EQ(ScoreTextX(c.score), c.x) << "score " << c.score;
}

TEST(ErrorStop, ReportsNumberAndPlaceThenExitsWithTheNumber)
{
    HeadlessReset();
    EXPECT_EXIT(RunError(2, "opening LISTE17.TXT"), testing::ExitedWithCode(2),
                "^Runtime error 002 at opening LISTE17\\.TXT\\.\n$");
    EXPECT_EXIT(RunError(100, "reading corps.bmp"), testing::ExitedWithCode(100),
                "^Runtime error 100 at reading corps\\.bmp\\.\n$");
}

TEST(ErrorStop, OpenFailuresMapToTheirErrorNumbers)
{
    EXPECT_EQ(OpenErrorNumber(ENOENT), 2);
    EXPECT_EQ(OpenErrorNumber(EACCES), 5);
    EXPECT_EQ(OpenErrorNumber(EISDIR), 5);
}
