// The device's screen as hosts see it: palette indices, row by row, with a
// counter that moves whenever a pixel changes, and the palette to show them
// in. Hosts read these to present the screen; only the device writes them.
#pragma once
#include <cstdint>

// The screen the device draws into: palette indices 0..15, [y][x].
extern uint8_t Framebuffer[480][640];
// Bumped whenever the framebuffer changes, so a host presents only when needed.
extern uint32_t FramebufferVersion;

// The default 16-colour EGA/VGA palette as 0xRRGGBB.
extern const uint32_t EgaPalette[16];

// True between a successful InitGraph and CloseGraph.
bool DeviceIsOpen();
