// Which folders count as holding the game's files: ALPHA.TXT or any of the
// thirty word lists by their exact names; pictures alone, other names and
// folders named like a file do not.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <string>
#include <vector>
#include "hosts/data_folder.h"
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
