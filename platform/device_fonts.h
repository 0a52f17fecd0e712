// The graphics device's own two text fonts: the built-in 8x8 bitmap font and
// the small stroked font. Used by OutText and TextWidth (platform/graph.cpp).
#pragma once

// A pixel sink: the device passes its own clipped plotter. Called for each
// pixel of ink (in the stroked font a pixel where strokes meet may come more
// than once), with the text's (x, y) plus the pixel's offset in the text.
typedef void (*DevicePlotFn)(int x, int y);

// Called by OutText to draw `length` bytes of `text`, with the text's top-left
// corner at (x, y) in the caller's coordinates (pixels), by calling plot for
// every pixel of ink. Returns the advance in pixels: what DeviceTextWidth
// returns for the same text.
//   font 0 (DefaultFont): the 8x8 bitmap font; each character is an 8n x 8n
//     cell and advances 8n pixels at size n; each font pixel is an n x n block.
//   font 2 (SmallFont): the stroked font, 1-pixel lines on a grid scaled by
//     n/4 pixels per unit (capitals 6 units high: 7 pixel rows at size 4,
//     11 at size 7); each character advances by its own width. Its cell
//     is that advance wide and 2n + 1 pixels high (capitals from the top,
//     descenders to the bottom row).
//   Any other font value draws as font 0. size is 1..10; 0 or less is taken
//   as 1 and more than 10 as 10.
//   Bytes outside printable ASCII (32..126), high bytes included, draw as a
//   small hollow box and advance like a character of the font.
// plot may be null: nothing is drawn and the advance is still returned. A
// null text or a length of 0 or less draws nothing and returns 0.
int DeviceTextDraw(int font, int size, int x, int y, const char *text, int length, DevicePlotFn plot);

// Called by TextWidth: the advance in pixels of `length` bytes of `text` in
// `font` at `size`, under the same rules as DeviceTextDraw, without drawing.
int DeviceTextWidth(int font, int size, const char *text, int length);
