// The board's fixed pieces. (Stand-ins until the keyboard is drawn.)
#include "screen/board.h"
#include "screen/figure.h"

void DrawBevelButton(int16_t, int16_t) {}
void DrawKeyboard(int16_t, int16_t) {}
void DrawTitle() {}
void DrawScoreBox() {}

// Stand-ins for the figure and the title screen until their pictures land.
__attribute__((weak)) void ShowSplash() {}
