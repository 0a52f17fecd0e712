// The graphics device: a 640x480 screen of 16 palette colours with the drawing
// operations the game uses (viewport, bars, lines, pixels, device text).
// Every coordinate is in pixels, relative to the current viewport's top-left
// corner; colours are palette indices 0 to 15 of the default EGA/VGA palette.
#pragma once
#include <cstdint>

enum : int16_t { ScreenWidth = 640, ScreenHeight = 480 };

// Opens the screen. Called once at start-up. driver 0 asks for detection; the
// chosen driver and mode are written back. The directory is accepted and unused.
// On failure the device stays closed and the first operation that needs it
// stops the run with "BGI Error: Graphics not initialized (use InitGraph)".
void InitGraph(int16_t *driver, int16_t *mode, const char *directory);
// Closes the screen at shutdown; drawing after this stops the run like above.
void CloseGraph();
// Called once after CloseGraph, where the console's text screen would be
// cleared; the terminal the game was started from is left as it is.
void ClrScr();

// Whole screen to colour 0; current position to (0, 0).
void ClearDevice();
// Sets the viewport to the screen rectangle (x1, y1)-(x2, y2), corners
// included, with clipping on or off; current position to (0, 0). With clipping
// off a drawing is limited only by the screen.
void SetViewPort(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool clip);
// Fills the viewport rectangle, corners included, with colour 0; current
// position to (0, 0). The fill settings are kept.
void ClearViewPort();

int16_t GetMaxX();      // 639
int16_t GetMaxY();      // 479
int16_t GetMaxColor();  // 15

// Colour of later lines and device text.
void SetColor(uint16_t colour);
// Line style: style 0 is solid (pattern ignored); thickness 1 or 3 pixels.
void SetLineStyle(uint16_t style, uint16_t pattern, uint16_t thickness);
// Fill pattern (1 solid, 0 the background colour) and fill colour for Bar.
void SetFillStyle(uint16_t pattern, uint16_t colour);
// Fills (x1, y1)-(x2, y2), corners included, in the fill colour; no outline.
void Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// A line in the drawing colour and line style, both end points included.
void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Sets one pixel to colour (its low four bits).
void PutPixel(int16_t x, int16_t y, uint16_t colour);
// The colour index at (x, y); 0 outside the screen.
uint16_t GetPixel(int16_t x, int16_t y);

// Moves the current position (viewport-relative).
void MoveTo(int16_t x, int16_t y);
int16_t GetX();
int16_t GetY();

enum : uint16_t { DefaultFont = 0, SmallFont = 2 };
// Device text style: font DefaultFont (the built-in 8x8 font) or SmallFont,
// direction 0 (horizontal), size 1 to 10.
void SetTextStyle(uint16_t font, uint16_t direction, uint16_t size);
// Draws text at the current position in the drawing colour and the text style,
// then moves the position right by the text's width in pixels.
void OutText(const char *text);
// Width in pixels that OutText would take for text in the current style.
int16_t TextWidth(const char *text);
