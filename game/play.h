// One game: guesses from the mouse until the word is found, six wrong letters
// or the end key; then the score, the whole secret and a tune.
#pragma once
#include <cstdint>
#include "platform/str255.h"

// Called by the driver once per game, right after ChooseSecret.
void PlayGame();
