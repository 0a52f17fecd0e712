// The mouse: a cursor shown and hidden on request and a count of left-button
// presses with the position of the latest, in 640x480 screen pixels.
#pragma once
#include <cstdint>

void MouseDriverShowCursor();
void MouseDriverHideCursor();
// Left-button presses since the previous query (then reset to 0) and the
// screen position of the latest of them. Presses made while nothing queried
// are kept for the next query. May block briefly for input when there is none,
// so that a loop of queries does not burn the processor.
void MouseDriverReadPress(uint16_t *count, uint16_t *x, uint16_t *y);
