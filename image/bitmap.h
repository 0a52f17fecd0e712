// The bitmap loader: uncompressed 16-colour BMP pictures drawn with one colour
// index transparent.
#pragma once
#include <cstdint>
#include "platform/str255.h"

// Draws the picture in `fileName` (a path from the current directory) with its
// left column at x and its bottom row on line bottomY, in pixels relative to
// the current viewport. Called for each piece of the figure after a wrong
// guess, and once for the head on the title screen.
// Pixels of the file's last all-black colour entry are left out. A file that
// cannot be opened draws nothing; a bad or compressed header writes a message
// with OutText at the current position instead; a file that ends early stops
// the run with error 100. Widths and heights above 32767, and negative widths,
// draw nothing, like a height of 0 or a top-down picture.
void ShowBitmap(Str255 fileName, int16_t x, int16_t bottomY);
