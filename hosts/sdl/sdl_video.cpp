// The SDL host's window: the framebuffer shown with crisp integer scaling in
// the middle of a resizable window, black bars around it, presented only when
// it changed; and window points mapped back to screen pixels.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "hosts/sdl/sdl_host.h"
#include "platform/framebuffer.h"
#include "platform/graph.h"

static SDL_Window *Window;
static SDL_Renderer *Renderer;
static SDL_Texture *Texture;
static uint32_t PresentedVersion;
static bool PresentNeeded = true;  // a resize or an expose asks for a fresh frame
static SDL_Rect ScreenRect;        // where the 640x480 screen lies, in output pixels
static char OpenFailure[256];

// The largest integer scale whose window fits comfortably (90 %) on the desktop.
static int StartingScale()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    int scale = 1;
    while (ScreenWidth * (scale + 1) <= usable.w * 9 / 10 && ScreenHeight * (scale + 1) <= usable.h * 9 / 10) ++scale;
    return scale;
}

// Places the screen in the middle of the output at the largest integer scale
// that fits, with black bars around it; below 1x it shrinks to fit.
static void PlaceScreen()
{
    int outW = ScreenWidth, outH = ScreenHeight;
    SDL_GetRendererOutputSize(Renderer, &outW, &outH);
    int scale = outW / ScreenWidth < outH / ScreenHeight ? outW / ScreenWidth : outH / ScreenHeight;
    if (scale >= 1) {
        ScreenRect.w = ScreenWidth * scale;
        ScreenRect.h = ScreenHeight * scale;
    } else if (outW * ScreenHeight < outH * ScreenWidth) {
        ScreenRect.w = outW;
        ScreenRect.h = outW * ScreenHeight / ScreenWidth;
    } else {
        ScreenRect.h = outH;
        ScreenRect.w = outH * ScreenWidth / ScreenHeight;
    }
    ScreenRect.x = (outW - ScreenRect.w) / 2;
    ScreenRect.y = (outH - ScreenRect.h) / 2;
}

void PresentIfChanged()
{
    if (!Renderer || (!PresentNeeded && PresentedVersion == FramebufferVersion)) return;
    void *pixels;
    int pitch;
    if (SDL_LockTexture(Texture, nullptr, &pixels, &pitch) == 0) {
        for (int y = 0; y < ScreenHeight; ++y) {
            uint32_t *row = reinterpret_cast<uint32_t *>(static_cast<uint8_t *>(pixels) + y * pitch);
            for (int x = 0; x < ScreenWidth; ++x) row[x] = 0xFF000000u | EgaPalette[Framebuffer[y][x] & 15];
        }
        SDL_UnlockTexture(Texture);
    }
    PlaceScreen();
    SDL_SetRenderDrawColor(Renderer, 0, 0, 0, 255);
    SDL_RenderClear(Renderer);
    SDL_RenderCopy(Renderer, Texture, nullptr, &ScreenRect);
    SDL_RenderPresent(Renderer);
    PresentedVersion = FramebufferVersion;
    PresentNeeded = false;
}

void AskFreshFrame()
{
    PresentNeeded = true;
}

void ToggleFullScreen()
{
    bool full = SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    PresentNeeded = true;
}

bool ScreenPixelAt(int wx, int wy, uint16_t *x, uint16_t *y)
{
    int winW = 1, winH = 1, outW = 1, outH = 1;
    SDL_GetWindowSize(Window, &winW, &winH);
    SDL_GetRendererOutputSize(Renderer, &outW, &outH);
    PlaceScreen();
    long ox = static_cast<long>(wx) * outW / winW - ScreenRect.x;
    long oy = static_cast<long>(wy) * outH / winH - ScreenRect.y;
    if (ox < 0 || oy < 0 || ox >= ScreenRect.w || oy >= ScreenRect.h) return false;
    *x = static_cast<uint16_t>(ox * ScreenWidth / ScreenRect.w);
    *y = static_cast<uint16_t>(oy * ScreenHeight / ScreenRect.h);
    return true;
}

bool WindowIsOpen()
{
    return Window != nullptr;
}

bool OpenWindow(const char **whyNot)
{
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // The screen is small and shown only when it changes, so SDL's software
    // renderer blits it quickly enough; a GPU context would cost the game about
    // 100 MB of memory and a good part of its start-up time, for nothing.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::snprintf(OpenFailure, sizeof OpenFailure, "%s", SDL_GetError());
        *whyNot = OpenFailure;
        return false;
    }
    // Without a display SDL may fall back to a driver that shows nothing; the
    // game never runs invisibly unless that driver was asked for by name.
    const char *driver = SDL_GetCurrentVideoDriver();
    const char *asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
    if (invisible && !(asked && !SDL_strcasecmp(asked, driver))) {
        std::snprintf(OpenFailure, sizeof OpenFailure,
                      "no display found (only SDL's invisible \"%s\" video driver is available)", driver);
        *whyNot = OpenFailure;
        SDL_Quit();
        return false;
    }
    int scale = StartingScale();
    Window = SDL_CreateWindow("Kalundo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ScreenWidth * scale,
                              ScreenHeight * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (Window) Renderer = SDL_CreateRenderer(Window, -1, SDL_RENDERER_SOFTWARE);
    if (Renderer) Texture = SDL_CreateTexture(Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                              ScreenWidth, ScreenHeight);
    if (!Texture) {
        std::snprintf(OpenFailure, sizeof OpenFailure, "%s", SDL_GetError());
        *whyNot = OpenFailure;
        CloseEverything();
        return false;
    }
    SDL_SetWindowMinimumSize(Window, ScreenWidth / 2, ScreenHeight / 2);
    SDL_ShowCursor(SDL_DISABLE);  // the cursor shows only while the game waits for a click
    PresentNeeded = true;
    return true;
}

void CloseWindow()
{
    if (Texture) SDL_DestroyTexture(Texture);
    if (Renderer) SDL_DestroyRenderer(Renderer);
    if (Window) SDL_DestroyWindow(Window);
    Texture = nullptr;
    Renderer = nullptr;
    Window = nullptr;
}
