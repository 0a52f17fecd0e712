// The game driver: start-up, one game after another, shutdown.
#pragma once
#include <cstdint>

// The whole run: title screen, board, the games, shutdown. Never returns: the
// program ends with exit status 0 (or through an error stop).
[[noreturn]] void KalundoMain();
// The board's labels "Marca" and "Letras", the keyboard (labelled from
// ALPHA.TXT) and the title, drawn once at start-up after the title screen.
void DrawBoard();
// The score box with Game.Score in it, at the start of every game.
void DrawScore();
// The x at which the score text is drawn in the score box, by the score's
// range; -1 when the score is too long to be shown (10000 or more, -1000 or less).
int16_t ScoreTextX(int16_t score);
