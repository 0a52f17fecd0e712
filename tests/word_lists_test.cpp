// Reading word lists: every line rule of DOS text (CR, CR LF, a lone LF,
// Ctrl-Z, the 255-character cut, blank lines) wherever it stands, the 200-line
// table, the draw of the secret (followed game after game through whole runs)
// and the error stops for missing and empty lists.
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "game/driver.h"
#include "game/game_state.h"
#include "game/word_lists.h"
#include "hosts/headless/headless.h"
#include "platform/random.h"
#include "tests/harness.h"

static std::string Text(const Str255 &s) { return std::string(reinterpret_cast<const char *>(s.Chars), s.Length); }

// Puts `content` in all thirty lists of a fresh folder and makes it current,
// so whichever list the game draws holds this content.
static void UseListEverywhere(const std::string &name, const std::string &content)
{
    std::string dir = MakeFixtureDir("lists-" + name);
    for (int i = 1; i <= 30; ++i) WriteFile(dir, "LISTE" + std::to_string(i) + ".TXT", content);
    ASSERT_EQ(chdir(dir.c_str()), 0);
}

static std::vector<std::string> LoadedEntries()
{
    Game = GameState();
    LoadWordList();
    std::vector<std::string> entries;
    for (int i = 1; i <= Game.LineIndex; ++i) entries.push_back(Text(Game.Words[i]));
    CloseWordList();
    return entries;
}

TEST(WordLists, LineRules)
{
    const std::string long300(300, 'X');
    struct Case {
        const char *name;
        std::string content;
        std::vector<std::string> entries;
    };
    const std::vector<Case> cases = {
        {"crlf", "ARBRE\r\nCHAT\r\nCHIEN\r\n", {"ARBRE", "CHAT", "CHIEN"}},
        {"no-final-line-end", "ARBRE\r\nCHAT\r\nCHIEN", {"ARBRE", "CHAT", "CHIEN"}},
        {"blank-last-line", "ARBRE\r\nCHAT\r\nCHIEN\r\n\r\n", {"ARBRE", "CHAT", "CHIEN", ""}},
        {"long-line", long300 + "\r\nNEXT\r\n", {std::string(255, 'X'), "NEXT"}},
        {"ctrl-z-after-line", "ONE\r\nTWO\r\n\x1aTHREE\r\n", {"ONE", "TWO"}},
        {"ctrl-z-in-line", "ONE\r\nTWO\r\nTHR\x1a" "EE\r\nFOUR\r\n", {"ONE", "TWO", "THR"}},
        {"lf-only", "ONE\nTWO\nTHREE\n", {"ONE\nTWO\nTHREE\n"}},
        {"lone-cr", "ONE\rTWO", {"ONE", "TWO"}},
        {"cr-cr-lf", "ONE\r\r\nTWO\r\n", {"ONE", "", "TWO"}},
        {"one-line", "SOLO\r\n", {"SOLO"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UseListEverywhere(c.name, c.content);
        EXPECT_EQ(LoadedEntries(), c.entries);
    }
}

// Each line-end byte put at every kind of place in "ONE\r\nTWO\r\nSIX": the
// start of the file, inside, at the end of and just after the first line's
// text, between its CR and LF, inside the middle line, at the start of and
// inside the last line, and at the end of the file.
TEST(WordLists, TheLineRulesHoldAtTheStartTheMiddleAndTheEndOfLinesAndOfTheFile)
{
    const std::string base = "ONE\r\nTWO\r\nSIX";
    struct Case {
        const char *inserted;
        size_t at;  // offset in base
        std::vector<std::string> entries;
    };
    const std::vector<Case> cases = {
        // A CR ends a line wherever it stands; one at the very end adds no line.
        {"\r", 0, {"", "ONE", "TWO", "SIX"}},   {"\r", 1, {"O", "NE", "TWO", "SIX"}},
        {"\r", 3, {"ONE", "", "TWO", "SIX"}},   {"\r", 4, {"ONE", "", "TWO", "SIX"}},
        {"\r", 5, {"ONE", "", "TWO", "SIX"}},   {"\r", 6, {"ONE", "T", "WO", "SIX"}},
        {"\r", 10, {"ONE", "TWO", "", "SIX"}},  {"\r", 11, {"ONE", "TWO", "S", "IX"}},
        {"\r", 13, {"ONE", "TWO", "SIX"}},
        // An LF not right after a CR is a character of the entry.
        {"\n", 0, {"\nONE", "TWO", "SIX"}},     {"\n", 1, {"O\nNE", "TWO", "SIX"}},
        {"\n", 3, {"ONE\n", "TWO", "SIX"}},     {"\n", 4, {"ONE", "\nTWO", "SIX"}},
        {"\n", 5, {"ONE", "\nTWO", "SIX"}},     {"\n", 6, {"ONE", "T\nWO", "SIX"}},
        {"\n", 10, {"ONE", "TWO", "\nSIX"}},    {"\n", 11, {"ONE", "TWO", "S\nIX"}},
        {"\n", 13, {"ONE", "TWO", "SIX\n"}},
        // CR LF is one line end; between a CR and its LF it leaves the LF to
        // the next line.
        {"\r\n", 0, {"", "ONE", "TWO", "SIX"}}, {"\r\n", 1, {"O", "NE", "TWO", "SIX"}},
        {"\r\n", 3, {"ONE", "", "TWO", "SIX"}}, {"\r\n", 4, {"ONE", "", "\nTWO", "SIX"}},
        {"\r\n", 5, {"ONE", "", "TWO", "SIX"}}, {"\r\n", 6, {"ONE", "T", "WO", "SIX"}},
        {"\r\n", 10, {"ONE", "TWO", "", "SIX"}}, {"\r\n", 11, {"ONE", "TWO", "S", "IX"}},
        {"\r\n", 13, {"ONE", "TWO", "SIX"}},
        // A Ctrl-Z ends the list, inside a line too, even between a CR and its LF.
        {"\x1a", 1, {"O"}},                     {"\x1a", 3, {"ONE"}},
        {"\x1a", 4, {"ONE"}},                   {"\x1a", 5, {"ONE"}},
        {"\x1a", 6, {"ONE", "T"}},              {"\x1a", 10, {"ONE", "TWO"}},
        {"\x1a", 11, {"ONE", "TWO", "S"}},      {"\x1a", 13, {"ONE", "TWO", "SIX"}},
    };
    for (const Case &c : cases) {
        std::string content = base.substr(0, c.at) + c.inserted + base.substr(c.at);
        SCOPED_TRACE(testing::PrintToString(content));
        UseListEverywhere("positions", content);
        EXPECT_EQ(LoadedEntries(), c.entries);
    }
}

// The 255-character cut in the first, a middle and the last line, and bytes
// just before, at and after the cut.
TEST(WordLists, TheCutAt255HoldsInEveryLineAndAroundTheCut)
{
    const std::string x255(255, 'X'), x254(254, 'X');
    const std::string x256 = x255 + "Y", x300 = x255 + std::string(45, 'Y');
    struct Case {
        const char *name;
        std::string content;
        std::vector<std::string> entries;
    };
    const std::vector<Case> cases = {
        {"first-line", x300 + "\r\nTWO\r\nSIX", {x255, "TWO", "SIX"}},
        {"middle-line", "ONE\r\n" + x300 + "\r\nSIX", {"ONE", x255, "SIX"}},
        {"last-line-at-the-end", "ONE\r\nTWO\r\n" + x300, {"ONE", "TWO", x255}},
        {"exactly-255", "ONE\r\n" + x255 + "\r\nSIX", {"ONE", x255, "SIX"}},
        {"254-and-cr-lf", "ONE\r\n" + x254 + "\r\nSIX", {"ONE", x254, "SIX"}},
        {"256-at-the-end", "ONE\r\n" + x256, {"ONE", x255}},
        {"cr-past-the-cut", "ONE\r\n" + x256 + "\rSIX", {"ONE", x255, "SIX"}},
        {"lf-past-the-cut", "ONE\r\n" + x256 + "\nY\r\nSIX", {"ONE", x255, "SIX"}},
        {"lf-at-255", "ONE\r\n" + x254 + "\nY\r\nSIX", {"ONE", x254 + "\n", "SIX"}},
        // A Ctrl-Z in the part cut off still ends the list.
        {"ctrl-z-past-the-cut", "ONE\r\n" + x300 + "\x1a" "Y\r\nSIX", {"ONE", x255}},
        {"ctrl-z-at-256", "ONE\r\n" + x255 + "\x1a" "Y\r\nSIX", {"ONE", x255}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UseListEverywhere("cut-" + std::string(c.name), c.content);
        EXPECT_EQ(LoadedEntries(), c.entries);
    }
}

TEST(WordLists, ALongLineOfLineFeedsIsCutAt255)
{
    std::string content;
    for (int i = 0; i < 100; ++i) content += "AB\n";
    UseListEverywhere("lf-long", content);
    std::vector<std::string> entries = LoadedEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], content.substr(0, 255));
}

TEST(WordLists, AListLongerThanTheTablePlaysWithItsFirst200Lines)
{
    std::string content;
    for (int i = 1; i <= 300; ++i) {
        content += 'W';
        content += std::to_string(i);
        content += "\r\n";
    }
    UseListEverywhere("long-list", content);
    std::vector<std::string> entries = LoadedEntries();
    ASSERT_EQ(entries.size(), 200u);
    EXPECT_EQ(entries.front(), "W1");
    EXPECT_EQ(entries.back(), "W200");
}

TEST(WordLists, TheSecretIsOneOfTheLinesAndTheCountEndsTheRunAfterAOneLineList)
{
    UseListEverywhere("choose", "UNO\r\nDOS\r\nTRES\r\n");
    RandomSeed(3);
    std::vector<int> drawn(4, 0);
    for (int i = 0; i < 300; ++i) {
        Game = GameState();
        LoadWordList();
        ChooseSecret();
        ASSERT_GE(Game.LineIndex, 1);
        ASSERT_LE(Game.LineIndex, 3);
        EXPECT_EQ(Text(Game.Secret), Text(Game.Words[Game.LineIndex]));
        EXPECT_EQ(Game.WordsLeft, 2);
        ++drawn[Game.LineIndex];
        CloseWordList();
    }
    for (int line = 1; line <= 3; ++line) EXPECT_GT(drawn[line], 60) << "line " << line << " is rarely drawn";

    UseListEverywhere("choose-one", "SOLO\r\n");
    Game = GameState();
    LoadWordList();
    ChooseSecret();
    EXPECT_EQ(Text(Game.Secret), "SOLO");
    EXPECT_EQ(Game.WordsLeft, 0);
    CloseWordList();
}

TEST(WordLists, AMissingListStopsTheRunWithError2)
{
    HeadlessReset();
    ASSERT_EQ(chdir(MakeFixtureDir("lists-missing").c_str()), 0);
    EXPECT_EXIT(LoadWordList(), testing::ExitedWithCode(2), "^Runtime error 002 at opening LISTE[0-9]+\\.TXT\\.\n");
}

TEST(WordLists, AListWithoutASingleLineStopsTheRunInsteadOfDrawingAStaleWord)
{
    HeadlessReset();
    for (const char *content : {"", "\x1a", "\x1aWORD\r\n"}) {
        UseListEverywhere("empty", content);
        EXPECT_EXIT(LoadWordList(), testing::ExitedWithCode(100),
                    "^Runtime error 100 at reading LISTE[0-9]+\\.TXT, a list without a single line\\.\n");
    }
}

// The word of list n in the test below: "W" and the number.
static std::string ListWord(int n)
{
    std::string word = "W";
    word += std::to_string(n);
    return word;
}

TEST(WordLists, EveryListNumberFrom1To30IsDrawnAndNoOther)
{
    // Each list holds a word of its own; LISTE0.TXT and LISTE31.TXT, one
    // beside the range on either side, hold words too, so a draw outside 1..30
    // shows as a list number and a word instead of stopping the run.
    std::string dir = MakeFixtureDir("lists-every-number");
    for (int i = 0; i <= 31; ++i) {
        std::string word = ListWord(i);
        WriteFile(dir, "LISTE" + std::to_string(i) + ".TXT", word + "\r\n" + word + "\r\n");
    }
    ASSERT_EQ(chdir(dir.c_str()), 0);
    const int seeds = 20, gamesPerSeed = 150, draws = seeds * gamesPerSeed;
    std::vector<int> drawn(32, 0);
    for (int seed = 1; seed <= seeds; ++seed) {
        RandomSeed(static_cast<uint64_t>(seed));
        for (int game = 0; game < gamesPerSeed; ++game) {
            Game = GameState();
            LoadWordList();
            ChooseSecret();
            ASSERT_GE(Game.ListNumber, 0);
            ASSERT_LE(Game.ListNumber, 31);
            ++drawn[Game.ListNumber];
            EXPECT_EQ(Text(Game.Secret), ListWord(Game.ListNumber)) << "list " << Game.ListNumber;
            CloseWordList();
        }
    }
    EXPECT_EQ(drawn[0], 0) << "list number 0 drawn";
    EXPECT_EQ(drawn[31], 0) << "list number 31 drawn";
    // Uniform over 30 lists: every count near 100, and Pearson's chi-square
    // with 29 degrees of freedom below 58.3, its 0.1 % point.
    double expected = draws / 30.0, chi2 = 0;
    for (int list = 1; list <= 30; ++list) {
        EXPECT_GT(drawn[list], 0) << "list " << list << " is never drawn";
        chi2 += (drawn[list] - expected) * (drawn[list] - expected) / expected;
    }
    EXPECT_LT(chi2, 58.3) << "the list numbers are not drawn evenly";
}

// ---- The draw followed over whole games ----

// PCG32 as its reference implementation gives it (pcg32_srandom_r,
// pcg32_random_r, pcg32_boundedrand_r), worked out here on its own.
struct Pcg32Model {
    uint64_t State = 0, Increment = 0;
    Pcg32Model(uint64_t seed, uint64_t increment) : Increment(increment)
    {
        Next();
        State += seed;
        Next();
    }
    uint32_t Next()
    {
        uint64_t old = State;
        State = old * 6364136223846793005ULL + Increment;
        uint32_t xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
        uint32_t rot = static_cast<uint32_t>(old >> 59);
        return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
    }
    uint32_t Below(uint32_t n)
    {
        if (n == 0) return 0;
        uint32_t threshold = (0u - n) % n;
        for (;;) {
            uint32_t r = Next();
            if (r >= threshold) return r % n;
        }
    }
};

TEST(RandomDraw, TheModelGivesTheReferenceNumbers)
{
    // The reference's own demonstration: seed 42 on stream 54.
    Pcg32Model model(42, (54u << 1) | 1);
    const uint32_t published[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t want : published) EXPECT_EQ(model.Next(), want);
}

// The game's generator is PCG32 on the reference's default stream.
static const uint64_t DefaultStream = 0xda3e39cb94b95bdbULL;

// Of each WordFace glyph in its art (text/faces/word.glyphs): the pixels it
// plots (its '#') and its box's bottom row, counted from the glyph origin.
struct GlyphInk {
    int Pixels = 0, Bottom = 0;
};

static std::vector<GlyphInk> WordFaceInk()
{
    std::vector<GlyphInk> ink(256);
    std::ifstream art(std::string(KALUNDO_SOURCE_DIR) + "/text/faces/word.glyphs");
    std::vector<int> codes;
    for (std::string line; std::getline(art, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "glyph") {
            codes.clear();
            std::string word;
            while (words >> word && word != "box") codes.push_back(std::stoi(word));
            int left, top, right, bottom;
            words >> left >> top >> right >> bottom;
            for (int code : codes) ink[code] = {0, bottom};
        } else if (!line.empty() && line.find_first_not_of("#.") == std::string::npos) {
            int pixels = static_cast<int>(std::count(line.begin(), line.end(), '#'));
            for (int code : codes) ink[code].Pixels += pixels;
        } else {
            codes.clear();
        }
    }
    return ink;
}

// List n (1..30) holds 2 + n % 5 lines; its line j is a letter of its own
// and j dashes, so every word of every list differs and is won at once.
static int ListLines(int n) { return 2 + n % 5; }
static std::string ListEntry(int n, int j)
{
    std::string entry(1, char('A' + (n - 1) % 26));
    entry.append(size_t(j + (n > 26 ? 6 : 0)), '-');
    return entry;
}

// The secrets of the first `games` games of a run seeded with `seed`, by the
// rules: each game draws its list number (Random(30) + 1), then its line
// (Random(lines) + 1); showing the secret at the game's end takes one draw
// per plotted pixel, below the glyph's bottom row. `extraDraw` takes one
// draw more after the first game's list, to see that the fixture notices.
static std::vector<std::string> ModelSecrets(uint64_t seed, int games, bool extraDraw = false)
{
    static const std::vector<GlyphInk> ink = WordFaceInk();
    Pcg32Model model(seed, DefaultStream);
    std::vector<std::string> secrets;
    for (int g = 0; g < games; ++g) {
        int list = static_cast<int>(model.Below(30)) + 1;
        if (extraDraw && g == 0) model.Next();
        int line = static_cast<int>(model.Below(static_cast<uint32_t>(ListLines(list)))) + 1;
        std::string secret = ListEntry(list, line);
        secrets.push_back(secret);
        for (unsigned char c : secret)
            for (int p = 0; p < ink[c].Pixels; ++p) model.Below(static_cast<uint32_t>(ink[c].Bottom));
    }
    return secrets;
}

static void ReportSecret()
{
    std::fprintf(stderr, "secret %s, list %d line %d\n", Text(Game.Secret).c_str(), Game.ListNumber, Game.LineIndex);
}

TEST(RandomDraw, TheSecretsOfWholeRunsFollowTheGeneratorGameAfterGame)
{
    std::string dir = MakeFixtureDir("draw-followed");
    CopyShippedData(dir);
    for (int n = 1; n <= 30; ++n) {
        std::string list;
        for (int j = 1; j <= ListLines(n); ++j) list += ListEntry(n, j) + "\r\n";
        WriteFile(dir, "LISTE" + std::to_string(n) + ".TXT", list);
    }
    ASSERT_EQ(WordFaceInk()['-'].Pixels, 45) << "the hyphen's art not read";
    const int games = 8;
    for (uint64_t seed : {1ull, 7ull, 20261224ull}) {
        std::vector<std::string> secrets = ModelSecrets(seed, games);
        EXPECT_NE(secrets, ModelSecrets(seed, games, true)) << "one draw more changes nothing for seed " << seed;
        for (int g = 0; g < games; ++g) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", game " + std::to_string(g + 1));
            // The run stopped 100 ms into game g+1's win tune (the title
            // screen takes 2525 ms, each game won at once 2790), its secret
            // told at the exit.
            HeadlessConfig config;
            config.Seed = seed;
            config.StopAtMs = 2525 + uint64_t(g) * 2790 + 100;
            EXPECT_EXIT(
                {
                    if (chdir(dir.c_str()) != 0) std::exit(1);
                    Game = GameState();
                    HeadlessConfigure(config);
                    std::atexit(ReportSecret);
                    KalundoMain();
                },
                testing::ExitedWithCode(79), "secret " + secrets[size_t(g)] + ",");
        }
    }
}
