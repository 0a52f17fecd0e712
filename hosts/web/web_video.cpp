// The browser host's screen: the framebuffer's colour indices converted to
// RGBA and painted on the page's canvas (web_host.js's JsPaint) whenever the
// game has changed a pixel.
#include <cstring>
#include "hosts/web/web_host.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"

// The JavaScript halves, in web_host.js.
extern "C" {
// Paints 640*480 RGBA pixels on the canvas.
void JsPaint(const uint32_t *pixels);
// Sets `count` words from `words` on to `value` (the browser's own fill,
// which is there at full speed before this program has been optimised).
void JsFillWords(uint32_t *words, int count, uint32_t value);
}

// What the canvas shows, as RGBA bytes, and the framebuffer's colour indices
// it holds, eight pixels a word. The indices start as zeros, as the
// program's memory does: colour 0 everywhere. The RGBA pixels are set to
// colour 0's, opaque black, when the display opens, so that they hold what
// the indices say; then the first frame converts only what the game has drawn.
static uint32_t Rgba[ScreenWidth * ScreenHeight];
static uint64_t Shown[ScreenWidth * ScreenHeight / 8];
static uint32_t PaletteRgba[16];
// Two pixels in one: PairRgba[a | b << 4] is colour a's RGBA bytes, then b's.
static uint64_t PairRgba[256];
static uint32_t PresentedVersion;
static bool Painted;

void OpenCanvas()
{
    for (int i = 0; i < 16; ++i) {
        uint32_t rgb = EgaPalette[i];
        PaletteRgba[i] = 0xFF000000u | (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
    }
    for (int pair = 0; pair < 256; ++pair)
        PairRgba[pair] = PaletteRgba[pair & 15] | static_cast<uint64_t>(PaletteRgba[pair >> 4]) << 32;
    std::memset(Shown, 0, sizeof Shown);
    JsFillWords(Rgba, ScreenWidth * ScreenHeight, PaletteRgba[0]);
    Painted = false;
}

void PresentIfChanged()
{
    if (Painted && PresentedVersion == FramebufferVersion) return;
    // Only the pixels that changed since the last frame are converted, eight
    // at a time: a board's redraw touches a few rows, and the first frame,
    // the title on black, is mostly colour 0. (That frame comes before the
    // browser has optimised this loop, so every step it skips counts.)
    const uint8_t *index = &Framebuffer[0][0];
    for (int i = 0; i < ScreenWidth * ScreenHeight; i += 8) {
        uint64_t eight;
        std::memcpy(&eight, index + i, sizeof eight);
        if (eight == Shown[i / 8]) continue;
        Shown[i / 8] = eight;
        uint64_t pixels[4];
        for (int pair = 0; pair < 4; ++pair) {
            uint32_t two = static_cast<uint32_t>(eight >> (16 * pair));
            pixels[pair] = PairRgba[(two & 0x0Fu) | (two >> 4 & 0xF0u)];
        }
        std::memcpy(&Rgba[i], pixels, sizeof pixels);
    }
    JsPaint(Rgba);
    PresentedVersion = FramebufferVersion;
    Painted = true;
}
