// The mouse driver the game polls: a cursor shown and hidden on request (by
// the host) and a count of left-button presses with the position of the
// latest, in 640x480 screen pixels (kept by the device, platform/press_queue).
#pragma once
#include <cstdint>

// Shows or hides the pointer over the screen; defined by the host. Called by
// the picking loop around its wait for a press.
void MouseDriverShowCursor();
void MouseDriverHideCursor();
// Left-button presses since the previous query (then reset to 0) and the
// screen position of the latest of them. Presses made while nothing queried
// are kept for the next query. The host may sleep in it until input comes
// (HostAwaitInput), so that a loop of queries does not burn the processor.
void MouseDriverReadPress(uint16_t *count, uint16_t *x, uint16_t *y);
