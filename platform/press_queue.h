// The mouse driver's press counter, kept once for every host: hosts post the
// left-button presses (and the typed keys turned into presses) they receive,
// and the game's press query takes them. Presses made while nothing asks are
// counted; the latest point is kept; the count saturates at 65535.
#pragma once
#include <cstdint>

// Posts one left-button press at screen pixel (x, y), 0..639 x 0..479.
// Called by a host whenever it receives a press on the screen, also while the
// game is busy (during a tune or a pause); never from another thread.
void PostPress(uint16_t x, uint16_t y);
// Presses posted since the game last took them; hosts ask it in
// HostAwaitInput to know whether to sleep.
uint16_t QueuedPresses();
// The screen pixel of the latest press posted (0, 0 before any); it stays
// after the game has taken the presses.
void LatestPress(uint16_t *x, uint16_t *y);
// Forgets every queued press: for hosts that start a fresh run in the same
// process, and for the tests.
void ClearPresses();
