// Word lists and the choice of the secret: one random list per game, its DOS
// text lines read into the word table, one line drawn as the secret.
#include "game/word_lists.h"
#include <cerrno>
#include <cstdio>
#include "game/game_state.h"
#include "game/list_reader.h"
#include "platform/random.h"
#include "platform/runerror.h"

static char ListName[16];  // "LISTE" + number + ".TXT" of the current game

static void ListError(uint16_t number, const char *operation, const char *detail = "")
{
    char location[96];
    std::snprintf(location, sizeof location, "%s %s%s", operation, ListName, detail);
    RunError(number, location);
}

void LoadWordList()
{
    Game.ListNumber = static_cast<int16_t>(Random(30) + 1);
    std::snprintf(ListName, sizeof ListName, "LISTE%d.TXT", Game.ListNumber);
    Game.ListFile = OpenForReading(ListName);
    if (!Game.ListFile) ListError(OpenErrorNumber(errno), "opening");
    Game.LineIndex = 0;
    for (;;) {
        bool failed = false;
        bool atEnd = ListAtEnd(Game.ListFile, &failed);
        if (failed) ListError(ReadErrorNumber(Game.ListFile), "reading");
        if (atEnd) break;
        // The word table holds 200 lines; a longer list plays with its first 200.
        if (Game.LineIndex == WordTableSize) break;
        Game.LineIndex = static_cast<uint8_t>(Game.LineIndex + 1);
        if (!ReadListLine(Game.ListFile, &Game.Words[Game.LineIndex]))
            ListError(ReadErrorNumber(Game.ListFile), "reading");
    }
    // A list without a single line has no word to give; drawing from it would
    // take whatever an earlier list left in the table.
    if (Game.LineIndex == 0) ListError(ErrorReadPastEnd, "reading", ", a list without a single line");
}

void ChooseSecret()
{
    Game.WordsLeft = Game.LineIndex;
    Game.LineIndex = static_cast<uint8_t>(Random(Game.WordsLeft) + 1);
    Game.Secret = Game.Words[Game.LineIndex];
    Game.WordsLeft = static_cast<uint8_t>(Game.WordsLeft - 1);
}

void CloseWordList()
{
    FILE *file = Game.ListFile;
    Game.ListFile = nullptr;
    if (file && std::fclose(file) != 0) ListError(OpenErrorNumber(errno), "closing");
}
