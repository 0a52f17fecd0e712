// Fuzz target for the word-list reader (libFuzzer): every input is one word
// list, read by LoadWordList as a game reads it, its secret drawn and masked
// and every letter guessed. The entries must be the list's lines by the DOS
// text rules, worked out here on their own; the secret one of them; the mask
// as long as the secret, uncovering only letters. Built and run by `make fuzz`.
//
// LISTE2.TXT to LISTE30.TXT are links to LISTE1.TXT, so whichever list the
// draw picks reads the input.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include "game/game_state.h"
#include "game/play.h"
#include "game/word_lists.h"
#include "platform/graph.h"
#include "platform/random.h"
#include "tests/fuzz/fuzz_support.h"

static void Check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "word list fuzz: %s\n", what);
        std::abort();
    }
}

// The lines of a DOS text list: a Ctrl-Z ends the text; CR ends a line, an
// LF right after it belongs to the line end; the end of the text ends the
// last line; each entry keeps its first 255 characters; the table keeps 200.
static std::vector<std::string> ExpectedEntries(const uint8_t *data, size_t size)
{
    const uint8_t *end = static_cast<const uint8_t *>(std::memchr(data, 26, size));
    size_t n = end ? static_cast<size_t>(end - data) : size;
    std::vector<std::string> entries;
    size_t i = 0;
    while (i < n && entries.size() < 200) {
        size_t j = i;
        while (j < n && data[j] != 13) ++j;
        entries.emplace_back(reinterpret_cast<const char *>(data + i), std::min<size_t>(j - i, 255));
        if (j < n) {
            ++j;                                   // the CR
            if (j < n && data[j] == 10) ++j;       // and its LF
        }
        i = j;
    }
    return entries;
}

static std::string Text(const Str255 &s) { return std::string(reinterpret_cast<const char *>(s.Chars), s.Length); }

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnterScratchFolder("lists");
    FuzzWriteFile("LISTE1.TXT", nullptr, 0);
    for (int i = 2; i <= 30; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "LISTE%d.TXT", i);
        if (symlink("LISTE1.TXT", name) != 0) std::abort();
    }
    int16_t driver = 0, mode = 0;
    InitGraph(&driver, &mode, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzWriteFile("LISTE1.TXT", data, size);
    std::vector<std::string> entries = ExpectedEntries(data, size);
    Game = GameState();
    RandomSeed(size);
    if (setjmp(FuzzRunEnded) != 0) {
        // The error stop: only a list without a single line may end the run.
        if (Game.ListFile) std::fclose(Game.ListFile);
        Game.ListFile = nullptr;
        Check(entries.empty(), "a list with lines stopped the run");
        return 0;
    }
    LoadWordList();
    Check(!entries.empty(), "a list without a line was read");
    Check(Game.ListNumber >= 1 && Game.ListNumber <= 30, "list number outside 1..30");
    Check(Game.LineIndex == entries.size(), "wrong number of entries");
    for (size_t k = 0; k < entries.size(); ++k) Check(Text(Game.Words[k + 1]) == entries[k], "an entry differs from its line");

    ChooseSecret();
    Check(Game.LineIndex >= 1 && Game.LineIndex <= entries.size(), "the secret's line is outside the list");
    Check(Text(Game.Secret) == entries[Game.LineIndex - 1], "the secret is not its line");
    Check(Game.WordsLeft == entries.size() - 1, "wrong count of words left");

    Game.Masked = MaskWord();
    const Str255 &secret = Game.Secret;
    Check(Game.Masked.Length == secret.Length, "the mask is not as long as the secret");
    int letters = 0, uncovered = 0;
    for (int i = 1; i <= secret.Length; ++i) {
        uint8_t c = secret.At(i);
        Check(Game.Masked.At(i) == (i == 1 ? c : '-'), "the mask shows more than the first character");
        letters += i > 1 && c >= 'A' && c <= 'Z';
    }
    for (uint8_t key = 'A'; key <= 'Z'; ++key) {
        Game.LastKey = key;
        uncovered += RevealLetter();
    }
    Check(uncovered == letters, "the guesses uncovered other than the letters after the first");
    for (int i = 2; i <= secret.Length; ++i) {
        uint8_t c = secret.At(i);
        bool guessable = c >= 'A' && c <= 'Z';
        Check(Game.Masked.At(i) == (guessable ? c : '-'), "a position uncovered wrongly");
    }
    CloseWordList();
    return 0;
}
