// Stand-ins for the gallows, the figure and the title screen until they land.
#include "screen/figure.h"
__attribute__((weak)) void DrawGallows() {}
__attribute__((weak)) void DrawHead() {}
__attribute__((weak)) void DrawBody() {}
__attribute__((weak)) void DrawArm1() {}
__attribute__((weak)) void DrawArm2() {}
__attribute__((weak)) void DrawLegs() {}
__attribute__((weak)) void ShowSplash() {}
