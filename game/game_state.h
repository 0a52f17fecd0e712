// GameState: the one record of run-wide game data, owned by the game driver.
#pragma once
#include <cstdint>
#include <cstdio>
#include "platform/str255.h"

enum : uint8_t { WordTableSize = 200, EndKey = 27 };

struct GameState {
    Str255 Secret;        // the word to guess in the current game
    Str255 Masked;        // Secret as the player sees it, dashes for hidden letters
    Str255 Tried;         // letters picked in this game, in order
    Str255 ScoreText;     // decimal text of Score, made at the start of each game
    uint8_t LastKey;      // last key from PickLetter: 65..90, or 27 for the end key
    uint8_t LineIndex;    // lines read; then the position of the secret in Words
    uint8_t Misses;       // wrong guesses in this game, 0..6
    uint8_t Uncovered;    // positions uncovered by the latest guess
    uint8_t WordsLeft;    // 0 before a game ends the run
    FILE *ListFile;       // the current game's word list, open during a game
    int16_t ListNumber;   // 1..30
    int16_t Score;        // +5 a won game, -2 a lost one; wraps at 16 bits
    Str255 Words[WordTableSize + 1];  // positions 1..200; 0 unused
    bool KeepPlaying;     // false once a game ended with the end key
    int16_t GraphDriver;  // driver code for InitGraph (0: detect)
    int16_t GraphMode;    // mode written back by InitGraph
};

// The run's game data; every field zero and every string empty at start.
extern GameState Game;
