// Which folders count as holding the game's files: ALPHA.TXT or any of the
// thirty word lists by their exact names; pictures alone, other names and
// folders named like a file do not. And the order in which the game looks.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>
#include "hosts/common/data_folder.h"
#include "tests/harness.h"

TEST(DataFolder, AFolderHoldsTheGameFilesWhenItHasAlphaOrAWordList)
{
    struct Case {
        const char *Name;
        std::vector<std::string> Files;
        bool Holds;
    };
    const Case cases[] = {
        {"empty", {}, false},
        {"alpha", {"ALPHA.TXT"}, true},
        {"first-list", {"LISTE1.TXT"}, true},
        {"last-list", {"LISTE30.TXT"}, true},
        {"pictures", {"tete.bmp", "corps.bmp", "bras1.bmp", "bras2.bmp", "jambe.bmp"}, false},
        {"beyond-the-lists", {"LISTE0.TXT", "LISTE31.TXT", "LISTE01.TXT"}, false},
        {"lower-case", {"alpha.txt", "liste1.txt"}, false},
        {"other-text", {"README.TXT", "LISTE.TXT"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        std::string dir = MakeFixtureDir(std::string("data-folder-") + c.Name);
        for (const std::string &file : c.Files) WriteFile(dir, file, "A\r\n");
        EXPECT_EQ(HoldsGameFiles(dir), c.Holds);
    }
}

TEST(DataFolder, AFolderNamedLikeAListIsNoList)
{
    std::string dir = MakeFixtureDir("data-folder-subfolders");
    ASSERT_EQ(mkdir((dir + "/ALPHA.TXT").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir + "/LISTE7.TXT").c_str(), 0755), 0);
    EXPECT_FALSE(HoldsGameFiles(dir));
}

// The order of the folders the game plays from: the current one, then the
// player's own ($XDG_DATA_HOME/kalundo, else ~/.local/share/kalundo), then
// the installed one; each only when it holds the game's files, and the
// player's own only when it holds every text file a game needs (else it is
// passed over with a line on stderr).
TEST(DataFolder, TheGamePlaysFromHereThenTheUserFolderThenTheInstalledOne)
{
    const std::string root = MakeFixtureDir("data-folder-rule");
    const std::string here = root + "/here", xdg = root + "/xdg", home = root + "/home";
    // The installed folder as the build's layout names it from the program's
    // folder (the test program's, the build tree).
    const std::string fromProgram = "test-fixtures/data-folder-rule/installed";
    const std::string installed = std::string(KALUNDO_BINARY_DIR) + "/" + fromProgram;
    struct Case {
        const char *Name;
        std::vector<std::string> Holding;  // folders given the thirty lists and ALPHA.TXT
        const char *XdgDataHome;           // nullptr: unset
        std::string Expected;
        const char *Lacks = "";            // files taken out of the first folder again, between spaces
        const char *Says = "";             // what stderr says; "" for nothing
        const char *Home = nullptr;        // HOME; nullptr: the fixture's home folder
    };
    const std::string xdgKalundo = xdg + "/kalundo", homeKalundo = home + "/.local/share/kalundo";
    const Case cases[] = {
        {"here-first", {here, xdgKalundo, homeKalundo, installed}, xdg.c_str(), "."},
        {"xdg-before-installed", {xdgKalundo, installed}, xdg.c_str(), xdgKalundo},
        {"home-when-xdg-unset", {homeKalundo, installed}, nullptr, homeKalundo},
        {"home-when-xdg-empty", {homeKalundo, installed}, "", homeKalundo},
        {"home-when-xdg-relative", {homeKalundo, installed}, "xdg", homeKalundo},
        {"xdg-set-home-not-looked-at", {homeKalundo, installed}, xdg.c_str(), installed},
        {"installed", {installed}, nullptr, installed},
        // A relative HOME is no home: its folder is not looked at.
        {"home-relative", {here + "/home/.local/share/kalundo", installed}, nullptr, installed, "", "", "home"},
        {"an-empty-user-folder", {installed}, xdg.c_str(), installed},
        {"nowhere", {}, xdg.c_str(), "."},
        // Here, a missing file stops the game as it always did.
        {"here-without-alpha", {here, xdgKalundo, installed}, xdg.c_str(), ".", "ALPHA.TXT"},
        {"user-without-alpha", {xdgKalundo, installed}, xdg.c_str(), installed, "ALPHA.TXT",
         "kalundo: {xdg}/kalundo lacks ALPHA.TXT, without which a game cannot start: playing the installed words\n"},
        {"user-without-a-list", {homeKalundo, installed}, nullptr, installed, "LISTE30.TXT",
         "kalundo: {home}/.local/share/kalundo lacks LISTE30.TXT, without which a game cannot start: playing the "
         "installed words\n"},
        {"user-without-two", {xdgKalundo, installed}, xdg.c_str(), installed, "LISTE29.TXT ALPHA.TXT",
         "kalundo: {xdg}/kalundo lacks LISTE29.TXT and ALPHA.TXT, without which a game cannot start: playing the "
         "installed words\n"},
        {"user-without-four", {xdgKalundo, installed}, xdg.c_str(), installed,
         "LISTE1.TXT LISTE2.TXT LISTE30.TXT ALPHA.TXT",
         "kalundo: {xdg}/kalundo lacks LISTE1.TXT, LISTE2.TXT, LISTE30.TXT and ALPHA.TXT, without which a game cannot "
         "start: playing the installed words\n"},
        {"user-without-five", {xdgKalundo, installed}, xdg.c_str(), installed,
         "LISTE1.TXT LISTE2.TXT LISTE3.TXT LISTE30.TXT ALPHA.TXT",
         "kalundo: {xdg}/kalundo lacks LISTE1.TXT, LISTE2.TXT, LISTE3.TXT and 2 more, without which a game cannot "
         "start: playing the installed words\n"},
        {"user-without-its-lists", {xdgKalundo, installed}, xdg.c_str(), installed, "LISTE*",
         "kalundo: {xdg}/kalundo lacks LISTE1.TXT, LISTE2.TXT, LISTE3.TXT and 27 more, without which a game cannot "
         "start: playing the installed words\n"},
        {"user-without-a-picture", {xdgKalundo, installed}, xdg.c_str(), xdgKalundo, "tete.bmp"},
    };
    char *savedHome = getenv("HOME"), *savedXdg = getenv("XDG_DATA_HOME");
    std::string oldHome = savedHome ? savedHome : "", oldXdg = savedXdg ? savedXdg : "";
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.Name);
        MakeFixtureDir("data-folder-rule");
        for (const std::string &dir : {here, xdgKalundo, homeKalundo, installed})
            ASSERT_EQ(system(("mkdir -p '" + dir + "'").c_str()), 0);
        for (const std::string &dir : c.Holding) {
            ASSERT_EQ(system(("mkdir -p '" + dir + "'").c_str()), 0);
            for (int number = 1; number <= 30; ++number)
                WriteFile(dir, "LISTE" + std::to_string(number) + ".TXT", "GATO\r\nPERRO\r\n");
            WriteFile(dir, "ALPHA.TXT", "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
            WriteFile(dir, "tete.bmp", "");
        }
        if (std::string(c.Lacks) == "LISTE*") {
            for (int number = 1; number <= 30; ++number)
                std::remove((c.Holding[0] + "/LISTE" + std::to_string(number) + ".TXT").c_str());
        } else {
            std::istringstream names(c.Lacks);
            for (std::string name; names >> name;) std::remove((c.Holding[0] + "/" + name).c_str());
        }
        setenv("HOME", c.Home ? c.Home : home.c_str(), 1);
        if (c.XdgDataHome)
            setenv("XDG_DATA_HOME", c.XdgDataHome, 1);
        else
            unsetenv("XDG_DATA_HOME");
        ASSERT_EQ(chdir(here.c_str()), 0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(GameDataFolder(fromProgram.c_str()), c.Expected);
        std::string said = testing::internal::GetCapturedStderr(), says = c.Says;
        for (const auto &[name, value] : {std::pair<std::string, std::string>{"{xdg}", xdg}, {"{home}", home}})
            if (says.find(name) != std::string::npos) says.replace(says.find(name), name.size(), value);
        EXPECT_EQ(said, says);
    }
    ASSERT_EQ(chdir(cwd), 0);
    setenv("HOME", oldHome.c_str(), 1);
    if (savedXdg)
        setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}
