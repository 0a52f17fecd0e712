// The game driver's score placement and the error stop's report, with the
// error numbers of failed opens and reads.
#include <gtest/gtest.h>
#include <sys/stat.h>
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
    EXPECT_EQ(OpenErrorNumber(ENOTDIR), 3);
    EXPECT_EQ(OpenErrorNumber(EMFILE), 4);
    // Other numbers below 64 are the system's own; from 64 on they would meet
    // the harness's statuses (64 to 79) and the 100 of a short read, so they
    // give 5, as a number the system never gives does.
    EXPECT_EQ(OpenErrorNumber(ENFILE), ENFILE);
    EXPECT_EQ(OpenErrorNumber(63), 63);
    for (int number : {64, 73, 75, 79, 100, 133, 255, 256, 0, -1}) EXPECT_EQ(OpenErrorNumber(number), 5) << number;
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

// Makes dir/name a FIFO, or a link to /dev/zero, in place of a data file.
static void NotAFile(const std::string &dir, const std::string &name, bool fifo)
{
    std::string path = dir + "/" + name;
    std::filesystem::remove(path);
    if (fifo)
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0) << path;
    else
        std::filesystem::create_symlink("/dev/zero", path);
}

TEST(ErrorStop, ADataFileThatIsNoFileIsRefusedAsMissing)
{
    // A FIFO nobody writes to would hold the game at its open, /dev/zero
    // would feed it for ever: both are refused as a missing file is, the
    // text files with error 2 at their open.
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFO" : "/dev/zero");
        std::string lists = MakeFixtureDir(std::string("no-file-lists-") + (fifo ? "fifo" : "zero"));
        CopyShippedData(lists);
        for (int i = 1; i <= 30; ++i) NotAFile(lists, "LISTE" + std::to_string(i) + ".TXT", fifo);
        SimRun run = RunSim(lists, 1, {});
        EXPECT_EQ(run.ExitStatus, 2) << run.Output;
        EXPECT_NE(run.Output.find("Runtime error 002 at opening LISTE"), std::string::npos) << run.Output;

        std::string alpha = MakeFixtureDir(std::string("no-file-alpha-") + (fifo ? "fifo" : "zero"));
        CopyShippedData(alpha);
        NotAFile(alpha, "ALPHA.TXT", fifo);
        run = RunSim(alpha, 1, {});
        EXPECT_EQ(run.ExitStatus, 2) << run.Output;
        EXPECT_NE(run.Output.find("Runtime error 002 at opening ALPHA.TXT."), std::string::npos) << run.Output;

        // A picture that is no file is left out, as a missing one is: the
        // title screen without its head, and no message.
        std::string picture = MakeFixtureDir(std::string("no-file-picture-") + (fifo ? "fifo" : "zero"));
        CopyShippedData(picture);
        NotAFile(picture, "tete.bmp", fifo);
        std::string missing = MakeFixtureDir("no-file-picture-missing");
        CopyShippedData(missing);
        std::filesystem::remove(missing + "/tete.bmp");
        SimRun shown = RunSim(picture, 1, {}, {"--stop-at", "1000"});
        SimRun without = RunSim(missing, 1, {}, {"--stop-at", "1000"});
        EXPECT_EQ(shown.ExitStatus, SimScriptEnded) << shown.Output;
        ASSERT_EQ(shown.Screen.size(), 640u * 480u);
        EXPECT_TRUE(shown.Screen == without.Screen) << "the title screen differs from the one without tete.bmp";
    }
}
