// Word lists and the choice of the secret: one random list per game, its DOS
// text lines read into the word table, one line drawn as the secret.
#include "game/word_lists.h"
#include <cerrno>
#include <cstdio>
#include "game/game_state.h"
#include "platform/random.h"
#include "platform/runerror.h"

enum : int { CarriageReturn = 13, LineFeed = 10, CtrlZ = 26 };

static char ListName[16];  // "LISTE" + number + ".TXT" of the current game

static void ListError(uint16_t number, const char *operation, const char *detail = "")
{
    char location[96];
    std::snprintf(location, sizeof location, "%s %s%s", operation, ListName, detail);
    RunError(number, location);
}

// True when no line is left: the file is at its physical end or the next
// character is a Ctrl-Z. *failed is set when the file could not be read.
static bool ListAtEnd(FILE *file, bool *failed)
{
    int c = std::getc(file);
    *failed = c == EOF && std::ferror(file);
    if (c == EOF) return true;
    std::ungetc(c, file);
    return c == CtrlZ;
}

// Reads one line into *line: up to a CR (and the LF right after it), a Ctrl-Z,
// or the end of the file; only the first 255 characters are kept. Returns
// false when the file could not be read.
static bool ReadListLine(FILE *file, Str255 *line)
{
    line->Length = 0;
    for (;;) {
        int c = std::getc(file);
        if (c == EOF) return !std::ferror(file);
        if (c == CtrlZ) {
            // The end-of-file mark ends the line and the list; leave it for the end test.
            std::ungetc(c, file);
            return true;
        }
        if (c == CarriageReturn) {
            int next = std::getc(file);
            if (next != LineFeed && next != EOF) std::ungetc(next, file);
            return !std::ferror(file);
        }
        if (line->Length < 255) line->Chars[line->Length++] = static_cast<uint8_t>(c);
    }
}

void LoadWordList()
{
    Game.ListNumber = static_cast<int16_t>(Random(30) + 1);
    std::snprintf(ListName, sizeof ListName, "LISTE%d.TXT", Game.ListNumber);
    Game.ListFile = std::fopen(ListName, "rb");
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
