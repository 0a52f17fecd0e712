// The shipped word lists data/LISTE1.TXT .. LISTE30.TXT: DOS text, one word
// in capitals A-Z a line, enough lines to play on and few enough to fit the
// game's word table.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "game/game_state.h"

namespace {

constexpr int ListCount = 30;
// Far above the single line that ends the run, and a real choice of words.
constexpr int MinLines = 40;
constexpr std::size_t MinLetters = 3;

bool IsWord(const std::string &text) {
    if (text.size() < MinLetters) return false;
    for (char c : text)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

}  // namespace

TEST(WordListsData, EveryListIsDosTextOfDistinctCapitalisedWords) {
    for (int number = 1; number <= ListCount; ++number) {
        const std::string name = "LISTE" + std::to_string(number) + ".TXT";
        std::ifstream file(std::string(KALUNDO_SOURCE_DIR) + "/data/" + name, std::ios::binary);
        if (!file) {
            ADD_FAILURE() << name << " is missing";
            continue;
        }
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());

        std::set<std::string> seen;
        int lines = 0;
        for (std::size_t start = 0; start < bytes.size();) {
            ++lines;
            const std::size_t lf = bytes.find('\n', start);
            const std::string where = name + " line " + std::to_string(lines);
            if (lf == std::string::npos) {
                ADD_FAILURE() << where << ": the last line has no CR LF";
                break;
            }
            std::string line = bytes.substr(start, lf - start);
            start = lf + 1;
            if (line.empty() || line.back() != '\r') {
                ADD_FAILURE() << where << ": ends in a bare LF";
                continue;
            }
            line.pop_back();
            if (line.empty())
                ADD_FAILURE() << where << ": is empty";
            else if (!IsWord(line))
                ADD_FAILURE() << where << ": \"" << line << "\" is not a word of 3 or more capitals A-Z";
            else if (!seen.insert(line).second)
                ADD_FAILURE() << where << ": " << line << " is already in the list";
        }
        EXPECT_GE(lines, MinLines) << name;
        EXPECT_LE(lines, int{WordTableSize}) << name << " overflows the word table";
    }
}
