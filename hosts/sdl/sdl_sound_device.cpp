// The SDL host's sound device: opened for the speaker's callback, closed
// while the game waits for a click (a real output only), found again after
// the sound server went away and came back, and left to the operating
// system when it will not let go. Without a device the game plays on
// silently and says so once on stderr.
#include <pthread.h>
#include <cstdio>
#include <cstring>
#include "hosts/common/quit_signals.h"
#include "hosts/sdl/sdl_host.h"
#include "lists/i18n.h"

// How long a failed try keeps the next one from being made (ms): a tune's
// tones come every 100 ms or so, and each try picks SDL's audio driver anew.
static const uint64_t TryAgainMs = 250;
// How long closing waits for the audio thread to let go of the device (ms).
static const uint32_t CloseWaitMs = 100;

static bool Tried;           // a try has been made
static uint64_t TriedAtMs;   // when the last failed try was made, in SDL ticks
static bool SaidSilent;      // stderr has been told the game plays on silently
static bool ClosesWhenIdle;  // the open device is a real output
static bool Abandoned;       // a device would not close: left to the operating system

static void SaySilent(const char *why)
{
    if (SaidSilent) return;
    SaidSilent = true;
    std::fprintf(stderr, Tr("kalundo: no sound (%s); the game plays on silently until a sound device is found\n"),
                 why);
}

bool SoundDeviceTryDue() { return !Abandoned && (!Tried || SDL_GetTicks64() - TriedAtMs >= TryAgainMs); }

SDL_AudioDeviceID OpenSoundDevice(SDL_AudioCallback render, int rate, int chunk)
{
    Tried = true;
    TriedAtMs = SDL_GetTicks64();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SaySilent(SDL_GetError());
        return 0;
    }
    SDL_AudioSpec want, have;
    SDL_zero(want);
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = static_cast<Uint16>(chunk);
    want.callback = render;
    // The audio thread inherits this thread's signal mask: the quit signals
    // are blocked there (as they already are when the signal thread runs),
    // so they never go to the audio thread, which a stuck device may hold,
    // but to the signal thread or, without it, to the game's own thread,
    // whose wait for input they cut short.
    sigset_t previous;
    BlockQuitSignals(&previous);
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (!device) {
        SaySilent(SDL_GetError());
        // The driver SDL picked has no device now (its sound server has
        // gone): the next try picks the driver again, for a server that
        // comes back may be another's.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return 0;
    }
    // SDL's disk and dummy drivers only stand in for a speaker (the tests'
    // captures): they keep their device, which would start a new capture
    // each time it opened.
    const char *driver = SDL_GetCurrentAudioDriver();
    ClosesWhenIdle = driver && std::strcmp(driver, "disk") && std::strcmp(driver, "dummy");
    if (SaidSilent) std::fputs(Tr("kalundo: sound found again\n"), stderr);
    SaidSilent = false;
    return device;
}

bool SoundDeviceClosesWhenIdle() { return ClosesWhenIdle; }

bool SoundDeviceLost(SDL_AudioDeviceID device)
{
    if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return false;
    SaySilent("the sound device was lost");
    return true;
}

static SDL_sem *AudioClosed;
static SDL_AudioDeviceID Closing;

static int CloseAudioDevice(void *)
{
    SDL_CloseAudioDevice(Closing);
    SDL_SemPost(AudioClosed);
    return 0;
}

bool CloseSoundDevice(SDL_AudioDeviceID device, bool stalled)
{
    if (Abandoned) return false;
    bool closed = false;
    if (!stalled) {
        Closing = device;
        AudioClosed = SDL_CreateSemaphore(0);
        SDL_Thread *closer = AudioClosed ? SDL_CreateThread(CloseAudioDevice, "KalundoAudioClose", nullptr) : nullptr;
        if (!closer) {
            SDL_CloseAudioDevice(device);
            closed = true;
        } else if (SDL_SemWaitTimeout(AudioClosed, CloseWaitMs) == 0) {
            SDL_WaitThread(closer, nullptr);
            closed = true;
        } else {
            SDL_DetachThread(closer);  // it may still finish; its semaphore stays
        }
        if (closed && AudioClosed) SDL_DestroySemaphore(AudioClosed);
    }
    if (!closed) {
        Abandoned = true;
        SaySilent("the sound device would not close");
    }
    return closed;
}

bool SoundDeviceAbandoned() { return Abandoned; }
