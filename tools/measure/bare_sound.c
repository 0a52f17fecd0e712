/* The floor for the game's sound at rest: a bare SDL2 program that opens
 * the sound device as the game opens it (48 kHz, mono, 16-bit samples, 512
 * a callback) and keeps it open, its callback rendering silence, until
 * SIGTERM. tools/measure/server_idle.sh builds it with cc. */
#include <SDL.h>
#include <signal.h>
#include <string.h>
#include <unistd.h>

static void RenderSilence(void *user, Uint8 *stream, int bytes)
{
    (void)user;
    memset(stream, 0, (size_t)bytes);
}

int main(int argc, char **argv)
{
    (void)argc;
    (void)argv;
    if (SDL_Init(SDL_INIT_AUDIO) != 0) return 1;
    SDL_AudioSpec want, have;
    SDL_zero(want);
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = RenderSilence;
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(NULL, 0, &want, &have, 0);
    if (!device) return 1;
    SDL_PauseAudioDevice(device, 0);
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGTERM);
    sigprocmask(SIG_BLOCK, &quit, NULL);
    int taken;
    sigwait(&quit, &taken);
    SDL_CloseAudioDevice(device);
    SDL_Quit();
    return 0;
}
