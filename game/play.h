// One game: guesses from the mouse until the word is found, six wrong letters
// or the end key; then the score, the whole secret and a tune.
#pragma once
#include <cstdint>
#include "platform/str255.h"

// The wrong letters that lose a game; the sixth also draws the legs.
enum : uint8_t { MissesToLose = 6 };

// Called by the driver once per game, right after ChooseSecret.
void PlayGame();
// Game.Secret with every character from the second on hidden as '-'.
Str255 MaskWord();
// Uncovers Game.LastKey wherever it stands in Game.Secret after the first
// character and is still hidden in Game.Masked; returns how many positions.
uint8_t RevealLetter();
// The whole secret in the word area, a little wider than the masked word.
void ShowSecret();
