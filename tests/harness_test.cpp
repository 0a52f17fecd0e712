// kalundo-sim itself: a whole run on the shipped data, the press queue, the
// stop at a virtual time, and malformed command lines.
#include <gtest/gtest.h>
#include "tests/harness.h"

TEST(Harness, AWholeRunOnTheShippedDataEndsWithTheEndKey)
{
    std::string dir = MakeFixtureDir("harness-shipped");
    CopyShippedData(dir);
    // A click beside the keyboard, then the end key: the first is handed out
    // and ignored, the second ends the game and the run.
    SimRun run = RunSim(dir, 42, {{500, 300}, {325, 375}});
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    std::vector<std::string> events = EventsWithoutTimes(run.Events);
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events[7], "press 500,300");
    EXPECT_EQ(events[8], "press 325,375");
    EXPECT_EQ(events[9], "sound 300");
    EXPECT_EQ(events.back(), "exit 0");
    // The screenshot is the board as the run left it: the keys are there.
    ASSERT_EQ(run.Screen.size(), 640u * 480u);
    EXPECT_EQ(ScreenAt(run.Screen, 265, 242), 15);
    EXPECT_EQ(ScreenAt(run.Screen, 430, 300), 8);

    // Without clicks the run ends at the first query with status 3.
    SimRun idle = RunSim(dir, 42, {});
    EXPECT_EQ(idle.ExitStatus, 3);
    EXPECT_EQ(EventsWithoutTimes(idle.Events).back(), "exit 3");
}

TEST(Harness, StopAtEndsTheRunAtThatVirtualTime)
{
    std::string dir = MakeFixtureDir("harness-stop");
    CopyShippedData(dir);
    SimRun run = RunSim(dir, 1, {}, {"--stop-at", "1000"});
    EXPECT_EQ(run.ExitStatus, 3);
    EXPECT_EQ(run.Events.back(), "1000 exit 3");
    // The title screen is up: the head picture stands on line 290 from x 190.
    int lit = 0;
    for (int y = 150; y <= 290; ++y)
        for (int x = 190; x < 400; ++x) lit += ScreenAt(run.Screen, x, y) != 0;
    EXPECT_GT(lit, 200);
}

TEST(Harness, MalformedCommandLinesAreRefused)
{
    std::string dir = MakeFixtureDir("harness-args");
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"--click", "12"}, {"--click", "1,2,3"}, {"--seed", "x"}, {"--bogus"}, {"--events"}}) {
        SimRun run = RunSim(dir, 1, {}, args);
        EXPECT_EQ(run.ExitStatus, 64) << args[0];
        EXPECT_NE(run.Output.find("usage: kalundo-sim"), std::string::npos);
    }
}

TEST(Harness, ARunThatNeverAsksForAClickEndsAfterAVirtualDay)
{
    // Every entry is won at once (an empty line, one letter, a letter and a
    // dash), so no game ever asks for a click; the run ends after a day of
    // virtual time with status 3.
    std::string dir = MakeFixtureDir("harness-day");
    CopyShippedData(dir);
    for (int i = 1; i <= 30; ++i) WriteFile(dir, "LISTE" + std::to_string(i) + ".TXT", "\r\nA\r\nA-\r\n");
    SimRun run = RunSim(dir, 1, {});
    EXPECT_EQ(run.ExitStatus, 3) << run.Output;
    ASSERT_FALSE(run.Events.empty());
    EXPECT_EQ(run.Events.back(), "86400000 exit 3");
    for (const std::string &event : run.Events) ASSERT_EQ(event.find("press"), std::string::npos) << event;
}

TEST(Harness, AnOutputThatCannotBeWrittenFailsTheRun)
{
    // /dev/full takes the open and fails the write; a missing folder fails
    // the open. Either way the harness says so and ends with status 73.
    std::string dir = MakeFixtureDir("harness-unwritable");
    CopyShippedData(dir);
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"--screenshot", dir + "/missing/board.png"},
             {"--events", dir + "/missing/game.log"},
             {"--screenshot", "/dev/full"},
             {"--events", "/dev/full"}}) {
        SimRun run = RunSim(dir, 1, {{325, 375}}, args);
        EXPECT_EQ(run.ExitStatus, 73) << args[0] << " " << args[1];
        EXPECT_NE(run.Output.find("kalundo-sim: cannot write " + args[1]), std::string::npos) << run.Output;
    }
}
