// Golden screens: canonical moments of the game played through the harness,
// each compared pixel for pixel with a kept 16-colour PNG in tests/golden/.
//
// On a mismatch the actual screen and a diff picture (differing pixels in
// yellow over the kept screen in grey) are written to golden-diff/ in the
// build folder. `make golden` rewrites the kept files from today's game; see
// HACKING.md for when that is right.
#include <gtest/gtest.h>
#include <png.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>
#include "platform/framebuffer.h"
#include "tests/harness.h"

namespace {

namespace fs = std::filesystem;

// The data folder of a moment: the shipped key labels and pictures, and
// either the shipped lists or `List` in lists 1 to ListsPresent (the others
// missing). BadPicture names a picture replaced by 54 bytes that are no BMP.
struct Fixture {
    const char *List = "";  // empty: the shipped lists
    int ListsPresent = 30;
    const char *BadPicture = nullptr;
};

struct Moment {
    const char *Name;    // the fixture folder, and what the moment is
    const char *Golden;  // tests/golden/<Golden>.png
    Fixture Data;
    uint64_t Seed;
    std::string Keys;    // KeyClicks: letters, '.' the end key, '*' beside the keys
    uint64_t StopAt;     // 0: the run ends when the clicks run out (or by itself)
    int ExitStatus;
};

const char Word[] = "MURCIELAGO\r\nMURCIELAGO\r\n";
const char WonAtOnce[] = "A\r\nA\r\n";
const char Unwinnable[] = "AXB\r\nAXB\r\n";  // C, D, E, F, G, H: six misses

// The title screen ends 2525 ms in; each accepted click adds its 300 ms beep.
constexpr uint64_t TitleEnd = 2525, Beep = 300;
// A game won at once: the win tune and the one-second pause.
constexpr uint64_t InstantGame = 1790 + 1000;
// 100 ms into the outcome tune after `clicks` accepted clicks.
constexpr uint64_t InTune(int clicks) { return TitleEnd + clicks * Beep + 100; }
// 100 ms into the win tune of the game after `games` games won at once.
constexpr uint64_t AfterInstantWins(int games) { return TitleEnd + games * InstantGame + 100; }

std::string Repeat(const std::string &s, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) out += s;
    return out;
}

const std::vector<Moment> &Moments()
{
    static const std::vector<Moment> moments = {
        // The title screen is drawn once and stays the same through its tune.
        {"title-in-tune", "title", {}, 1, "", 600, SimScriptEnded},
        {"title-at-end", "title", {}, 1, "", TitleEnd, SimScriptEnded},
        {"first-board", "first-board", {}, 1, "", 0, SimScriptEnded},
        {"hit", "hit", {Word}, 1, "A", 0, SimScriptEnded},
        // A miss draws the gallows; a re-pick of a tried letter and a click
        // beside the keys change nothing.
        {"miss", "miss", {Word}, 1, "AB", 0, SimScriptEnded},
        {"re-pick-right", "miss", {Word}, 1, "ABA", 0, SimScriptEnded},
        {"re-pick-wrong", "miss", {Word}, 1, "ABB", 0, SimScriptEnded},
        {"beside-the-keys", "miss", {Word}, 1, "AB*", 0, SimScriptEnded},
        {"figure-2", "figure-2", {Word}, 1, "ABD", 0, SimScriptEnded},
        {"figure-3", "figure-3", {Word}, 1, "ABDF", 0, SimScriptEnded},
        {"figure-4", "figure-4", {Word}, 1, "ABDFH", 0, SimScriptEnded},
        {"figure-5", "figure-5", {Word}, 1, "ABDFHJ", 0, SimScriptEnded},
        // The sixth miss: the legs, the whole secret, the loss tune.
        {"lost", "lost", {Word}, 1, "ABDFHJK", InTune(7), SimScriptEnded},
        {"end-key", "end-key", {Word}, 1, "ABDF.", InTune(5), SimScriptEnded},
        {"won", "won", {Word}, 1, "URCIELAGO", InTune(9), SimScriptEnded},
        // The last screen of a run ended with the end key: the strip and the
        // tried letters cleared, the secret shown, the score box whole with
        // the score the game started with.
        {"run-end", "run-end", {Word}, 1, "ABDF.", 0, 0},
        // A game won after a miss; the next game clears the strip and the
        // tried letters, draws its score and then finds its list missing: the
        // last secret still stands in the word window under the error stop.
        // (Seed 3 draws a list of 1 to 15 first, then LISTE24.TXT.)
        {"next-game-error-stop", "next-game-error-stop", {Word, 15}, 3, "BURCIELAGO", 0, 2},
        {"word-with-dashes", "word-with-dashes", {"EAU-DE-VIE\r\nEAU-DE-VIE\r\n"}, 1, "AUDEVI", InTune(6), SimScriptEnded},
        // Scores through the placement table.
        {"score-5", "score-5", {WonAtOnce}, 1, "", AfterInstantWins(1), SimScriptEnded},
        {"score-10", "score-10", {WonAtOnce}, 1, "", AfterInstantWins(2), SimScriptEnded},
        {"score-100", "score-100", {WonAtOnce}, 1, "", AfterInstantWins(20), SimScriptEnded},
        {"score-1000", "score-1000", {WonAtOnce}, 1, "", AfterInstantWins(200), SimScriptEnded},
        {"score-10000-not-drawn", "score-10000", {WonAtOnce}, 1, "", AfterInstantWins(2000), SimScriptEnded},
        {"score-minus-2", "score-minus-2", {Unwinnable}, 1, "CDEFGH", 0, SimScriptEnded},
        {"score-minus-10", "score-minus-10", {Unwinnable}, 1, Repeat("CDEFGH", 5), 0, SimScriptEnded},
        {"score-minus-100", "score-minus-100", {Unwinnable}, 1, Repeat("CDEFGH", 50), 0, SimScriptEnded},
        // A picture that is no BMP: its message in the device's font where
        // the pen stands, white on the title screen, brown in a game.
        {"refused-picture-title", "refused-picture-title", {Word, 30, "tete.bmp"}, 1, "", 600, SimScriptEnded},
        {"refused-picture-game", "refused-picture-game", {Word, 30, "tete.bmp"}, 1, "ABD", 0, SimScriptEnded},
    };
    return moments;
}

std::string MakeData(const Moment &m)
{
    std::string dir = MakeFixtureDir("golden-" + std::string(m.Name));
    CopyShippedData(dir);
    if (*m.Data.List != '\0') {
        for (int i = 1; i <= 30; ++i) {
            std::string name = "LISTE" + std::to_string(i) + ".TXT";
            if (i <= m.Data.ListsPresent) WriteFile(dir, name, m.Data.List);
            else fs::remove(fs::path(dir) / name);
        }
    }
    if (m.Data.BadPicture) WriteFile(dir, m.Data.BadPicture, std::string(54, 'X'));
    return dir;
}

// Writes a screen of palette indices as a 16-colour palette PNG.
bool WritePalettePng(const std::string &path, const std::vector<uint8_t> &screen)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 640;
    image.height = 480;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 16;
    uint8_t colormap[16 * 3];
    for (int c = 0; c < 16; ++c) {
        colormap[3 * c] = static_cast<uint8_t>(EgaPalette[c] >> 16);
        colormap[3 * c + 1] = static_cast<uint8_t>(EgaPalette[c] >> 8);
        colormap[3 * c + 2] = static_cast<uint8_t>(EgaPalette[c]);
    }
    return png_image_write_to_file(&image, path.c_str(), 0, screen.data(), 640, colormap) != 0;
}

std::string GoldenPath(const char *golden)
{
    return std::string(KALUNDO_SOURCE_DIR) + "/tests/golden/" + golden + ".png";
}

bool Updating()
{
    const char *update = std::getenv("KALUNDO_UPDATE_GOLDEN");
    return update && *update && std::strcmp(update, "0") != 0;
}

// What differs between the kept and the actual screen, as a message naming
// the count and the bounding box; the two pictures go to the build folder.
std::string Difference(const Moment &m, const std::vector<uint8_t> &kept, const std::vector<uint8_t> &actual)
{
    int count = 0, left = 640, top = 480, right = -1, bottom = -1;
    std::vector<uint8_t> diff(640 * 480);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            size_t i = static_cast<size_t>(y) * 640 + x;
            if (kept[i] == actual[i]) {
                diff[i] = kept[i] ? 8 : 0;  // the kept screen in dark grey
                continue;
            }
            diff[i] = 14;  // yellow where the screens differ
            ++count;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    if (count == 0) return "";
    fs::path out = fs::path(KALUNDO_BINARY_DIR) / "golden-diff";
    fs::create_directories(out);
    std::string actualPath = (out / (std::string(m.Name) + "-actual.png")).string();
    std::string diffPath = (out / (std::string(m.Name) + "-diff.png")).string();
    WritePalettePng(actualPath, actual);
    WritePalettePng(diffPath, diff);
    return std::to_string(count) + " pixels differ from tests/golden/" + m.Golden + ".png, within (" +
           std::to_string(left) + "," + std::to_string(top) + ")-(" + std::to_string(right) + "," +
           std::to_string(bottom) + "), " + std::to_string(right - left + 1) + "x" +
           std::to_string(bottom - top + 1) + " pixels; actual screen " + actualPath + ", diff " + diffPath;
}

TEST(Golden, EveryMomentShowsItsKeptScreen)
{
    std::set<std::string> written;  // golden files rewritten in this run
    for (const Moment &m : Moments()) {
        SCOPED_TRACE(m.Name);
        std::vector<std::string> extra;
        if (m.StopAt) extra = {"--stop-at", std::to_string(m.StopAt)};
        SimRun run = RunSim(MakeData(m), m.Seed, KeyClicks(m.Keys), extra);
        EXPECT_EQ(run.ExitStatus, m.ExitStatus) << run.Output;
        // A moment in a tune is reached at its time, not cut short before it.
        if (m.StopAt && !run.Events.empty()) {
            EXPECT_EQ(run.Events.back(), std::to_string(m.StopAt) + " exit " + std::to_string(SimScriptEnded));
        }
        ASSERT_EQ(run.Screen.size(), 640u * 480u) << "no screenshot; " << run.Output;
        ASSERT_EQ(std::count(run.Screen.begin(), run.Screen.end(), 0xFF), 0) << "colours outside the palette";

        std::string path = GoldenPath(m.Golden);
        if (Updating() && !written.count(m.Golden)) {
            std::vector<uint8_t> kept = ReadScreenPng(path);
            if (kept != run.Screen) {
                ASSERT_TRUE(WritePalettePng(path, run.Screen)) << "cannot write " << path;
                std::printf("rewrote tests/golden/%s.png (from %s)\n", m.Golden, m.Name);
            }
            written.insert(m.Golden);
            continue;
        }
        std::vector<uint8_t> kept = ReadScreenPng(path);
        ASSERT_EQ(kept.size(), 640u * 480u) << "no golden screen " << path << "; `make golden` makes it";
        std::string difference = Difference(m, kept, run.Screen);
        EXPECT_TRUE(difference.empty()) << difference;
    }
}

}  // namespace
