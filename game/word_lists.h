// Word lists: each game reads one of the thirty lists LISTE1.TXT..LISTE30.TXT
// from the current directory and draws its secret from it.
#pragma once

// At the start of every game: picks a list number 1..30 at random, opens that
// list into Game.ListFile (left open for the game) and reads its lines into
// Game.Words from position 1, leaving the count in Game.LineIndex. A list that
// cannot be opened or read stops the run.
void LoadWordList();
// Right after LoadWordList: draws one line at random as Game.Secret and sets
// Game.WordsLeft to the number of lines not drawn.
void ChooseSecret();
// At the end of a game: closes Game.ListFile.
void CloseWordList();

