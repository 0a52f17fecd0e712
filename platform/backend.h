// What each backend (SDL window or headless harness) supplies to the device.
// Exactly one backend is linked into a program; the game never sees this file.
#pragma once
#include <cstdint>

// The screen the device draws into: palette indices, row by row.
extern uint8_t Framebuffer[480][640];
// Bumped whenever the framebuffer changes, so a backend presents only when needed.
extern uint32_t FramebufferVersion;

// The default 16-colour EGA/VGA palette as 0xRRGGBB.
extern const uint32_t EgaPalette[16];

// Opens the display at InitGraph. On failure returns false and sets *whyNot to
// a one-line reason for stderr.
bool BackendOpenDisplay(const char **whyNot);
// Closes the display at CloseGraph.
void BackendCloseDisplay();
// A number from the time of day (or the harness's --seed) for Randomize.
uint64_t BackendTimeSeed();
// For the window and the page, whose tests replay a harness game and so fix
// the seed by a test hook: `fixed` as a decimal number when it is one whole,
// otherwise (null, empty or anything else) the time of day in nanoseconds.
uint64_t SeedOrTimeOfDay(const char *fixed);
bool DeviceIsOpen();  // true between a successful InitGraph and CloseGraph
