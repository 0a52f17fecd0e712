// Whole games through the harness on small fixture folders: uncovering,
// wrong guesses, the end key, one-line lists, scoring, and the tunes with
// their virtual times.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "tests/harness.h"

struct TimedEvent {
    long long Time;
    std::string What;
};

static std::vector<TimedEvent> Parse(const std::vector<std::string> &lines)
{
    std::vector<TimedEvent> events;
    for (const std::string &line : lines) {
        size_t space = line.find(' ');
        events.push_back({std::stoll(line.substr(0, space)), line.substr(space + 1)});
    }
    return events;
}

static std::vector<std::pair<int, int>> Keys(const std::string &letters) { return KeyClicks(letters); }

// A data folder whose thirty lists all hold `list`, with the shipped key
// labels and pictures.
static std::string Folder(const std::string &name, const std::string &list)
{
    std::string dir = MakeFixtureDir("game-" + name);
    CopyShippedData(dir);
    for (int i = 1; i <= 30; ++i) WriteFile(dir, "LISTE" + std::to_string(i) + ".TXT", list);
    return dir;
}

static const std::vector<std::string> TitleTune = {"sound 950", "sound 900", "sound 950", "sound 300",
                                                   "nosound",   "sound 300", "nosound"};
static const std::vector<std::string> WinTune = {"sound 300", "nosound", "sound 500", "nosound", "sound 400",
                                                 "nosound",   "sound 700", "nosound", "nosound"};
static const std::vector<std::string> LossTune = {"sound 200", "nosound", "sound 100", "nosound",
                                                  "sound 75",  "nosound", "sound 50",  "nosound"};

// The events a run should log: the title tune, a beep after every press of
// `presses`, the outcome tune, then the end.
static std::vector<std::string> Expected(const std::string &presses, const std::vector<std::string> &tune,
                                         const std::vector<std::string> &after)
{
    std::vector<std::string> events = TitleTune;
    for (char c : presses) {
        auto [x, y] = KeyCentre(c);
        events.push_back("press " + std::to_string(x) + "," + std::to_string(y));
        events.push_back("sound 300");
        events.push_back("nosound");
    }
    events.insert(events.end(), tune.begin(), tune.end());
    events.insert(events.end(), after.begin(), after.end());
    return events;
}

// Pixels of colour c in a screen rectangle of a screenshot.
static int Count(const std::vector<uint8_t> &screen, int x1, int y1, int x2, int y2, uint8_t c)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += ScreenAt(screen, x, y) == c;
    return n;
}

// The leftmost column holding red inside the score box, or -1.
static int ScoreInkLeft(const std::vector<uint8_t> &screen)
{
    for (int x = 563; x < 628; ++x)
        for (int y = 423; y < 448; ++y)
            if (ScreenAt(screen, x, y) == 4) return x;
    return -1;
}

TEST(Game, WholeGamesEndTheWayTheirGuessesSay)
{
    struct Case {
        const char *name;
        std::string list;
        std::string clicks;  // letters, '.' for the end key
        int exitStatus;
        std::vector<std::string> tune;
        std::vector<std::string> after;  // the events after the tune
    };
    const std::vector<Case> cases = {
        // R uncovers both Rs at once; A is wrong because the only A is the
        // first letter; the next game then waits for a click that never comes.
        {"arbre", "ARBRE\r\nARBRE\r\n", "RABE", SimScriptEnded, WinTune, {"exit 79"}},
        // The dashes of the secret never need a guess.
        {"dashes", "EAU-DE-VIE\r\nEAU-DE-VIE\r\n", "AUDEVI", SimScriptEnded, WinTune, {"exit 79"}},
        // Lower case after the first letter can never be uncovered: six misses.
        {"unwinnable", "Arbre\r\nArbre\r\n", "RBECDF", SimScriptEnded, LossTune, {"exit 79"}},
        {"six-misses", "ARBRE\r\nARBRE\r\n", "CDFGHI", SimScriptEnded, LossTune, {"exit 79"}},
        // A game lost on A or on Z, the first and last letters, goes on to
        // the next game like any other lost game: only the end key stops.
        {"lost-on-a", "OSO\r\nOSO\r\n", "BCDFGA", SimScriptEnded, LossTune, {"exit 79"}},
        {"lost-on-z", "OSO\r\nOSO\r\n", "BCDFGZ", SimScriptEnded, LossTune, {"exit 79"}},
        // The end key loses the game and ends the run.
        {"end-key", "ARBRE\r\nARBRE\r\n", "CD.", 0, LossTune, {"exit 0"}},
        // A one-line list ends the run after its game.
        {"one-line", "ARBRE\r\n", "RBE", 0, WinTune, {"exit 0"}},
        // An empty secret is won at once, without a single pick.
        {"empty-secret", "\r\n", "", 0, WinTune, {"exit 0"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SimRun run = RunSim(Folder(c.name, c.list), 1, Keys(c.clicks));
        EXPECT_EQ(run.ExitStatus, c.exitStatus) << run.Output;
        EXPECT_EQ(EventsWithoutTimes(run.Events), Expected(c.clicks, c.tune, c.after));
        ASSERT_FALSE(run.Screen.empty());
        // The figure strip and the tried letters were cleared after the game.
        EXPECT_EQ(Count(run.Screen, 0, 0, 249, 479, 0), 250 * 480);
        EXPECT_EQ(Count(run.Screen, 250, 431, 550, 479, 4), 0);
    }
}

TEST(Game, TunesAndBeepsKeepTheirTimes)
{
    SimRun won = RunSim(Folder("times-won", "ARBRE\r\n"), 1, Keys("RBE"));
    std::vector<TimedEvent> events = Parse(won.Events);
    ASSERT_EQ(events.size(), TitleTune.size() + 9 + WinTune.size() + 1);
    // Each press is answered by a 300 ms beep at once.
    for (size_t i = TitleTune.size(); i < TitleTune.size() + 9; i += 3) {
        EXPECT_EQ(events[i + 1].Time, events[i].Time);
        EXPECT_EQ(events[i + 2].Time, events[i].Time + 300);
    }
    // The win tune from its first tone, and the end: the one-second pause after
    // the game and the 200 ms before the program closes.
    size_t t = TitleTune.size() + 9;
    const long long winTimes[] = {0, 200, 210, 410, 470, 670, 680, 1180, 1190};
    for (size_t i = 0; i < WinTune.size(); ++i) EXPECT_EQ(events[t + i].Time - events[t].Time, winTimes[i]);
    EXPECT_EQ(events.back().Time - events[t].Time, 1790 + 1000 + 200);

    SimRun lost = RunSim(Folder("times-lost", "ARBRE\r\n"), 1, Keys("."));
    events = Parse(lost.Events);
    ASSERT_EQ(events.size(), TitleTune.size() + 3 + LossTune.size() + 1);
    t = TitleTune.size() + 3;
    const long long lossTimes[] = {0, 400, 405, 705, 795, 1095, 1105, 1605};
    for (size_t i = 0; i < LossTune.size(); ++i) EXPECT_EQ(events[t + i].Time - events[t].Time, lossTimes[i]);
    EXPECT_EQ(events.back().Time - events[t].Time, 2205 + 1000 + 200);
}

TEST(Game, TheScoreBoxShowsTheScoreOfTheGamesBefore)
{
    // Two won games of "AB" (+5 each), then the third game shows 10; a lost
    // game then shows 8.
    SimRun run = RunSim(Folder("score", "AB\r\nAB\r\n"), 1, Keys("BB"));
    EXPECT_EQ(run.ExitStatus, SimScriptEnded);
    int left = ScoreInkLeft(run.Screen);
    EXPECT_GE(left, 582);
    EXPECT_LT(left, 589) << "two digits start at 582";

    SimRun first = RunSim(Folder("score-first", "AB\r\nAB\r\n"), 1, {});
    EXPECT_GE(ScoreInkLeft(first.Screen), 589) << "the first game shows 0 at 589";

    SimRun negative = RunSim(Folder("score-negative", "AXB\r\nAXB\r\n"), 1, Keys("CDEFGH"));
    left = ScoreInkLeft(negative.Screen);
    EXPECT_GE(left, 582) << "-2 starts at 582";
    EXPECT_LT(left, 589);
}

TEST(Game, TheMaskedWordAndTheTriedLettersShowWhileTheGameWaits)
{
    // Out of clicks after R and C: the board shows "A-R-R"-like progress in
    // green in the word area and the two tried letters in red.
    SimRun run = RunSim(Folder("midgame", "ARBRE\r\nARBRE\r\n"), 1, Keys("RC"));
    EXPECT_EQ(run.ExitStatus, SimScriptEnded);
    EXPECT_GT(Count(run.Screen, 250, 130, 639, 200, 2), 100);
    EXPECT_EQ(Count(run.Screen, 250, 130, 639, 200, 4), 0);
    EXPECT_GT(Count(run.Screen, 250, 432, 330, 460, 4), 40);
}

// The virtual time of the first event `what` of a run, or -1.
static long long TimeOf(const SimRun &run, const std::string &what)
{
    for (const TimedEvent &e : Parse(run.Events))
        if (e.What == what) return e.Time;
    return -1;
}

// Pixels other than black in a screen rectangle, leaving out the score box.
static int InkOutsideScoreBox(const std::vector<uint8_t> &screen, int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (!(x >= 560 && x <= 630 && y >= 420 && y <= 450)) n += ScreenAt(screen, x, y) != 0;
    return n;
}

TEST(Game, TheMarksOfAnAccentedCapitalGoWithTheWordArea)
{
    // AÜ (code page 850) cannot be won: six wrong letters lose it, the secret
    // is shown with the diaeresis above the capital's top row, and the next
    // game's board shows its masked word under rows 124 to 129 left empty.
    std::string dir = Folder("accent", "A\x9a\r\nA\x9a\r\n");
    SimRun next = RunSim(dir, 1, Keys("BCDEFG"));
    ASSERT_EQ(next.ExitStatus, SimScriptEnded) << next.Output;
    ASSERT_EQ(next.Screen.size(), 640u * 480u);
    EXPECT_EQ(InkOutsideScoreBox(next.Screen, 250, 124, 639, 129), 0);
    EXPECT_GT(Count(next.Screen, 250, 130, 639, 200, 2), 0);  // the next masked word is there

    // During the loss tune the marks stand on those rows.
    long long tune = TimeOf(next, "sound 200");
    ASSERT_GT(tune, 0);
    SimRun shown = RunSim(dir, 1, Keys("BCDEFG"), {"--stop-at", std::to_string(tune + 1)});
    EXPECT_GT(Count(shown.Screen, 250, 124, 639, 129, 2), 0);
}

TEST(Game, ALongGamesTriedLettersGoWithTheGame)
{
    // All 25 letters after the A are tried: the line runs on past x 550,
    // across and beyond the score box. At the next game the whole line is
    // empty again; only the freshly drawn score box stands there.
    std::string dir = Folder("long", "ABCDEFGHIJKLMNOPQRSTUVWXYZ\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n");
    std::string letters = "BCDEFGHIJKLMNOPQRSTUVWXYZ";
    SimRun next = RunSim(dir, 1, Keys(letters));
    ASSERT_EQ(next.ExitStatus, SimScriptEnded) << next.Output;
    ASSERT_EQ(next.Screen.size(), 640u * 480u);
    EXPECT_EQ(InkOutsideScoreBox(next.Screen, 250, 431, 639, 479), 0);

    // During the win tune the letters stand right of x 550.
    long long tune = TimeOf(next, "sound 500");
    ASSERT_GT(tune, 0);
    SimRun won = RunSim(dir, 1, Keys(letters), {"--stop-at", std::to_string(tune + 1)});
    EXPECT_GT(InkOutsideScoreBox(won.Screen, 551, 431, 639, 479), 0);
}

TEST(Game, EveryPickDrawsThenShowsTheCursorThenBeepsThenHidesIt)
{
    // A whole game of ARBRE with a tried letter, a click beside the keys and
    // a miss, then the end key. In every pick the board is drawn first, the
    // cursor then shows and nothing is drawn while it shows; the accepted
    // press is answered by the beep, and only after it the cursor goes.
    SimRun run = RunSim(Folder("pick-order", "ARBRE\r\nARBRE\r\n"), 1, Keys("RR*CB."));
    ASSERT_EQ(run.ExitStatus, 0) << run.Output;
    std::vector<std::string> events = EventsWithoutTimes(run.AllEvents);
    std::vector<std::string> picks;  // what each pick saw, from its cursor on to its cursor off
    bool cursor = false;
    for (size_t i = 0; i < events.size(); ++i) {
        const std::string &e = events[i];
        if (e == "cursor on") {
            ASSERT_FALSE(cursor) << "at event " << i;
            ASSERT_GT(i, 0u);
            EXPECT_EQ(events[i - 1], "draw") << "the board was not drawn before the cursor showed, event " << i;
            cursor = true;
            picks.push_back("");
        } else if (e == "cursor off") {
            ASSERT_TRUE(cursor) << "at event " << i;
            cursor = false;
        } else if (cursor) {
            EXPECT_NE(e, "draw") << "drawn while the cursor shows, event " << i;
            picks.back() += (picks.back().empty() ? "" : "|") + e;
        } else {
            EXPECT_EQ(e.rfind("press", 0), std::string::npos) << "a press taken without the cursor, event " << i;
        }
    }
    EXPECT_FALSE(cursor) << "the run ended with the cursor shown";
    const std::vector<std::string> expected = {
        "press 415,315|sound 300|nosound",                              // R
        "press 415,315|press 500,300|press 325,255|sound 300|nosound",  // R again, beside, C
        "press 295,255|sound 300|nosound",                              // B
        "press 325,375|sound 300|nosound",                              // the end key
    };
    EXPECT_EQ(picks, expected);
}
