// The board's fixed pieces: raised keys, the keyboard labelled from ALPHA.TXT,
// the title and the score box. Coordinates are screen pixels.
#pragma once
#include <cstdint>

// One raised key over the square (x, y)-(x + 30, y + 30).
void DrawBevelButton(int16_t x, int16_t y);
// Reads ALPHA.TXT and draws the 27 keys with their labels, key A's top-left
// corner at (x0, y0). Called once at start-up with (250, 240).
void DrawKeyboard(int16_t x0, int16_t y0);
// The title "Kalundo" at the top of the board; once at start-up.
void DrawTitle();
// The word area, screen pixels: from WordAreaLeft to the right edge and from
// WordAreaTop to WordAreaBottom, its word's text origin at (WordAreaLeft,
// WordTextTop). The masked word is drawn with MaskedWordSpacing pixels after
// each character, the whole secret at the end of a game with SecretSpacing.
enum : int16_t {
    WordAreaLeft = 250,
    WordAreaTop = 124,
    WordTextTop = 130,
    WordAreaBottom = 200,
    MaskedWordSpacing = 4,
    SecretSpacing = 5
};
// The tried letters' line: TextFace from (TriedLettersX, TriedLettersY), with
// TriedLettersSpacing pixels after each letter, under "Letras" and left of
// the score box, whose corners are (ScoreBoxX1, ScoreBoxY1) and (ScoreBoxX2,
// ScoreBoxY2), screen pixels.
enum : int16_t {
    TriedLettersX = 250,
    TriedLettersY = 432,
    TriedLettersSpacing = 8,
    ScoreBoxX1 = 560,
    ScoreBoxY1 = 420,
    ScoreBoxX2 = 630,
    ScoreBoxY2 = 450
};

// Clears the word area before its word is drawn (the masked word, or the
// secret at the end of a game): x 250 to the right edge, y 124 to 200. The
// word's text origin is (250, 130); the six rows above it hold the marks of
// WordFace's accented capitals and nothing else. Leaves the viewport on
// (250, 130)-(right edge, 200), clipping off, so the word is drawn at (0, 0).
void ClearWordArea();
// The empty raised score box (560, 420)-(630, 450); at the start of every game.
void DrawScoreBox();
