// What the board can show of a word: the word area's width and the tried
// letters' line, measured with the game's own faces and layout, so that the
// tool's limits are the board's and no number is written twice.
#include <algorithm>
#include <string>
#include <vector>
#include "game/play.h"
#include "lists/lists.h"
#include "platform/graph.h"
#include "screen/board.h"
#include "text/text.h"

namespace {

// The last column the word area shows, in the area's own pixels (the word is
// drawn from its left edge).
int16_t WordAreaLastColumn() { return static_cast<int16_t>(GetMaxX() - WordAreaLeft); }

int16_t WordRight(const std::string &text, int16_t spacing)
{
    return GradientTextRight(WordFace, MakeStr(text.c_str()), 0, spacing);
}

// True when both the whole secret and its widest masked form (each hidden
// letter shown as '-' or as itself, whichever is wider, since a guess
// uncovers every copy of a letter at once) end within the word area.
bool WordAreaHolds(const std::string &form)
{
    std::string masked = form;
    int16_t dash = WordRight("-", MaskedWordSpacing);
    for (size_t i = 1; i < masked.size(); ++i)
        if (WordRight(std::string(1, masked[i]), MaskedWordSpacing) < dash) masked[i] = '-';
    return WordRight(form, SecretSpacing) <= WordAreaLastColumn() &&
           WordRight(masked, MaskedWordSpacing) <= WordAreaLastColumn();
}

// The right column of one tried letter drawn alone: the letters' widths
// compared (the walk moves the pen by each glyph's own width).
int16_t TriedRight(char letter)
{
    return SolidTextRight(TextFace, MakeStr(std::string(1, letter).c_str()), 0, TriedLettersSpacing);
}

// The letters A to Z, widest first in the tried letters' face.
std::vector<char> LettersWidestFirst()
{
    std::vector<char> letters;
    for (char c = 'A'; c <= 'Z'; ++c) letters.push_back(c);
    std::stable_sort(letters.begin(), letters.end(), [](char a, char b) { return TriedRight(a) > TriedRight(b); });
    return letters;
}

// True when `tried` drawn on the tried letters' line ends left of the score box.
bool TriedLineHolds(const std::string &tried)
{
    return TriedLettersX + SolidTextRight(TextFace, MakeStr(tried.c_str()), 0, TriedLettersSpacing) < ScoreBoxX1;
}

// The most letters a game on a word may try: every letter to guess and, at
// the widest, the wrong letters a game goes on after (the last loses it).
enum : int { MostWrongLettersTried = MissesToLose - 1 };

}  // namespace

WordOnBoard MeasureOnBoard(const std::string &form)
{
    WordOnBoard measured = {true, 0, true, 0};
    measured.FitsWordArea = WordAreaHolds(form);
    if (!measured.FitsWordArea) {
        size_t shown = 0;
        while (shown < form.size() && WordAreaHolds(form.substr(0, shown + 1))) ++shown;
        for (size_t i = 0; i < shown; ++i)
            if (form[i] != '-') ++measured.LettersShown;
    }
    // The first character is shown from the start; the others are guessed.
    std::string toGuess;
    for (size_t i = 1; i < form.size(); ++i)
        if (form[i] >= 'A' && form[i] <= 'Z' && toGuess.find(form[i]) == std::string::npos) toGuess += form[i];
    measured.DifferentLetters = static_cast<int>(toGuess.size());
    // The line is drawn at each pick, before the pick is added: the most it
    // shows is every letter to guess but the last (the narrowest, at the
    // widest) and as many wrong letters as a game goes on after.
    std::string tried = toGuess;
    if (!tried.empty()) {
        size_t narrowest = 0;
        for (size_t i = 1; i < tried.size(); ++i)
            if (TriedRight(tried[i]) < TriedRight(tried[narrowest])) narrowest = i;
        tried.erase(narrowest, 1);
    }
    int wrong = 0;
    for (char c : LettersWidestFirst())
        if (wrong < MostWrongLettersTried && toGuess.find(c) == std::string::npos) {
            tried += c;
            ++wrong;
        }
    measured.TriedFit = TriedLineHolds(tried);
    return measured;
}

int MostLettersAlwaysShown()
{
    static int most = -1;
    if (most >= 0) return most;
    char widest = 'A';
    for (char c = 'A'; c <= 'Z'; ++c)
        if (WordRight(std::string(1, c), SecretSpacing) > WordRight(std::string(1, widest), SecretSpacing)) widest = c;
    most = 0;
    while (most < 255 && WordAreaHolds(std::string(static_cast<size_t>(most + 1), widest))) ++most;
    return most;
}

int MostDifferentLettersAlwaysShown()
{
    static int most = -1;
    if (most >= 0) return most;
    std::vector<char> letters = LettersWidestFirst();
    most = 0;
    // A word's letters but its last, and the wrong ones: the widest letters.
    while (most + MostWrongLettersTried < 26 &&
           TriedLineHolds(std::string(letters.begin(), letters.begin() + most + MostWrongLettersTried)))
        ++most;
    return most;
}
