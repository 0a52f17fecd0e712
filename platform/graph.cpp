// The graphics device over an in-memory 640x480 framebuffer of palette indices:
// viewport and clipping, bars, lines, pixels and the device's own text.
// Hosts only present the framebuffer; every drawing rule lives here.
#include "platform/graph.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "platform/framebuffer.h"
#include "platform/host.h"
#include "platform/device_fonts.h"
#include "platform/system.h"

uint8_t Framebuffer[480][640];
uint32_t FramebufferVersion = 0;

const uint32_t EgaPalette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

struct DeviceState {
    bool Open;
    int16_t ViewLeft, ViewTop, ViewRight, ViewBottom;  // screen coordinates
    bool Clip;
    int16_t PosX, PosY;                                // viewport-relative
    uint8_t Colour;
    uint16_t LineThickness;
    uint16_t FillPattern;
    uint8_t FillColour;
    uint16_t TextFont, TextSize;
};

static DeviceState Device;
static const char *OpenFailure = nullptr;  // why InitGraph could not open the display

bool DeviceIsOpen() { return Device.Open; }

// Every operation that draws or changes the device's state checks this first.
static void RequireDevice()
{
    if (Device.Open) return;
    std::fflush(stdout);
    std::printf("BGI Error: Graphics not initialized (use InitGraph)\n");
    std::fflush(stdout);
    if (OpenFailure) std::fprintf(stderr, "kalundo: the display could not be opened: %s\n", OpenFailure);
    ExitProgram(1);
}

static void ResetDeviceState()
{
    Device.ViewLeft = 0;
    Device.ViewTop = 0;
    Device.ViewRight = ScreenWidth - 1;
    Device.ViewBottom = ScreenHeight - 1;
    Device.Clip = true;
    Device.PosX = Device.PosY = 0;
    Device.Colour = 15;
    Device.LineThickness = 1;
    Device.FillPattern = 1;
    Device.FillColour = 15;
    Device.TextFont = DefaultFont;
    Device.TextSize = 1;
}

void InitGraph(int16_t *driver, int16_t *mode, const char * /*directory*/)
{
    const char *whyNot = "no display";
    if (!HostOpenDisplay(&whyNot)) {
        Device.Open = false;
        OpenFailure = whyNot;
        if (driver) *driver = -2;  // no graphics hardware found
        return;
    }
    Device.Open = true;
    ResetDeviceState();
    std::memset(Framebuffer, 0, sizeof Framebuffer);
    ++FramebufferVersion;
    if (driver) *driver = 9;  // VGA
    if (mode) *mode = 2;      // 640x480, 16 colours
}

void CloseGraph()
{
    RequireDevice();
    HostCloseDisplay();
    Device.Open = false;
}

void ClrScr()
{
    // The text screen is the terminal the game was started from; the window
    // that stood in for it is gone, so there is nothing of ours to clear.
}

int16_t GetMaxX() { return ScreenWidth - 1; }
int16_t GetMaxY() { return ScreenHeight - 1; }
int16_t GetMaxColor() { return 15; }

// Fills the screen rectangle (x1, y1)-(x2, y2), corners included, in one
// colour. It is cut to the screen here (Bar has cut it to the viewport first
// when clipping is on); what is left of it may be empty, and then nothing
// changes.
static void FillScreenRect(int x1, int y1, int x2, int y2, uint8_t colour)
{
    if (x1 < 0) x1 = 0;
    if (y1 < 0) y1 = 0;
    if (x2 > ScreenWidth - 1) x2 = ScreenWidth - 1;
    if (y2 > ScreenHeight - 1) y2 = ScreenHeight - 1;
    if (x1 > x2 || y1 > y2) return;
    for (int y = y1; y <= y2; ++y) std::memset(&Framebuffer[y][x1], colour, static_cast<size_t>(x2 - x1 + 1));
    ++FramebufferVersion;
}

// Sets one pixel given in viewport coordinates, obeying the clip flag and
// never writing outside the screen.
static inline void PlotRelative(int x, int y, uint8_t colour)
{
    int sx = Device.ViewLeft + x;
    int sy = Device.ViewTop + y;
    if (Device.Clip && (sx > Device.ViewRight || sy > Device.ViewBottom || x < 0 || y < 0)) return;
    if (sx < 0 || sy < 0 || sx >= ScreenWidth || sy >= ScreenHeight) return;
    Framebuffer[sy][sx] = colour;
    ++FramebufferVersion;
}

void ClearDevice()
{
    RequireDevice();
    FillScreenRect(0, 0, ScreenWidth - 1, ScreenHeight - 1, 0);
    Device.PosX = Device.PosY = 0;
}

void SetViewPort(int16_t x1, int16_t y1, int16_t x2, int16_t y2, bool clip)
{
    RequireDevice();
    if (x1 < 0 || y1 < 0 || x2 >= ScreenWidth || y2 >= ScreenHeight || x1 > x2 || y1 > y2)
        return;  // an impossible viewport is refused and the old one kept
    Device.ViewLeft = x1;
    Device.ViewTop = y1;
    Device.ViewRight = x2;
    Device.ViewBottom = y2;
    Device.Clip = clip;
    Device.PosX = Device.PosY = 0;
}

void ClearViewPort()
{
    RequireDevice();
    FillScreenRect(Device.ViewLeft, Device.ViewTop, Device.ViewRight, Device.ViewBottom, 0);
    Device.PosX = Device.PosY = 0;
}

void SetColor(uint16_t colour)
{
    RequireDevice();
    Device.Colour = static_cast<uint8_t>(colour & 15);
}

void SetLineStyle(uint16_t /*style*/, uint16_t /*pattern*/, uint16_t thickness)
{
    RequireDevice();
    Device.LineThickness = thickness >= 3 ? 3 : 1;
}

void SetFillStyle(uint16_t pattern, uint16_t colour)
{
    RequireDevice();
    Device.FillPattern = pattern;
    Device.FillColour = static_cast<uint8_t>(colour & 15);
}

void Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    RequireDevice();
    int left = x1 < x2 ? x1 : x2, right = x1 < x2 ? x2 : x1;
    int top = y1 < y2 ? y1 : y2, bottom = y1 < y2 ? y2 : y1;
    left += Device.ViewLeft;
    right += Device.ViewLeft;
    top += Device.ViewTop;
    bottom += Device.ViewTop;
    if (Device.Clip) {
        if (left < Device.ViewLeft) left = Device.ViewLeft;
        if (top < Device.ViewTop) top = Device.ViewTop;
        if (right > Device.ViewRight) right = Device.ViewRight;
        if (bottom > Device.ViewBottom) bottom = Device.ViewBottom;
    }
    // Pattern 0 fills with the background; every other pattern is drawn solid.
    FillScreenRect(left, top, right, bottom, Device.FillPattern == 0 ? 0 : Device.FillColour);
}

// Bresenham from (x1, y1) to (x2, y2) in viewport coordinates, both ends
// included, each pixel through PlotRelative (so clipped as any pixel is). A
// thick line's outer strokes are drawn with it too, from ends that Line has
// shifted by one pixel.
static void ThinLine(int x1, int y1, int x2, int y2, uint8_t colour)
{
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        PlotRelative(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    RequireDevice();
    ThinLine(x1, y1, x2, y2, Device.Colour);
    if (Device.LineThickness == 3) {
        // A thick line is three strokes side by side, across its main direction.
        bool mostlyHorizontal = std::abs(x2 - x1) >= std::abs(y2 - y1);
        int ox = mostlyHorizontal ? 0 : 1, oy = mostlyHorizontal ? 1 : 0;
        ThinLine(x1 - ox, y1 - oy, x2 - ox, y2 - oy, Device.Colour);
        ThinLine(x1 + ox, y1 + oy, x2 + ox, y2 + oy, Device.Colour);
    }
}

void PutPixel(int16_t x, int16_t y, uint16_t colour)
{
    RequireDevice();
    PlotRelative(x, y, static_cast<uint8_t>(colour & 15));
}

uint16_t GetPixel(int16_t x, int16_t y)
{
    RequireDevice();
    int sx = Device.ViewLeft + x, sy = Device.ViewTop + y;
    if (sx < 0 || sy < 0 || sx >= ScreenWidth || sy >= ScreenHeight) return 0;
    return Framebuffer[sy][sx];
}

void MoveTo(int16_t x, int16_t y)
{
    RequireDevice();
    Device.PosX = x;
    Device.PosY = y;
}

int16_t GetX() { return Device.PosX; }
int16_t GetY() { return Device.PosY; }

void SetTextStyle(uint16_t font, uint16_t /*direction*/, uint16_t size)
{
    RequireDevice();
    Device.TextFont = font == SmallFont ? SmallFont : DefaultFont;
    Device.TextSize = size < 1 ? 1 : (size > 10 ? 10 : size);
}

static void PlotText(int x, int y)
{
    PlotRelative(x, y, Device.Colour);
}

void OutText(const char *text)
{
    RequireDevice();
    int length = static_cast<int>(std::strlen(text));
    int width = DeviceTextDraw(Device.TextFont, Device.TextSize, Device.PosX, Device.PosY, text, length, PlotText);
    Device.PosX = static_cast<int16_t>(Device.PosX + width);
}

int16_t TextWidth(const char *text)
{
    return static_cast<int16_t>(DeviceTextWidth(Device.TextFont, Device.TextSize, text, static_cast<int>(std::strlen(text))));
}

