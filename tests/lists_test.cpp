// kalundo-lists: `check` on folders with one fault each (the file and line it
// names, its exit status), `make` on a table of word files (refused with the
// line, or written as lists that pass `check` and give every word the same
// chance by the game's draw rule), and made folders played by the harness.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <tuple>
#include "tests/harness.h"
#include "lists/lists.h"
#include "screen/board.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int Status;
    std::string Output;  // stdout and stderr together
};

std::string Quote(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs kalundo-lists with `args` in the folder `cwd`, stopped after 30 s.
ToolRun RunLists(const std::vector<std::string> &args, const std::string &cwd)
{
    static int runs = 0;
    std::string out = std::string(KALUNDO_BINARY_DIR) + "/test-fixtures/lists-out-" + std::to_string(getpid()) + "-" +
                      std::to_string(++runs);
    fs::create_directories(fs::path(out).parent_path());
    std::string command = "cd " + Quote(cwd) + " && timeout -k 5 30 " + Quote(KALUNDO_LISTS);
    for (const std::string &arg : args) {
        command += ' ';
        command += Quote(arg);
    }
    command += " >";
    command += Quote(out);
    command += " 2>&1";
    int status = std::system(command.c_str());
    std::stringstream text;
    text << std::ifstream(out).rdbuf();
    fs::remove(out);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

std::string ReadBytes(const std::string &path)
{
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// How many times `part` stands in `text`.
size_t Count(const std::string &text, const std::string &part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Words of letters only, all different: "BAAB", "BABA", ...
std::vector<std::string> DistinctWords(int count)
{
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i) {
        std::string word = "B";
        for (int n = i, k = 0; k < 3; ++k, n /= 26) word += static_cast<char>('A' + n % 26);
        words.push_back(word);
    }
    return words;
}

std::string Lines(const std::vector<std::string> &words, const char *end = "\n")
{
    std::string out;
    for (const std::string &word : words) out += word + end;
    return out;
}

// The lists of a folder as a DOS reader takes them: every line ends in CR LF.
// Fails the test when a list does not end its lines so.
std::vector<std::vector<std::string>> ReadLists(const std::string &folder)
{
    std::vector<std::vector<std::string>> lists;
    for (int i = 1; i <= 30; ++i) {
        std::string bytes = ReadBytes(folder + "/LISTE" + std::to_string(i) + ".TXT");
        std::vector<std::string> lines;
        size_t start = 0;
        while (start < bytes.size()) {
            size_t end = bytes.find("\r\n", start);
            if (end == std::string::npos) {
                ADD_FAILURE() << "LISTE" << i << ".TXT does not end its last line in CR LF";
                break;
            }
            lines.push_back(bytes.substr(start, end - start));
            start = end + 2;
        }
        lists.push_back(lines);
    }
    return lists;
}

// Each word's chance of being drawn by the game's rule (a list in 30, then a
// line of it), as a fraction over a common denominator: word -> numerator.
std::map<std::string, uint64_t> Chances(const std::vector<std::vector<std::string>> &lists)
{
    uint64_t common = 1;
    for (const auto &list : lists)
        if (!list.empty()) common = std::lcm(common, static_cast<uint64_t>(list.size()));
    std::map<std::string, uint64_t> chances;
    for (const auto &list : lists)
        for (const std::string &line : list) chances[line] += common / list.size();
    return chances;
}

}  // namespace

TEST(ListsCheck, TheShippedDataPasses)
{
    ToolRun run = RunLists({"check", std::string(KALUNDO_SOURCE_DIR) + "/data"}, KALUNDO_BINARY_DIR);
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_NE(run.Output.find("every game plays as meant"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("mend:"), std::string::npos) << run.Output;
}

TEST(ListsCheck, EachFaultIsNamedWithItsFileAndLine)
{
    const std::string dropped = "\x01";  // the file is removed
    const std::string fifo = "\x02";     // the file is a FIFO nobody writes to
    struct Case {
        const char *name;
        const char *file;
        std::string bytes;
        int status;  // 1 for one problem, 2 for two (the folder's exit status is 1), 0 for none
        const char *where;  // how the finding starts: "FILE:LINE: " or "FILE: "
        const char *says;   // a part of what it says
    };
    const std::string latin1Shown = "\"CAMI\\xD3N\\x7F" + std::string(53, 'A') + "\u2026\" holds characters";
    std::string longList;
    for (int i = 1; i <= 201; ++i) longList += "GATO" + std::string(1, static_cast<char>('A' + i % 26)) + "\r\n";
    const std::vector<Case> cases = {
        // A file of LF line ends is one line, so its list is also a single line.
        {"lf-endings", "LISTE4.TXT", "GATO\nPERRO\nRATON\n", 2, "LISTE4.TXT:1: ", "LF alone"},
        {"lf-last-line", "LISTE4.TXT", "GATO\r\nPERRO\n", 1, "LISTE4.TXT:2: ", "LF alone"},
        {"blank-line", "LISTE5.TXT", "GATO\r\n\r\nPERRO\r\n", 1, "LISTE5.TXT:2: ", "blank line"},
        {"small-accented", "LISTE6.TXT", "GATO\r\ncami\xC3\xB3n\r\n", 1, "LISTE6.TXT:2: ", "write it as CAMION"},
        {"space", "LISTE6.TXT", "OSO POLAR\r\nGATO\r\n", 1, "LISTE6.TXT:1: ", "write it as OSO-POLAR"},
        {"digit", "LISTE6.TXT", "GATO\r\nR2D2\r\n", 1, "LISTE6.TXT:2: ", "cannot be won"},
        // Not UTF-8: each byte outside ASCII, and DEL, escaped; cut after 60.
        {"long-latin1", "LISTE6.TXT", "GATO\r\nCAMI\xD3N\x7F" + std::string(60, 'A') + "\r\n", 1, "LISTE6.TXT:2: ",
         latin1Shown.c_str()},
        {"one-letter", "LISTE10.TXT", "GATO\r\nA\r\n", 1, "LISTE10.TXT:2: ", "won without a click"},
        {"single-line", "LISTE7.TXT", "GATO\r\n", 1, "LISTE7.TXT:1: ", "single line"},
        {"no-line", "LISTE8.TXT", "", 1, "LISTE8.TXT: ", "Runtime error 100"},
        {"201-lines", "LISTE9.TXT", longList, 1, "LISTE9.TXT:201: ", "201 lines"},
        {"long-line", "LISTE11.TXT", std::string(300, 'G') + "\r\nGATO\r\n", 1, "LISTE11.TXT:1: ", "300 characters"},
        {"ctrl-z", "LISTE12.TXT", "GATO\r\nPERRO\r\n\x1aRATON\r\n", 1, "LISTE12.TXT:2: ", "Ctrl-Z"},
        {"missing-list", "LISTE17.TXT", dropped, 1, "LISTE17.TXT: ", "Runtime error 002"},
        {"alpha-short", "ALPHA.TXT", "ABCDEF\r\n", 1, "ALPHA.TXT:1: ", "holds 8 characters"},
        {"alpha-order", "ALPHA.TXT", "QWERTYUIOPASDFGHJKLZXCVBNM", 1, "ALPHA.TXT:1: ", "the A key shows Q"},
        {"alpha-missing", "ALPHA.TXT", dropped, 1, "ALPHA.TXT: ", "Runtime error 002"},
        {"picture-missing", "jambe.bmp", dropped, 1, "jambe.bmp: ", "legs"},
        // Read by the game's own loader: cut short, the title stops the run; no BMP, a message in its place.
        {"picture-cut", "tete.bmp", ReadBytes(std::string(KALUNDO_SOURCE_DIR) + "/data/tete.bmp").substr(0, 2000), 1,
         "tete.bmp: ", "stops the run with \"Runtime error 100\""},
        {"picture-header-cut", "corps.bmp", "BM\x36\x14", 1, "corps.bmp: ", "Runtime error 100"},
        {"picture-legs-cut", "jambe.bmp",
         ReadBytes(std::string(KALUNDO_SOURCE_DIR) + "/data/jambe.bmp").substr(0, 200), 1, "jambe.bmp: ",
         "Runtime error 100"},
        {"picture-no-bmp", "bras1.bmp", std::string(200, 'x'), 1, "bras1.bmp: ", "writes a message in its place"},
        {"picture-compressed", "bras2.bmp",
         [] {
             std::string bytes = ReadBytes(std::string(KALUNDO_SOURCE_DIR) + "/data/bras2.bmp");
             bytes[30] = 2;  // BI_RLE4
             return bytes;
         }(),
         1, "bras2.bmp: ", "writes a message in its place"},
        // No plain file: the game takes it as missing, and the check neither
        // waits for a writer nor says otherwise.
        {"fifo-list", "LISTE18.TXT", fifo, 1, "LISTE18.TXT: ", "Runtime error 002"},
        {"fifo-alpha", "ALPHA.TXT", fifo, 1, "ALPHA.TXT: ", "Runtime error 002"},
        // Read as meant: a note, and the folder passes.
        {"cr-alone", "LISTE13.TXT", "GATO\rPERRO\r", 0, "LISTE13.TXT:1: note: ", "CR alone"},
        {"no-last-line-end", "LISTE14.TXT", "GATO\r\nPERRO", 0, "LISTE14.TXT:2: note: ", "no line end"},
        {"ctrl-z-at-end", "LISTE15.TXT", "GATO\r\nPERRO\r\n\x1a", 0, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = MakeFixtureDir(std::string("lists-check-") + c.name);
        CopyShippedData(dir);
        if (c.bytes == dropped || c.bytes == fifo)
            fs::remove(fs::path(dir) / c.file);
        if (c.bytes == fifo)
            ASSERT_EQ(mkfifo((fs::path(dir) / c.file).c_str(), 0600), 0);
        else if (c.bytes != dropped)
            WriteFile(dir, c.file, c.bytes);
        ToolRun run = RunLists({"check", dir}, dir);
        EXPECT_EQ(run.Status, c.status ? 1 : 0) << run.Output;
        // The fault is named at the start of a line, and it is the folder's
        // only problem (the LF file's two are both true).
        std::string where = std::string("\n") + c.where;
        size_t at = ("\n" + run.Output).find(where);
        ASSERT_NE(at, std::string::npos) << run.Output;
        size_t mend = run.Output.find("\n    mend:", at);
        std::string finding = run.Output.substr(at, run.Output.find('\n', mend + 1) - at);
        EXPECT_NE(finding.find(c.says), std::string::npos) << run.Output;
        const char *summary = c.status == 2 ? ": 2 problems" : c.status ? ": 1 problem" : "every game plays as meant";
        EXPECT_NE(run.Output.find(summary), std::string::npos)
            << run.Output;
    }
}

// A folder of many faults is told in a screenful: ten findings, the count of
// the rest, and the summary of them all.
TEST(ListsCheck, ManyFaultsAreShownAScreenfulAtATime)
{
    for (int blanks : {10, 11, 40}) {
        SCOPED_TRACE(blanks);
        std::string dir = MakeFixtureDir("lists-check-many-" + std::to_string(blanks));
        CopyShippedData(dir);
        std::string list = "GATO\r\n";
        for (int i = 0; i < blanks; ++i) list += "\r\n";
        WriteFile(dir, "LISTE2.TXT", list);
        ToolRun run = RunLists({"check", dir}, dir);
        EXPECT_EQ(run.Status, 1) << run.Output;
        EXPECT_EQ(Count(run.Output, "blank line"), static_cast<size_t>(std::min(blanks, 10))) << run.Output;
        if (blanks > 10) {
            EXPECT_NE(run.Output.find("\u2026 and " + std::to_string(blanks - 10) + " more finding"), std::string::npos)
                << run.Output;
        }
        EXPECT_NE(run.Output.find(": " + std::to_string(blanks) + " problems"), std::string::npos) << run.Output;
        EXPECT_LE(Count(run.Output, "\n"), 22u) << run.Output;
    }
}

// A folder to check that is a file, or nothing, is named with what it is.
TEST(ListsCheck, AFolderThatIsNoneIsNamed)
{
    std::string dir = MakeFixtureDir("lists-check-none");
    WriteFile(dir, "words.txt", "gato\n");
    for (const auto &[folder, says] : {std::pair<std::string, std::string>{"words.txt", "words.txt: not a folder\n"},
                                       {"nowhere", "nowhere: No such file or directory\n"}}) {
        SCOPED_TRACE(folder);
        ToolRun run = RunLists({"check", folder}, dir);
        EXPECT_EQ(run.Status, 1) << run.Output;
        EXPECT_EQ(run.Output, "kalundo-lists: " + says);
    }
}

TEST(ListsCheck, WithoutAFolderItChecksTheFolderTheGamePlaysHere)
{
    std::string dir = MakeFixtureDir("lists-check-here");
    CopyShippedData(dir);
    WriteFile(dir, "LISTE3.TXT", "GATO\n");
    ToolRun run = RunLists({"check"}, dir);
    EXPECT_EQ(run.Status, 1) << run.Output;
    EXPECT_NE(run.Output.find("\nLISTE3.TXT:1: "), std::string::npos) << run.Output;
}

namespace {

struct MakeCase {
    const char *name;
    std::string words;                   // the words file
    std::vector<std::string> expected;   // the game's words, or the refused line's number
    int refusedLine;                     // 0 when the lists are made
};

const std::vector<MakeCase> &MakeCases()
{
    static const std::vector<MakeCase> cases = {
        {"lf", "gato\nperro\nrat\xC3\xB3n\n", {"GATO", "PERRO", "RATON"}, 0},
        {"crlf", "GATO\r\nPERRO\r\nRATON\r\n", {"GATO", "PERRO", "RATON"}, 0},
        {"no-last-line-end", "gato\nperro", {"GATO", "PERRO"}, 0},
        {"utf8-accents",
         "cami\xC3\xB3n\nni\xC3\xB1o\ncig\xC3\xBC" "e\xC3\xB1" "a\n\xC3\x89LITE\nfa\xC3\xA7" "ade\nstra\xC3\x9F" "e\n"
         "\xC5\x93uvre\n\xC5\x81\xC3\xB3" "d\xC5\xBA\n",
         {"CAMION", "NINO", "CIGUENA", "ELITE", "FACADE", "STRASSE", "OEUVRE", "LODZ"}, 0},
        {"decomposed-accents", "camio\xCC\x81n\n", {"CAMION"}, 0},
        {"windows-latin", "cami\xF3n\r\nni\xF1o\r\n", {"CAMION", "NINO"}, 0},
        // Windows' letters at 0x80 to 0x9F, which Latin-1 has not: Š, Œ, Ÿ, ž.
        {"windows-latin-0x80s", "\x8Akoda\r\n\x8Cuvre\r\n\x9Fpres\r\nka\x9E" "a\r\n",
         {"SKODA", "OEUVRE", "YPRES", "KAZA"}, 0},
        {"byte-order-mark", "\xEF\xBB\xBFgato\nperro\n", {"GATO", "PERRO"}, 0},
        {"blanks-and-repeats", "\n  gato \n\nGATO\ngat\xC3\xB3\nperro\n \t\n\n", {"GATO", "PERRO"}, 0},
        {"spaces-and-dashes", "oso polar\nperro  caliente\n - guion - \nabre-latas\n",
         {"OSO-POLAR", "PERRO-CALIENTE", "GUION", "ABRE-LATAS"}, 0},
        {"one-word", "sol\n", {"SOL"}, 0},
        {"seven-words", "uno\ndos\ntres\ncuatro\ncinco\nseis\nsiete\n",
         {"UNO", "DOS", "TRES", "CUATRO", "CINCO", "SEIS", "SIETE"}, 0},
        {"6000-words", Lines(DistinctWords(6000)), DistinctWords(6000), 0},
        {"a-digit", "gato\n4x4\nperro\n", {}, 2},
        {"a-question", "gato\nperro\n\xC2\xBFqu\xC3\xA9?\n", {}, 3},
        {"one-letter", "gato\ny\n", {}, 2},
        {"only-dashes", "gato\n--\n", {}, 2},
        {"greek", "gato\n\xCE\xB3\xCE\xAC\xCF\x84\xCE\xB1\n", {}, 2},
    };
    return cases;
}

}  // namespace

TEST(ListsMake, WordFilesBecomeListsThatPassCheckWithEveryWordAsLikely)
{
    for (const MakeCase &c : MakeCases()) {
        SCOPED_TRACE(c.name);
        std::string dir = MakeFixtureDir(std::string("lists-make-") + c.name);
        WriteFile(dir, "words.txt", c.words);
        std::string folder = dir + "/made/kalundo";
        ToolRun run = RunLists({"make", "words.txt", folder}, dir);
        if (c.refusedLine) {
            EXPECT_EQ(run.Status, 1) << run.Output;
            EXPECT_NE(run.Output.find("words.txt:" + std::to_string(c.refusedLine) + ": "), std::string::npos)
                << run.Output;
            EXPECT_FALSE(fs::exists(dir + "/made")) << "something was written";
            continue;
        }
        ASSERT_EQ(run.Status, 0) << run.Output;
        // The shipped ALPHA.TXT and pictures, as they are.
        for (const char *name : {"ALPHA.TXT", "tete.bmp", "corps.bmp", "bras1.bmp", "bras2.bmp", "jambe.bmp"})
            EXPECT_EQ(ReadBytes(folder + "/" + name), ReadBytes(std::string(KALUNDO_SOURCE_DIR) + "/data/" + name))
                << name;
        std::vector<std::vector<std::string>> lists = ReadLists(folder);
        for (const auto &list : lists) {
            EXPECT_GE(list.size(), 2u);
            EXPECT_LE(list.size(), 200u);
        }
        // Exactly the teacher's words, each as likely as every other.
        std::map<std::string, uint64_t> chances = Chances(lists);
        std::set<std::string> drawn, expected(c.expected.begin(), c.expected.end());
        for (const auto &[word, chance] : chances) drawn.insert(word);
        EXPECT_EQ(drawn, expected);
        for (const auto &[word, chance] : chances) EXPECT_EQ(chance, chances.begin()->second) << word;
        ToolRun check = RunLists({"check", folder}, dir);
        EXPECT_EQ(check.Status, 0) << check.Output;
    }
}

TEST(ListsMake, AFileWithNoWordOrTooManyIsRefused)
{
    for (const std::string &words : {std::string("\n\n  \n"), Lines(DistinctWords(6001))}) {
        std::string dir = MakeFixtureDir("lists-make-refused");
        WriteFile(dir, "words.txt", words);
        ToolRun run = RunLists({"make", "words.txt", "out"}, dir);
        EXPECT_EQ(run.Status, 1) << run.Output;
        EXPECT_NE(run.Output.find("nothing was written"), std::string::npos) << run.Output;
        EXPECT_FALSE(fs::exists(dir + "/out"));
    }
}

// Word counts whose thirty lists cannot give every word exactly the same
// chance (a count with a prime factor above 200 and no list length to match
// it): the most likely word is then at most 1 % more likely than the least.
TEST(ListsMake, CountsThatDoNotShareOutExactlyComeWithin1Percent)
{
    std::vector<int> counts;
    for (int n = 1; n <= 6000; n += n < 400 ? 1 : 13) counts.push_back(n);
    for (int n : {211, 3001, 4999, 5987, 5999}) counts.push_back(n);
    for (int n : counts) {
        std::vector<std::string> words = DistinctWords(n);
        MadeLists made = MakeLists(Lines(words));
        ASSERT_TRUE(made.Refused.empty() && made.Error.empty()) << n;
        std::vector<std::vector<std::string>> lists(made.Lists, made.Lists + 30);
        for (const auto &list : lists) ASSERT_TRUE(list.size() >= 2 && list.size() <= 200) << n;
        std::map<std::string, uint64_t> chances = Chances(lists);
        ASSERT_EQ(chances.size(), static_cast<size_t>(n));
        uint64_t most = 0, least = UINT64_MAX;
        for (const auto &[word, chance] : chances) most = std::max(most, chance), least = std::min(least, chance);
        EXPECT_LE(most * 100, least * 101) << n << " words";
        // Every count up to 200 shares out exactly.
        if (n <= 200) {
            EXPECT_EQ(most, least) << n << " words";
        }
        EXPECT_NEAR(made.Spread, static_cast<double>(most) / least, 1e-9) << n << " words";
    }
}

namespace {

// The word area (250, 124)-(639, 200) of a run's last screen.
std::vector<uint8_t> WordArea(const SimRun &run)
{
    std::vector<uint8_t> area;
    if (run.Screen.size() != 640u * 480u) return area;
    for (int y = 124; y <= 200; ++y)
        for (int x = 250; x < 640; ++x) area.push_back(ScreenAt(run.Screen, x, y));
    return area;
}

// The secret of a run's first game, as the board shows it: the end key
// clicked at once ends the game and the run, and the word area then shows
// the whole secret.
std::vector<uint8_t> FirstSecretShown(const std::string &folder, uint64_t seed)
{
    SimRun run = RunSim(folder, seed, KeyClicks("."));
    EXPECT_EQ(run.ExitStatus, 0) << run.Output;
    return WordArea(run);
}

}  // namespace

TEST(ListsMake, TheHarnessDrawsTheTeachersWordsOnlyAndEveryOne)
{
    struct Case {
        const char *name;
        std::string words;
        std::vector<std::string> shown;  // how the game writes them
    };
    const std::vector<Case> cases = {
        {"accents-lf", "cami\xC3\xB3n\nni\xC3\xB1o\ngato\nPerro\ngato\n", {"CAMION", "NINO", "GATO", "PERRO"}},
        {"one-word", "sol", {"SOL"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = MakeFixtureDir(std::string("lists-play-") + c.name);
        WriteFile(dir, "words.txt", c.words);
        ASSERT_EQ(RunLists({"make", "words.txt", "made"}, dir).Status, 0);
        // Each word on its own: a folder whose every list holds only it.
        std::vector<std::vector<uint8_t>> alone;
        for (const std::string &word : c.shown) {
            std::string only = MakeFixtureDir(std::string("lists-play-") + c.name + "-" + word);
            CopyShippedData(only);
            for (int i = 1; i <= 30; ++i) WriteFile(only, "LISTE" + std::to_string(i) + ".TXT", word + "\r\n" + word + "\r\n");
            alone.push_back(FirstSecretShown(only, 1));
            ASSERT_FALSE(alone.back().empty());
        }
        std::set<size_t> seen;
        for (uint64_t seed = 1; seed <= 60 && seen.size() < c.shown.size(); ++seed) {
            std::vector<uint8_t> shown = FirstSecretShown(dir + "/made", seed);
            size_t which = 0;
            while (which < alone.size() && alone[which] != shown) ++which;
            ASSERT_LT(which, alone.size()) << "seed " << seed << " drew a word that is none of the teacher's";
            seen.insert(which);
        }
        EXPECT_EQ(seen.size(), c.shown.size()) << "60 games did not draw every word";
    }
}

namespace {

// What kalundo-lists make says of a words file, and what it makes of it.
struct BroughtCase {
    const char *name;
    std::string bytes;
    std::vector<std::string> words;  // the game's words; empty when the file is refused
    std::vector<const char *> says;  // lines (or parts of lines) the output holds
    int notesOnce;                   // how many lines hold says.back() (a note said once); 0: not counted;
                                     // -1: no note at all
};

std::string Utf16(const std::string &ascii, bool littleEndian, bool mark)
{
    std::string out = mark ? (littleEndian ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (unsigned char c : ascii) {
        // ñ (0xF1 in Latin-1) written as its own code unit.
        out += littleEndian ? std::string(1, static_cast<char>(c)) + '\0' : '\0' + std::string(1, static_cast<char>(c));
    }
    return out;
}

}  // namespace

TEST(ListsMake, WhatTeachersEditorsSaveIsReadOrRefusedInOneLine)
{
    const std::string plain = "gato\r\npa\xF1o\r\nperro\r\n";  // Notepad's "Unicode": Latin-1 code units
    std::string enyes;  // 21 words with an Ñ, one past a screenful of notes
    std::vector<std::string> enyeWords;
    for (char c = 'a'; c <= 'u'; ++c) {
        enyes += "pa\xC3\xB1" + std::string(1, c) + "\n";
        enyeWords.push_back("PAN" + std::string(1, static_cast<char>(c - 'a' + 'A')));
    }
    const std::string saveAs = "save it as Plain Text (.txt), UTF-8.";
    const std::string saveWords = "save the words as Plain Text (.txt), UTF-8.";
    const std::vector<BroughtCase> cases = {
        {"utf16-le-bom", Utf16(plain, true, true), {"GATO", "PANO", "PERRO"}, {"line 2: PAÑO is played as PANO"}, 0},
        {"utf16-be-bom", Utf16(plain, false, true), {"GATO", "PANO", "PERRO"}, {"line 2: PAÑO is played as PANO"}, 0},
        {"utf16-le", Utf16(plain, true, false), {"GATO", "PANO", "PERRO"}, {}, 0},
        {"utf16-be", Utf16(plain, false, false), {"GATO", "PANO", "PERRO"}, {}, 0},
        {"docx", std::string("PK\x03\x04\x14\x00\x06\x00\x08\x00\x00\x00!\x00", 14) + "[Content_Types].xml", {},
         {"a word processor's document", saveAs.c_str()}, 0},
        {"odt", std::string("PK\x03\x04\x14\x00\x00\x08\x00\x00", 10) + "mimetypeapplication/vnd.oasis", {},
         {"(.docx, .odt)", saveAs.c_str()}, 0},
        {"pdf", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n", {}, {"a PDF document", saveWords.c_str()}, 0},
        {"rtf", "{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Times;}}\\f0 gato\\par perro}", {},
         {"rich text document (.rtf)", saveAs.c_str()}, 0},
        {"old-doc", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0\0\0", 12), {},
         {"an old Word or Excel document (.doc, .xls)", saveAs.c_str()}, 0},
        {"png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), {}, {"a picture (PNG)", saveWords.c_str()}, 0},
        {"jpeg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11), {}, {"a picture (JPEG)", saveWords.c_str()}, 0},
        {"gif", "GIF89a\x01\x01\x01\x01", {}, {"a picture (GIF)", saveWords.c_str()}, 0},
        {"program", std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20), {},
         {"not a text file", saveWords.c_str()}, 0},
        // Ñ is played as N and said so, once a word; two lines the board plays
        // alike are named together; a word written twice is a quiet repeat.
        {"enye", "a\xC3\xB1o\nano\npe\xC3\xB1" "a\npena\nGATO\ngato\n", {"ANO", "PENA", "GATO"},
         {"words.txt: line 1: A\xC3\x91O is played as ANO: the board has no \xC3\x91\n",
          "words.txt: lines 1 and 2, A\xC3\x91O and ANO, are the same word on the board: played once\n",
          "words.txt: line 3: PE\xC3\x91" "A is played as PENA: the board has no \xC3\x91\n",
          "words.txt: lines 3 and 4, PE\xC3\x91" "A and PENA, are the same word on the board: played once\n",
          "are the same word"}, 2},
        {"enye-decomposed", "an\xCC\x83o\n", {"ANO"}, {"line 1: AN\xCC\x83O is played as ANO: the board has no"}, 0},
        {"accents-once", "cami\xC3\xB3n\n\xC3\xA1rbol\ncig\xC3\xBC" "e\xC3\xB1" "a\n", {"CAMION", "ARBOL", "CIGUENA"},
         {"line 3: CIG\xC3\x9C" "E\xC3\x91" "A is played as CIGUENA: the board has no",
          "accents are taken off, as the board has none: line 1, CAMI\xC3\x93N, is played as CAMION", "accents"}, 1},
        {"accents-decomposed", "camio\xCC\x81n\n", {"CAMION"},
         {"accents are taken off, as the board has none: line 1, CAMIO\xCC\x81N, is played as CAMION", "accents"}, 1},
        {"a-screenful-of-notes", enyes, enyeWords,
         {"words.txt: line 20: PA\xC3\x91T is played as PANT", "words.txt: \xE2\x80\xA6 and 1 more note\n"}, 1},
        {"no-note-for-plain-words", "gato\nPERRO\n", {"GATO", "PERRO"}, {}, -1},
        // A spreadsheet's columns: the first is played, said once.
        {"tab-columns", "gato\tcat\nperro\tdog\n", {"GATO", "PERRO"},
         {"from line 1 on, lines hold more than one column", "only the first column"}, 1},
        {"csv-semicolons", "\"gato\";\"cat\"\n\"oso polar\";\"polar bear\"\n", {"GATO", "OSO-POLAR"},
         {"from line 1 on", "only the first column"}, 1},
        {"csv-commas", "palabra\ngato,cat\nperro,dog,Hund\n", {"PALABRA", "GATO", "PERRO"},
         {"from line 2 on", "only the first column"}, 1},
        // Separators with nothing after them are no second column.
        {"trailing-separators", "gato\t\nperro;\nraton, \"\"\n", {"GATO", "PERRO", "RATON"}, {}, -1},
    };
    for (const BroughtCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = MakeFixtureDir(std::string("lists-brought-") + c.name);
        WriteFile(dir, "words.txt", c.bytes);
        ToolRun run = RunLists({"make", "words.txt", "made"}, dir);
        for (const char *part : c.says) EXPECT_NE(run.Output.find(part), std::string::npos) << part << "\n" << run.Output;
        if (c.notesOnce > 0) {
            EXPECT_EQ(Count(run.Output, c.says.back()), static_cast<size_t>(c.notesOnce)) << run.Output;
        }
        if (c.notesOnce < 0) {
            EXPECT_EQ(run.Output.find("words.txt: "), std::string::npos) << "a note on plain words:\n" << run.Output;
        }
        if (c.words.empty()) {
            EXPECT_EQ(run.Status, 1) << run.Output;
            EXPECT_EQ(Count(run.Output, "\n"), 1u) << "not one line:\n" << run.Output;
            EXPECT_NE(run.Output.find("words.txt: "), std::string::npos) << run.Output;
            EXPECT_FALSE(fs::exists(dir + "/made")) << "something was written";
            continue;
        }
        ASSERT_EQ(run.Status, 0) << run.Output;
        std::set<std::string> drawn, expected(c.words.begin(), c.words.end());
        for (const auto &[word, chance] : Chances(ReadLists(dir + "/made"))) drawn.insert(word);
        EXPECT_EQ(drawn, expected);
    }
}

// A refusal shows the input safely: escapes for control characters, a long
// line cut, a screenful of refused lines and the count of the rest.
TEST(ListsMake, RefusalsShowTheInputSafelyAndAScreenfulAtMost)
{
    std::string many;
    for (int i = 1; i <= 100; ++i) {
        many += 'w';
        many += std::to_string(i);
        many += '\n';
    }
    struct Case {
        const char *name;
        std::string bytes;
        std::vector<std::string> says;
        size_t mostLines;
    };
    const std::vector<Case> cases = {
        {"escape-sequence", "gato\n\x1B[31mROJO\x1B[0m\x07\n", {"words.txt:2: \"\\x1B[31mROJO\\x1B[0m\\x07\""}, 2},
        {"reversed-text", "gato\nabc\xE2\x80\xAE" "def\n", {"\"abc\\u202Edef\""}, 2},
        {"windows-latin-undefined", "gato\nab\x81" "c\n", {"\"ab\\x00c\""}, 2},
        {"windows-latin-euro", "gato\n10\x80\n", {"\"10\xE2\x82\xAC\""}, 2},
        // DEL and the C1 controls (here CSI, which a terminal takes as ESC [).
        {"delete-and-c1", "gato\nab\x7F\xC2\x9B" "31mc\n", {"\"ab\\x7F\\x9B31mc\""}, 2},
        {"isolates-and-separators", "gato\na\xE2\x81\xA7" "b\xE2\x80\x8F" "c\xE2\x80\xA8" "d\n",
         {"\"a\\u2067b\\u200Fc\\u2028d\""}, 2},
        // A lone surrogate in UTF-16 is no character: shown as the stand-in, escaped.
        {"utf16-lone-surrogate", std::string("\xFF\xFEg\0a\0\0\xD8t\0o\0\n\0", 14),
         {"words.txt:1: \"ga\\uFFFDto\""}, 2},
        // A character past U+FFFF, written in UTF-16 as two surrogates.
        {"utf16-surrogate-pair", std::string("\xFF\xFEg\0o\0 \0=\xD8\0\xDE\n\0", 14),
         {"words.txt:1: \"go \U0001F600\": \"\U0001F600\" is not a letter"}, 2},
        // UTF-16 without a mark, in letters past Latin-1: read as text (a
        // quarter of its bytes are zeros), the letter named.
        {"utf16-greek", std::string("\xC3\x03\xBA\x03\xCD\x03\xBB\x03\xBF\x03\xC2\x03\r\0\n\0", 16),
         {"words.txt:1: \"\u03C3\u03BA\u03CD\u03BB\u03BF\u03C2\": \"\u03C3\" is not a letter"}, 2},
        {"long-line", std::string(59, 'a') + "12345\n", {"\"" + std::string(59, 'a') + "1\xE2\x80\xA6\""}, 2},
        {"sixty-characters", std::string(59, 'a') + "1\n", {"\"" + std::string(59, 'a') + "1\":"}, 2},
        {"a-screenful", many, {"words.txt:20: \"w20\"", "words.txt: \xE2\x80\xA6 and 80 more lines refused\n"}, 22},
        {"twenty-refused", many.substr(0, many.find("w21")), {"words.txt:20: \"w20\""}, 21},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = MakeFixtureDir(std::string("lists-shown-") + c.name);
        WriteFile(dir, "words.txt", c.bytes);
        ToolRun run = RunLists({"make", "words.txt", "made"}, dir);
        EXPECT_EQ(run.Status, 1) << run.Output;
        for (const std::string &part : c.says) EXPECT_NE(run.Output.find(part), std::string::npos) << part << "\n" << run.Output;
        for (char ch : run.Output) EXPECT_FALSE((ch > 0 && ch < 0x20 && ch != '\n') || ch == 0x7F) << int(ch);
        // No C1 control either, as UTF-8 writes it (C2 80 to C2 9F).
        for (size_t at = run.Output.find('\xC2'); at != std::string::npos; at = run.Output.find('\xC2', at + 1))
            EXPECT_FALSE(at + 1 < run.Output.size() && static_cast<unsigned char>(run.Output[at + 1]) < 0xA0) << run.Output;
        EXPECT_LE(Count(run.Output, "\n"), c.mostLines) << run.Output;
        EXPECT_EQ(run.Output.find("more lines refused"), c.mostLines == 22 ? run.Output.find("more lines refused")
                                                                           : std::string::npos);
        EXPECT_FALSE(fs::exists(dir + "/made"));
    }
}

// An input no word list is (/dev/zero, a file of 1 GB, a file past 1 MB) is
// refused from its first megabyte, in little time and memory.
TEST(ListsMake, AnEndlessOrHugeInputIsRefusedFromItsFirstMegabyte)
{
    std::string dir = MakeFixtureDir("lists-huge");
    {
        std::ofstream(dir + "/huge.txt").close();
        fs::resize_file(dir + "/huge.txt", uint64_t(1) << 30);
    }
    // Exactly the most that is read: no word list, but refused for its words.
    std::string words = Lines(DistinctWords(6001));
    std::string exact = words + std::string((1 << 20) - words.size(), '\n');
    WriteFile(dir, "exact.txt", exact);
    WriteFile(dir, "past.txt", exact + "\n");
    struct Case {
        const char *input;
        const char *says;
    };
    for (const Case &c : {Case{"/dev/zero", "larger than 1 MB"}, Case{"huge.txt", "larger than 1 MB"},
                          Case{"past.txt", "larger than 1 MB"}, Case{"exact.txt", "more than 6000 words"},
                          Case{"-", "larger than 1 MB"}}) {
        SCOPED_TRACE(c.input);
        std::string out = dir + "/out.txt", measured = dir + "/time.txt";
        std::string command = "cd " + Quote(dir) + " && timeout -k 5 20 /usr/bin/time -f '%e %M' -o " +
                              Quote(measured) + " " + Quote(KALUNDO_LISTS) + " make " + Quote(c.input) +
                              " made" + (std::string(c.input) == "-" ? " </dev/zero" : "") + " >" + Quote(out) +
                              " 2>&1";
        int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << ReadBytes(out);
        EXPECT_NE(ReadBytes(out).find(c.says), std::string::npos) << ReadBytes(out);
        double seconds = 0;
        long kilobytes = 0;
        std::istringstream(ReadBytes(measured)) >> seconds >> kilobytes;
        EXPECT_LT(seconds, 3.0);
        EXPECT_LT(kilobytes, 200 * 1024) << "kilobytes at most";
        EXPECT_FALSE(fs::exists(dir + "/made"));
    }
}

extern "C" const char *KalundoWords(const char *bytes, int length, int mode);

// The page's panel hands the file button's bytes to the same making: UTF-16
// is read, a document refused with the same sentence, the notes given.
TEST(ListsPage, TheFileButtonsBytesAreReadAsKalundoListsReadsThem)
{
    struct Case {
        const char *name;
        std::string bytes;
        std::vector<std::string> says;  // parts of the JSON answer
    };
    const std::string plain = "gato\r\npa\xF1o\r\n";
    const std::vector<Case> cases = {
        {"utf16-le-bom", Utf16(plain, true, true),
         {"\"ok\":true", "\"words\":[\"GATO\",\"PANO\"]", "\"notes\":[\"line 2: PA\xC3\x91O is played as PANO"}},
        {"utf16-be", Utf16(plain, false, false), {"\"ok\":true", "\"words\":[\"GATO\",\"PANO\"]"}},
        {"docx", std::string("PK\x03\x04\x14\x00\x06\x00", 8),
         {"\"ok\":false", "\"words\":[]", "\"error\":\"This is a word processor's document"}},
        {"past-1-MB", std::string((1 << 20) + 1, 'a'), {"\"ok\":false", "larger than 1 MB"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string answer = KalundoWords(c.bytes.data(), static_cast<int>(c.bytes.size()), 0);
        for (const std::string &part : c.says) EXPECT_NE(answer.find(part), std::string::npos) << part << "\n" << answer;
    }
}

namespace {

// Every name in a folder, sorted; "(none)" when there is no such folder.
std::vector<std::string> Entries(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(folder))) return {"(none)"};
    for (const auto &entry : fs::directory_iterator(folder, error)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The names make writes, and nothing else.
std::vector<std::string> MadeNames(std::vector<std::string> others = {})
{
    std::vector<std::string> names = {"ALPHA.TXT", "bras1.bmp", "bras2.bmp", "corps.bmp", "jambe.bmp", "tete.bmp"};
    for (int i = 1; i <= 30; ++i) names.push_back("LISTE" + std::to_string(i) + ".TXT");
    names.insert(names.end(), others.begin(), others.end());
    std::sort(names.begin(), names.end());
    return names;
}

// What a game draws from a folder's lists (empty when it has none).
std::set<std::string> DrawnWords(const std::string &folder)
{
    std::set<std::string> drawn;
    if (!fs::exists(folder + "/LISTE1.TXT")) return drawn;
    for (const auto &[word, chance] : Chances(ReadLists(folder))) drawn.insert(word);
    return drawn;
}

}  // namespace

// make writes a new folder beside the target and puts it in place only whole;
// it refuses a folder of other files without --force, and follows no link
// planted where it writes.
TEST(ListsMake, TheFolderIsPutInPlaceWholeOrLeftAsItWas)
{
    struct Case {
        const char *name;
        const char *before;             // "": no folder; "lists": make's own; "notes": lists and notes.txt;
                                        // "three-notes", "four-notes": lists and as many files of the
                                        // teacher's; "latin1-name": lists and a file named in Latin-1;
                                        // "file": a file; "link-part": a link planted as LISTE1.TXT.part;
                                        // "link-list": LISTE1.TXT a link; "link-folder": the folder a link
        bool force;
        const char *limit;              // "": none; "fsize": writes past 10 KB fail; "tmpfs": a 256 KB disk
        int status;
        std::set<std::string> drawn;    // what the folder plays after
        std::vector<std::string> others;  // what else the folder holds after
        const char *says;
    };
    const std::set<std::string> oldWords = {"VIEJO", "ANTIGUO"}, newWords = {"GATO", "PERRO"};
    const std::vector<Case> cases = {
        {"new-folder", "", false, "", 0, newWords, {}, "every game plays as meant"},
        {"its-own-earlier-lists", "lists", false, "", 0, newWords, {}, "every game plays as meant"},
        {"a-folder-of-other-files", "notes", false, "", 1, oldWords, {"notes.txt"},
         "holds files that kalundo-lists did not write (notes.txt): nothing was written"},
        {"other-files-forced", "notes", true, "", 0, newWords, {"notes.txt"}, "every game plays as meant"},
        {"three-other-files", "three-notes", false, "", 1, oldWords, {"a.txt", "b.txt", "c.txt"},
         ".txt): nothing was written"},
        {"four-other-files", "four-notes", false, "", 1, oldWords, {"a.txt", "b.txt", "c.txt", "d.txt"},
         ", \u2026): nothing was written"},
        {"a-name-not-in-utf8", "latin1-name", false, "", 1, oldWords, {"notas\xE9.txt"},
         "(notas\\uFFFD.txt): nothing was written"},
        {"a-file", "file", false, "", 1, {}, {}, "is a file, not a folder"},
        {"a-planted-part-link", "link-part", false, "", 1, oldWords, {"LISTE1.TXT.part"}, "(LISTE1.TXT.part)"},
        {"a-planted-part-link-forced", "link-part", true, "", 0, newWords, {"LISTE1.TXT.part"}, "plays as meant"},
        {"a-list-that-is-a-link", "link-list", false, "", 1, {}, {}, "(LISTE1.TXT): nothing was written"},
        {"a-list-that-is-a-link-forced", "link-list", true, "", 0, newWords, {}, "plays as meant"},
        {"the-folder-a-link", "link-folder", false, "", 0, newWords, {}, "plays as meant"},
        {"writes-fail", "lists", false, "fsize", 1, oldWords, {}, "nothing was changed where the game looks"},
        {"disk-full", "lists", false, "tmpfs", 1, oldWords, {}, "No space left on device"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = MakeFixtureDir(std::string("lists-folder-") + c.name);
        std::string disk = dir + "/disk", target = disk + "/kalundo", victim = dir + "/victim.txt";
        fs::create_directories(disk);
        bool mounted = false;
        std::string limit = c.limit;
        if (limit == "tmpfs") {
            mounted = std::system(("mount -t tmpfs -o size=256k kalundo-test " + Quote(disk) + " 2>/dev/null").c_str()) == 0;
            // No file system of our own to fill: the writes fail by a file size limit instead.
            if (!mounted) limit = "fsize";
        }
        WriteFile(dir, "old.txt", "viejo\nantiguo\n");
        WriteFile(dir, "words.txt", Lines(DistinctWords(40)) + "gato\nperro\n");
        WriteFile(dir, "victim.txt", "the victim's own bytes");
        std::string before = c.before;
        if (before == "lists" || before == "notes" || before == "three-notes" || before == "four-notes" ||
            before == "latin1-name" || before.rfind("link", 0) == 0) {
            ASSERT_EQ(RunLists({"make", "old.txt", before == "link-folder" ? dir + "/real" : target}, dir).Status, 0);
        }
        if (before == "notes") WriteFile(target, "notes.txt", "mine");
        if (before == "three-notes" || before == "four-notes" || before == "latin1-name")
            for (const std::string &name : c.others) WriteFile(target, name, "mine");
        // A folder of the teacher's own mode keeps it; a new one has the umask's.
        if (before == "lists") {
            ASSERT_EQ(chmod(target.c_str(), 0750), 0);
        }
        if (before == "file") WriteFile(disk, "kalundo", "a file");
        if (before == "link-part") fs::create_symlink(victim, target + "/LISTE1.TXT.part");
        if (before == "link-list") {
            fs::remove(target + "/LISTE1.TXT");
            fs::create_symlink(victim, target + "/LISTE1.TXT");
        }
        if (before == "link-folder") fs::create_symlink(dir + "/real", target);
        std::string oldBytes = before == "lists" ? ReadBytes(target + "/LISTE7.TXT") : "";
        std::vector<std::string> args = {"make"};
        if (c.force) args.push_back("--force");
        args.push_back("words.txt");
        args.push_back(target);
        ToolRun run;
        if (limit == "fsize") {
            // A shell with the limit (10 KB: jambe.bmp is past it) runs the tool.
            std::string out = dir + "/out.txt";
            std::string command = "cd " + Quote(dir) + " && (trap '' XFSZ; ulimit -f 10; exec timeout 30 " +
                                  Quote(KALUNDO_LISTS) + " make words.txt " + Quote(target) + ") >" + Quote(out) + " 2>&1";
            int status = std::system(command.c_str());
            run = {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out)};
        } else {
            run = RunLists(args, dir);
        }
        // For the disk-full case, the 40 words' lists are bigger than the old ones.
        EXPECT_EQ(run.Status, c.status) << run.Output;
        const char *says = limit == c.limit ? c.says : "nothing was changed where the game looks";
        EXPECT_NE(run.Output.find(says), std::string::npos) << run.Output;
        std::string real = before == "link-folder" ? dir + "/real" : target;
        // (A list that stays a link reads the victim's bytes, which are no list.)
        std::set<std::string> drawn = before == "link-list" && c.status ? std::set<std::string>{} : DrawnWords(real);
        if (c.status == 0) {
            std::set<std::string> expected = newWords;
            for (const std::string &word : DistinctWords(40)) expected.insert(word);
            EXPECT_EQ(drawn, expected);
        } else {
            EXPECT_EQ(drawn, c.drawn);
        }
        if (before != "file") {
            EXPECT_EQ(Entries(real), MadeNames(c.others));
        }
        if (!oldBytes.empty() && c.status != 0) {
            EXPECT_EQ(ReadBytes(target + "/LISTE7.TXT"), oldBytes);
        }
        if (before == "three-notes" || before == "four-notes") {
            // Three names at most, then "…" when there are more.
            EXPECT_EQ(Count(run.Output, ".txt, "), before == "three-notes" ? 2u : 3u) << run.Output;
            EXPECT_EQ(Count(run.Output, "\u2026"), before == "three-notes" ? 0u : 1u) << run.Output;
        }
        struct stat made;
        mode_t mask = umask(0);
        umask(mask);
        if (before == "lists") {
            ASSERT_EQ(stat(target.c_str(), &made), 0);
            EXPECT_EQ(made.st_mode & 07777, 0750u) << std::oct << (made.st_mode & 07777);
        }
        if (before.empty() && c.status == 0) {
            ASSERT_EQ(stat(target.c_str(), &made), 0);
            EXPECT_EQ(made.st_mode & 07777, 0777u & ~mask) << std::oct << (made.st_mode & 07777);
        }
        // No half folder beside it, the link's target untouched.
        std::vector<std::string> beside = Entries(disk);
        EXPECT_EQ(beside, std::vector<std::string>{"kalundo"});
        EXPECT_EQ(ReadBytes(victim), "the victim's own bytes");
        if (before == "link-folder") {
            EXPECT_TRUE(fs::is_symlink(target));
        }
        if (mounted) {
            EXPECT_EQ(std::system(("umount " + Quote(disk)).c_str()), 0);
        }
    }
}

// remove takes away exactly what make wrote, the folder when nothing else is
// left, and says what the game plays next.
TEST(ListsRemove, ExactlyWhatMakeWroteGoes)
{
    struct Case {
        const char *name;
        const char *folder;               // given to remove; "" for none (the user's folder); "nowhere",
                                          // "others" and "empty" are not made by make, "a-file" is a file
        std::vector<std::string> others;  // files of the user's own in it
        int status;
        bool folderStays;
        const char *says;
        const char *users = "";           // the user's own folder beside it: "whole" as make wrote it,
                                          // "partial" without ALPHA.TXT
        bool usersPlays = false;          // the game from the menu then plays the user's folder
    };
    const std::vector<Case> cases = {
        {"made-folder", "made", {}, 0, false, "made: removed the 36 files that kalundo-lists make writes, and the folder."},
        {"with-other-files", "made", {"notes.txt", "LISTE31.TXT"}, 0, true, "the folder stays, with the files of others"},
        {"the-users-folder", "", {}, 0, false, "xdg/kalundo: removed the 36 files"},
        {"no-folder", "nowhere", {}, 1, false, "nowhere: no such folder: nothing was removed"},
        {"a-file", "a-file", {}, 1, true, "a-file: no such folder: nothing was removed"},
        {"nothing-of-make", "others", {"notes.txt"}, 0, true, "others holds no file that kalundo-lists make writes"},
        {"an-empty-folder", "empty", {}, 0, true, "empty holds no file that kalundo-lists make writes"},
        // What plays next: the user's own folder only when a game can start from it.
        {"beside-the-users-whole", "made", {}, 0, false, "and the folder.", "whole", true},
        {"beside-the-users-partial", "made", {}, 0, false, "and the folder.", "partial", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string dir = MakeFixtureDir(std::string("lists-remove-") + c.name);
        WriteFile(dir, "words.txt", "gato\nperro\n");
        std::string folder = std::string(c.folder).empty() ? dir + "/xdg/kalundo" : dir + "/" + c.folder;
        const std::string kind = c.folder;
        if (kind != "nowhere" && kind != "others" && kind != "empty" && kind != "a-file") {
            ASSERT_EQ(RunLists({"make", "words.txt", folder}, dir).Status, 0);
        }
        if (kind == "empty") fs::create_directories(folder);
        if (kind == "a-file") WriteFile(dir, "a-file", "mine");
        if (c.users[0]) {
            ASSERT_EQ(RunLists({"make", "words.txt", dir + "/xdg/kalundo"}, dir).Status, 0);
            if (std::string(c.users) == "partial") fs::remove(dir + "/xdg/kalundo/ALPHA.TXT");
        }
        if (!c.others.empty()) fs::create_directories(folder);
        for (const std::string &name : c.others) WriteFile(folder, name, "mine");
        std::vector<std::string> args = {"remove"};
        if (c.folder[0]) args.push_back(c.folder);
        std::string env = "XDG_DATA_HOME=" + Quote(dir + "/xdg");
        std::string out = dir + "/out.txt";
        std::string command = "cd " + Quote(dir) + " && " + env + " timeout 30 " + Quote(KALUNDO_LISTS);
        for (const std::string &arg : args) {
            command += ' ';
            command += Quote(arg);
        }
        int status = std::system((command + " >" + Quote(out) + " 2>&1").c_str());
        ToolRun run = {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out)};
        EXPECT_EQ(run.Status, c.status) << run.Output;
        EXPECT_NE(run.Output.find(c.says), std::string::npos) << run.Output;
        if (c.status == 0) {
            EXPECT_NE(run.Output.find("Kalundo"), std::string::npos) << "nothing on what plays next";
            std::string users = "Started from the menu, Kalundo plays the words of " + dir + "/xdg/kalundo.\n";
            EXPECT_EQ(run.Output.find(users) != std::string::npos, c.usersPlays) << run.Output;
        }
        EXPECT_EQ(fs::exists(folder), c.folderStays);
        if (kind == "a-file") {
            EXPECT_EQ(ReadBytes(folder), "mine");
        } else if (c.folderStays) {
            std::vector<std::string> expected = c.others;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(Entries(folder), expected);
        }
    }
}

// The page writes the game's folder file by file: a link planted at the
// temporary name is not followed, and a file left there by a stopped run is
// no obstacle.
TEST(ListsPage, AFileIsWrittenAfreshNeverThroughALink)
{
    for (const char *planted : {"link", "file"}) {
        SCOPED_TRACE(planted);
        std::string dir = MakeFixtureDir(std::string("lists-write-") + planted);
        WriteFile(dir, "victim.txt", "the victim's own bytes");
        if (std::string(planted) == "link")
            fs::create_symlink(dir + "/victim.txt", dir + "/LISTE1.TXT.part");
        else
            WriteFile(dir, "LISTE1.TXT.part", "half");
        std::string error;
        ASSERT_TRUE(WriteFolderFile(dir, "LISTE1.TXT", "GATO\r\nPERRO\r\n", &error)) << error;
        EXPECT_EQ(ReadBytes(dir + "/LISTE1.TXT"), "GATO\r\nPERRO\r\n");
        EXPECT_EQ(ReadBytes(dir + "/victim.txt"), "the victim's own bytes");
        EXPECT_FALSE(fs::exists(fs::symlink_status(dir + "/LISTE1.TXT.part")));
    }
}

namespace {

// A folder whose every list holds only `word`, for the harness.
std::string FolderOfOneWord(const std::string &name, const std::string &word)
{
    std::string dir = MakeFixtureDir("lists-board-" + name);
    CopyShippedData(dir);
    for (int i = 1; i <= 30; ++i) WriteFile(dir, "LISTE" + std::to_string(i) + ".TXT", word + "\r\n" + word + "\r\n");
    return dir;
}

// The word area of the board as the harness draws it for `word`: masked at
// the start of its game, or whole once the end key ends it.
std::vector<uint8_t> WordAreaOf(const std::string &word, bool whole)
{
    std::string dir = FolderOfOneWord(word + (whole ? "-whole" : "-masked"), word);
    SimRun run = RunSim(dir, 1, whole ? KeyClicks(".") : KeyClicks(""));
    return WordArea(run);
}

// What `word`'s last character adds to the word area as the harness draws
// it: each pixel that differs from the word without it, with its colour, from
// the leftmost such column.
std::vector<std::tuple<int, int, uint8_t>> LastCharacterInk(const std::string &word, bool whole)
{
    std::vector<uint8_t> area = WordAreaOf(word, whole), less = WordAreaOf(word.substr(0, word.size() - 1), whole);
    EXPECT_FALSE(area.empty());
    std::vector<std::tuple<int, int, uint8_t>> ink;
    if (area.empty() || area.size() != less.size()) return ink;
    const int width = 640 - 250;
    int left = width;
    for (size_t i = 0; i < area.size(); ++i)
        if (area[i] != less[i]) left = std::min(left, static_cast<int>(i % width));
    for (size_t i = 0; i < area.size(); ++i)
        if (area[i] != less[i])
            ink.emplace_back(static_cast<int>(i % width) - left, static_cast<int>(i / width), area[i]);
    std::sort(ink.begin(), ink.end());
    return ink;
}

// The board shows `word` whole, as the harness draws it: its last character
// adds to what the area shows exactly what it adds to a word of two (the
// word's first character and it), where nothing is near the edge; a
// character that runs off the board is cut there, or not drawn.
bool BoardShowsWhole(const std::string &word, bool whole)
{
    std::vector<std::tuple<int, int, uint8_t>> ink = LastCharacterInk(word, whole);
    return !ink.empty() && ink == LastCharacterInk(std::string{word[0], word.back()}, whole);
}

int NumberAfter(const std::string &text, const std::string &before)
{
    size_t at = text.find(before);
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + before.size());
}

}  // namespace

// The longest word make takes is the longest the word area shows whole, masked
// and at the end, as the harness draws it: at the limit and one past it.
TEST(ListsMake, AWordTheWordAreaCannotShowIsRefused)
{
    std::string dir = MakeFixtureDir("lists-board-limit");
    WriteFile(dir, "words.txt", "gato\n" + std::string(100, 'W') + "\n");
    int most = NumberAfter(RunLists({"make", "words.txt", "made"}, dir).Output, "any word of up to ");
    ASSERT_GT(most, 3);
    struct Case {
        std::string word;
        bool taken;
    };
    // W is the widest letter; E is narrower than the dash that hides it, so
    // its masked form is what runs off first.
    const std::vector<Case> cases = {
        {std::string(most, 'W'), true}, {std::string(most + 1, 'W'), false},
        {std::string(20, 'E'), true},   {std::string(21, 'E'), false},
        // A secret, and a masked form (I, dashes for the E's, the W's), that
        // end on the area's last column.
        {"OQLQPATYYXZWLMGFLPX", true},  {"IEEEEEEEEEEEWWWWWWW", true},
        // The first letter is shown as itself, never hidden by a dash.
        {"I" + std::string(20, 'E'), true},
        // A dash is shown and not guessed: the letters are counted without it.
        {std::string(8, 'W') + "-" + std::string(8, 'W'), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        WriteFile(dir, "words.txt", "gato\n" + c.word + "\n");
        ToolRun run = RunLists({"make", "words.txt", "made-" + std::to_string(c.word.size()) + c.word[0]}, dir);
        EXPECT_EQ(run.Status, c.taken ? 0 : 1) << run.Output;
        if (!c.taken) {
            EXPECT_NE(run.Output.find("words.txt:2: \"" + c.word + "\": too long for the board: the word area shows only its first"),
                      std::string::npos) << run.Output;
            // The letters it says are shown are those the harness draws whole, and one more is not.
            int shown = NumberAfter(run.Output, "shows only its first ");
            ASSERT_GT(shown, 0) << run.Output;
            std::string prefix;
            int letters = 0;
            for (char ch : c.word) {
                if (letters == shown && ch != '-') break;
                prefix += ch;
                if (ch != '-') ++letters;
            }
            while (!prefix.empty() && prefix.back() == '-') prefix.pop_back();
            EXPECT_TRUE(BoardShowsWhole(prefix, true) && BoardShowsWhole(prefix, false)) << prefix;
            std::string longer = c.word.substr(0, c.word.find_first_not_of('-', prefix.size()) + 1);
            EXPECT_FALSE(BoardShowsWhole(longer, true) && BoardShowsWhole(longer, false)) << longer;
        }
        EXPECT_EQ(BoardShowsWhole(c.word, true) && BoardShowsWhole(c.word, false), c.taken);
    }
    // check names such a word in a list.
    std::string folder = FolderOfOneWord("check-long", std::string(most + 1, 'W'));
    ToolRun check = RunLists({"check", folder}, dir);
    EXPECT_EQ(check.Status, 1) << check.Output;
    EXPECT_NE(check.Output.find("LISTE1.TXT:1: \"" + std::string(most + 1, 'W') + "\": too long for the board"),
              std::string::npos) << check.Output;
}

// The most different letters make takes is the most whose tried letters (all
// but the last to guess, and five wrong ones) the harness draws left of the
// score box: at the limit and one past it.
TEST(ListsMake, AWordWhoseTriedLettersRunIntoTheScoreBoxIsRefused)
{
    std::string dir = MakeFixtureDir("lists-tried-limit");
    WriteFile(dir, "words.txt", "gato\nYBCDEFGHJKLOPRST\n");
    int most = NumberAfter(RunLists({"make", "words.txt", "made"}, dir).Output, "any word of up to ");
    ASSERT_EQ(most, 12) << "the words below are laid out for 12";
    struct Case {
        std::string word;    // Y is shown; the letters after it are guessed, P (or I) last
        std::string clicks;  // five wrong letters (the widest others), then all to guess but P (or I)
        bool taken;
    };
    const std::vector<Case> cases = {
        {"YBCDEFGJKLOPH", "WMNQABCDEFGJKLOH", true},
        {"YBCDEFGJKLORPH", "WMNQABCDEFGJKLORH", false},
        // With W to guess, the narrowest letter, I, is the one left for the
        // last pick: the widest line holds W, not I.
        {"YWICDEFGHJKLOP", "MNQABWCDEFGHJKLOP", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        WriteFile(dir, "words.txt", "gato\n" + c.word + "\n");
        ToolRun run = RunLists({"make", "words.txt", "made-" + c.word}, dir);
        EXPECT_EQ(run.Status, c.taken ? 0 : 1) << run.Output;
        if (!c.taken) {
            EXPECT_NE(run.Output.find("\": 13 different letters to guess"), std::string::npos) << run.Output;
        }
        // The score box as the first click finds it, and after the clicks.
        std::string folder = FolderOfOneWord("tried-" + c.word, c.word);
        SimRun before = RunSim(folder, 1, KeyClicks("")), after = RunSim(folder, 1, KeyClicks(c.clicks));
        ASSERT_EQ(after.Screen.size(), 640u * 480u);
        ASSERT_EQ(before.Screen.size(), 640u * 480u);
        bool boxWhole = true;
        for (int y = ScoreBoxY1; y <= ScoreBoxY2; ++y)
            for (int x = ScoreBoxX1; x <= ScoreBoxX2; ++x)
                if (ScreenAt(before.Screen, x, y) != ScreenAt(after.Screen, x, y)) boxWhole = false;
        EXPECT_EQ(boxWhole, c.taken);
        // check says the same of the word in a list.
        ToolRun check = RunLists({"check", folder}, dir);
        EXPECT_EQ(check.Status, c.taken ? 0 : 1) << check.Output;
        if (!c.taken) {
            EXPECT_NE(check.Output.find("LISTE1.TXT:1: \"" + c.word + "\": 13 different letters to guess"),
                      std::string::npos) << check.Output;
        }
    }
}
