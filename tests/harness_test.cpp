// kalundo-sim itself: a whole run on the shipped data, the press queue, the
// stop at a virtual time, malformed command lines, outputs that cannot be
// written, a closed stderr, and a long run's memory.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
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
    // The title tune's seven events, the two presses and the beep, ..., the end.
    ASSERT_GE(events.size(), 11u);
    EXPECT_EQ(events[7], "press 500,300");
    EXPECT_EQ(events[8], "press 325,375");
    EXPECT_EQ(events[9], "sound 300");
    EXPECT_EQ(events.back(), "exit 0");
    // The screenshot is the board as the run left it: the keys are there.
    ASSERT_EQ(run.Screen.size(), 640u * 480u);
    EXPECT_EQ(ScreenAt(run.Screen, 265, 242), 15);
    EXPECT_EQ(ScreenAt(run.Screen, 430, 300), 8);

    // Without clicks the run ends at the first query with the harness's own
    // status, which no error stop gives.
    SimRun idle = RunSim(dir, 42, {});
    EXPECT_EQ(idle.ExitStatus, 79);
    EXPECT_EQ(EventsWithoutTimes(idle.Events).back(), "exit 79");
}

TEST(Harness, StopAtEndsTheRunAtThatVirtualTime)
{
    std::string dir = MakeFixtureDir("harness-stop");
    CopyShippedData(dir);
    SimRun run = RunSim(dir, 1, {}, {"--stop-at", "1000"});
    EXPECT_EQ(run.ExitStatus, 79);
    EXPECT_EQ(run.Events.back(), "1000 exit 79");
    // The title screen is up: the head picture stands on line 290 from x 190.
    int lit = 0;
    for (int y = 150; y <= 290; ++y)
        for (int x = 190; x < 400; ++x) lit += ScreenAt(run.Screen, x, y) != 0;
    EXPECT_GT(lit, 200);
}

TEST(Harness, MalformedCommandLinesAreRefused)
{
    // Numbers are digits only and in range (a seed up to 2^64-1, a click on
    // the 640x480 screen); paths are not empty. RunSim's own --seed 1 and
    // output paths come first, so these come last and count.
    std::string dir = MakeFixtureDir("harness-args");
    CopyShippedData(dir);
    for (const std::vector<std::string> &args : std::vector<std::vector<std::string>>{
             {"--click", "12"}, {"--click", "1,2,3"}, {"--click", "-1,2"}, {"--click", "1,-2"},
             {"--click", "640,0"}, {"--click", "0,480"}, {"--click", "+1,2"}, {"--click", " 1,2"},
             {"--click", "1,"}, {"--click", ",2"}, {"--click", "99999999999999999999,1"},
             {"--seed", "x"}, {"--seed", "-1"}, {"--seed", "18446744073709551616"}, {"--seed", "+5"},
             {"--seed", " 5"}, {"--seed", "5 "}, {"--seed", ""}, {"--stop-at", "-1"},
             {"--stop-at", "99999999999999999999"}, {"--events", ""}, {"--screenshot", ""}, {"--data", ""},
             {"--bogus"}, {"--events"}}) {
        SimRun run = RunSim(dir, 1, {}, args);
        EXPECT_EQ(run.ExitStatus, 64) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(run.Output.find("usage: kalundo-sim"), std::string::npos);
        const std::string said = run.Output.substr(0, run.Output.find('\n'));
        EXPECT_EQ(said.rfind("kalundo-sim: ", 0), 0u) << run.Output;
        EXPECT_NE(said.find(args[0]), std::string::npos) << run.Output;
    }
    // The largest of each is taken: the corners of the screen, the last seed.
    SimRun edge = RunSim(dir, 1, {{639, 479}, {0, 0}}, {"--seed", "18446744073709551615"});
    EXPECT_EQ(edge.ExitStatus, 79) << edge.Output;
    EXPECT_EQ(EventsWithoutTimes(edge.Events)[8], "press 0,0");
}

TEST(Harness, ARunThatNeverAsksForAClickEndsAfterAVirtualDay)
{
    // Every entry is won at once (an empty line, one letter, a letter and a
    // dash), so no game ever asks for a click; the run ends after a day of
    // virtual time with status 79.
    std::string dir = MakeFixtureDir("harness-day");
    CopyShippedData(dir);
    for (int i = 1; i <= 30; ++i) WriteFile(dir, "LISTE" + std::to_string(i) + ".TXT", "\r\nA\r\nA-\r\n");
    SimRun run = RunSim(dir, 1, {});
    EXPECT_EQ(run.ExitStatus, 79) << run.Output;
    ASSERT_FALSE(run.Events.empty());
    EXPECT_EQ(run.Events.back(), "86400000 exit 79");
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

// Runs a shell command line under `timeout`, returning its exit status.
static int Shell(const std::string &command)
{
    int status = std::system(("timeout -k 5 " + std::to_string(SimTimeLimitSeconds) + " sh -c '" + command + "'").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Harness, AnErrorStopCompletesWhenStderrIsAClosedPipe)
{
    // The run's stderr is a pipe whose reader has already gone: the error
    // stop's message cannot be written, but the run still writes its event
    // log and ends with the error's number.
    std::string dir = MakeFixtureDir("harness-closed-stderr");
    std::string data = dir + "/data", log = dir + "/game.log", status = dir + "/status";
    std::filesystem::create_directories(data);
    Shell("{ sleep 0.2; \"" + std::string(KALUNDO_SIM) + "\" --data \"" + data + "\" --events \"" + log +
          "\" 2>&1; echo $? >\"" + status + "\"; } | true");
    std::ifstream statusFile(status);
    int exitStatus = -1;
    statusFile >> exitStatus;
    EXPECT_EQ(exitStatus, 2) << "141 is death by SIGPIPE";
    std::ifstream logFile(log);
    std::string line, last;
    while (std::getline(logFile, line)) last = line;
    EXPECT_EQ(last, "2525 exit 2");
}

TEST(Harness, AScreenshotThatFailsLeavesNoFile)
{
    // Files may grow to 1 KB only, and a write past that fails (SIGXFSZ
    // ignored): the 640x480 PNG cannot be written whole. Neither the file
    // asked for nor a part of it is left in the folder.
    std::string dir = MakeFixtureDir("harness-screenshot-fails");
    std::string data = dir + "/data", shots = dir + "/shots";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(shots);
    CopyShippedData(data);
    int status = Shell("trap \"\" XFSZ; ulimit -f 1; exec \"" + std::string(KALUNDO_SIM) + "\" --data \"" + data +
                       "\" --stop-at 1000 --screenshot \"" + shots + "/title.png\" 2>/dev/null");
    EXPECT_EQ(status, 73);
    EXPECT_TRUE(std::filesystem::is_empty(shots)) << std::filesystem::directory_iterator(shots)->path();

    // Without the limit the same screenshot is written, and replaces an older one.
    WriteFile(shots, "title.png", "old");
    status = Shell("exec \"" + std::string(KALUNDO_SIM) + "\" --data \"" + data + "\" --stop-at 1000 --screenshot \"" +
                   shots + "/title.png\"");
    EXPECT_EQ(status, 79);
    EXPECT_EQ(ReadScreenPng(shots + "/title.png").size(), 640u * 480u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shots), std::filesystem::directory_iterator()), 1);
}

// The peak resident memory in kilobytes of one kalundo-sim run with `args`,
// -1 when it did not end by itself; *status is its exit status.
static long PeakKilobytes(const std::vector<std::string> &args, int *exitStatus)
{
    pid_t child = fork();
    if (child == 0) {
        std::vector<char *> argv = {const_cast<char *>(KALUNDO_SIM)};
        for (const std::string &arg : args) argv.push_back(const_cast<char *>(arg.c_str()));
        argv.push_back(nullptr);
        alarm(SimTimeLimitSeconds);
        // Under AddressSanitizer freed blocks wait in its quarantine (256 MB)
        // before they are reused, which would read as growth; without it the
        // harness's own memory is measured.
        const char *asan = std::getenv("ASAN_OPTIONS");
        std::string options = std::string(asan ? asan : "") + (asan && *asan ? ":" : "") + "quarantine_size_mb=0";
        setenv("ASAN_OPTIONS", options.c_str(), 1);
        execv(KALUNDO_SIM, argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status)) return -1;
    *exitStatus = WEXITSTATUS(status);
    return usage.ru_maxrss;
}

TEST(Harness, ALongRunsEventLogIsWrittenAsItGoesInFlatMemory)
{
    // Lists of one-letter words: every game is won at once, about 2.8 s of
    // virtual time and 10 events each. 1 000 games and 100 000 games take
    // the same memory, and the log holds every event of them.
    std::string dir = MakeFixtureDir("harness-long-run");
    std::string data = dir + "/data";
    std::filesystem::create_directories(data);
    CopyShippedData(data);
    for (int i = 1; i <= 30; ++i) WriteFile(data, "LISTE" + std::to_string(i) + ".TXT", "A\r\nA\r\n");
    const uint64_t game = 1790 + 1000;  // the win tune and the pause after the game
    auto games = [&](uint64_t n) { return std::to_string(2525 + n * game + 100); };
    int smallStatus = 0, largeStatus = 0;
    long small = PeakKilobytes({"--data", data, "--events", dir + "/small.log", "--stop-at", games(1000)}, &smallStatus);
    long large = PeakKilobytes({"--data", data, "--events", "/dev/null", "--stop-at", games(100000)}, &largeStatus);
    ASSERT_GT(small, 0);
    ASSERT_GT(large, 0);
    EXPECT_EQ(smallStatus, 79);
    EXPECT_EQ(largeStatus, 79);
    EXPECT_LT(large - small, 2048) << "kilobytes more for 99 000 games more";
    std::ifstream log(dir + "/small.log");
    long wins = 0, lines = 0;
    for (std::string line; std::getline(log, line); ++lines) wins += line.find(" sound 700") != std::string::npos;
    EXPECT_EQ(wins, 1000);
    EXPECT_GT(lines, 10 * 1000);
}
