// The game driver's score placement and the error stop's report, with the
// error numbers of failed opens and reads.
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <string>
#include "game/driver.h"
#include "game/word_lists.h"
#include "hosts/headless/headless.h"
#include "platform/runerror.h"
#include "screen/board.h"
#include "tests/harness.h"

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

TEST(ErrorStop, ShortReadsGive100AndFailedReadsTheSystemsNumber)
{
    std::string dir = MakeFixtureDir("read-errors");
    WriteFile(dir, "one.txt", "A");
    FILE *file = std::fopen((dir + "/one.txt").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char byte[2];
    EXPECT_EQ(std::fread(byte, 1, 2, file), 1u);
    EXPECT_EQ(ReadErrorNumber(file), 100);
    std::fclose(file);
    // A folder opens like a file, and every read of it fails (EISDIR): 5.
    file = std::fopen(dir.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(std::fread(byte, 1, 1, file), 0u);
    EXPECT_EQ(ReadErrorNumber(file), 5);
    std::fclose(file);
}

TEST(ErrorStop, TheTextFilesReadersStopWithTheSystemsNumberWhenAReadFails)
{
    // A folder in place of the word lists or of ALPHA.TXT: the open succeeds,
    // the first read fails, and the run stops with 5, as a picture's would.
    HeadlessReset();
    std::string lists = MakeFixtureDir("read-error-lists");
    for (int i = 1; i <= 30; ++i) std::filesystem::create_directories(lists + "/LISTE" + std::to_string(i) + ".TXT");
    ASSERT_EQ(chdir(lists.c_str()), 0);
    EXPECT_EXIT(LoadWordList(), testing::ExitedWithCode(5), "^Runtime error 005 at reading LISTE[0-9]+\\.TXT\\.\n");

    std::string alpha = MakeFixtureDir("read-error-alpha");
    std::filesystem::create_directories(alpha + "/ALPHA.TXT");
    ASSERT_EQ(chdir(alpha.c_str()), 0);
    EXPECT_EXIT(DrawKeyboard(250, 240), testing::ExitedWithCode(5), "^Runtime error 005 at reading ALPHA\\.TXT\\.\n");
}
