// Word lists: each game reads one of the thirty lists LISTE1.TXT..LISTE30.TXT
// from the current directory and draws its secret from it.
#pragma once
#include <cstdio>
#include <cstdint>
#include "platform/str255.h"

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

// Reads one line of a DOS text file into *line: up to a CR (and the LF right
// after it), a Ctrl-Z, or the end of the file; only the first 255 characters
// are kept. Returns false when the file could not be read.
bool ReadListLine(FILE *file, Str255 *line);
// True when no line is left: the file is at its physical end or the next
// character is a Ctrl-Z. *failed is set when the file could not be read.
bool ListAtEnd(FILE *file, bool *failed);
