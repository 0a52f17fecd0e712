/* The floor for the window's first frame: a bare SDL2 program that does the
 * window's visible start-up work as the game does it and nothing else: the
 * same hints, a resizable window at the largest integer scale of 640x480
 * that fits the desktop, SDL's software renderer and a streaming texture,
 * the audio device opened as the game opens it (unless SDL_AUDIODRIVER is
 * "none"), then one frame: a 16-colour indexed framebuffer (black, with a
 * band of the title's red across rows 100 to 120) turned into the texture's
 * colours through the palette, and presented. Then it waits for SIGTERM.
 * tools/measure/first_frame.sh builds it with cc. */
#include <SDL.h>
#include <signal.h>
#include <stdint.h>
#include <string.h>

enum { Width = 640, Height = 480 };

/* The EGA palette the game's screen uses. */
static const uint32_t Palette[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                     0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
static uint8_t Framebuffer[Height][Width];

static void RenderSilence(void *user, Uint8 *stream, int bytes)
{
    (void)user;
    memset(stream, 0, (size_t)bytes);
}

int main(int argc, char **argv)
{
    (void)argc;
    (void)argv;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Rect usable;
    int scale = 1;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        while (Width * (scale + 1) <= usable.w * 9 / 10 && Height * (scale + 1) <= usable.h * 9 / 10) ++scale;
    SDL_Window *window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Width * scale,
                                          Height * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer *renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
    SDL_Texture *texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, Width, Height)
                 : NULL;
    if (!texture) return 1;
    SDL_ShowCursor(SDL_DISABLE);

    const char *audio = SDL_getenv("SDL_AUDIODRIVER");
    if (!(audio && !strcmp(audio, "none")) && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want, have;
        SDL_zero(want);
        want.freq = 48000;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = RenderSilence;
        SDL_AudioDeviceID device = SDL_OpenAudioDevice(NULL, 0, &want, &have, 0);
        if (device) SDL_PauseAudioDevice(device, 0);
    }

    for (int y = 100; y <= 120; ++y) memset(Framebuffer[y], 4, Width);
    void *pixels;
    int pitch;
    if (SDL_LockTexture(texture, NULL, &pixels, &pitch) == 0) {
        for (int y = 0; y < Height; ++y) {
            uint32_t *row = (uint32_t *)((uint8_t *)pixels + y * pitch);
            for (int x = 0; x < Width; ++x) row[x] = 0xFF000000u | Palette[Framebuffer[y][x] & 15];
        }
        SDL_UnlockTexture(texture);
    }
    int outW = Width, outH = Height;
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    SDL_Rect place = {(outW - Width * scale) / 2, (outH - Height * scale) / 2, Width * scale, Height * scale};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, NULL, &place);
    SDL_RenderPresent(renderer);

    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGTERM);
    sigprocmask(SIG_BLOCK, &quit, NULL);
    int taken;
    sigwait(&quit, &taken);
    return 0;
}
