// The bitmap loader: uncompressed 16-colour BMP pictures drawn with one colour
// index transparent.
#pragma once
#include <cstdint>
#include "platform/str255.h"

// Draws the picture in `fileName` with its left column at x and its bottom row
// on line bottomY (viewport-relative pixels). A file that cannot be opened
// draws nothing; one that ends early stops the run with error 100.
void ShowBitmap(Str255 fileName, int16_t x, int16_t bottomY);
