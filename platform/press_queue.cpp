// The press counter behind MouseDriverReadPress: the count of left-button
// presses since the last query and the point of the latest, as a mouse
// driver keeps them, fed by whichever host is linked.
#include "platform/press_queue.h"
#include "platform/host.h"

static uint16_t PressCount, PressX, PressY;

void PostPress(uint16_t x, uint16_t y)
{
    PressX = x;
    PressY = y;
    if (PressCount < 0xFFFF) ++PressCount;
}

uint16_t QueuedPresses() { return PressCount; }

void LatestPress(uint16_t *x, uint16_t *y)
{
    *x = PressX;
    *y = PressY;
}

void ClearPresses() { PressCount = PressX = PressY = 0; }

void MouseDriverReadPress(uint16_t *count, uint16_t *x, uint16_t *y)
{
    HostAwaitInput();
    *count = PressCount;
    *x = PressX;
    *y = PressY;
    PressCount = 0;
}
