// Letter picking: the only place the game waits for the player.
#pragma once
#include <cstdint>

// Redraws the masked word and the tried letters, waits for a left click on an
// untried letter key or on the end key, beeps and returns the key code
// (65..90, or 27 for the end key).
uint8_t PickLetter();

// The first step of PickLetter: the word area cleared and the masked word drawn
// in it, then the tried letters drawn over their line.
void DrawMaskedAndTried();

void MouseShow();
void MouseHide();
// Left-button presses since the previous query and the latest one's position.
void MouseReadPress(uint16_t *count, uint16_t *x, uint16_t *y);
// The code of the key whose square holds screen point (x, y), the last
// matching square winning; keyCode when the point is on no key.
uint8_t KeyAt(uint16_t x, uint16_t y, uint8_t keyCode);

// Typed play, shared by every host that has a keyboard: a typed character
// (a letter A to Z in either case, or 27 for Esc) as the screen point in the
// middle of its key (Esc: the end key), so a typed key goes through the same
// hit test and the same press rules as a click. False, with *x and *y
// untouched, for any other character.
bool TypedKeyPoint(uint8_t typed, uint16_t *x, uint16_t *y);
// Posts a typed character as a left-button press at its TypedKeyPoint (into
// the device's press queue, platform/press_queue.h); any other character is
// ignored. True when it was posted. Called by a host when a key goes down
// (not on key repeat).
bool PostTypedKey(uint8_t typed);
