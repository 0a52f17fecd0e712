// The SDL host's sound device: opened for the speaker's callback, rested
// while the game waits for a click, found again after the sound server went
// away and came back, and left to the operating system when it will not let
// go. Where the session's sound is PipeWire's, the device is a PipeWire
// stream of our own (sdl_sound_pipewire.cpp), made inactive while idle;
// elsewhere it is SDL's, and a real output is closed while idle. Without a
// device the game plays on silently and says so once on stderr.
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

static bool Tried;           // the last try failed: the next waits TryAgainMs
static uint64_t TriedAtMs;   // when it was made, in SDL ticks
static bool SaidSilent;      // stderr has been told the game plays on silently
// What the open device is, which says how it rests while the game waits.
enum DeviceKind {
    NoDevice,
    StandIn,         // SDL's disk or dummy driver: kept, its callback rests
    SdlOutput,       // SDL's real output: closed
    PipeWireOutput,  // our own PipeWire stream: made inactive
};
static DeviceKind Kind;
static SDL_AudioDeviceID Device;  // SDL's, for StandIn and SdlOutput
static bool Abandoned;       // a device was left to the operating system at the end

static void SaySilent(const char *why)
{
    if (SaidSilent) return;
    SaidSilent = true;
    std::fprintf(stderr, Tr("kalundo: no sound (%s); the game plays on silently until a sound device is found\n"),
                 why);
}

static SDL_sem *AudioClosed;    // posted by the closing thread once SDL has closed the device
static SDL_Thread *Closer;      // a close that has not finished in time, still waited for
static SDL_AudioDeviceID Closing;

// True once a close that took too long has finished: the server let go of
// the audio thread at last (it had stopped for a while), and a new device
// may be opened.
static bool CloseFinished()
{
    if (!Closer) return true;
    if (SDL_SemTryWait(AudioClosed) != 0) return false;
    SDL_WaitThread(Closer, nullptr);
    SDL_DestroySemaphore(AudioClosed);
    Closer = nullptr;
    AudioClosed = nullptr;
    return true;
}

bool SoundDeviceTryDue()
{
    return !Abandoned && CloseFinished() && (!Tried || SDL_GetTicks64() - TriedAtMs >= TryAgainMs);
}

// True when PipeWire is to be asked first: SDL_AUDIODRIVER names none, or
// one of the two ways to it (its pulse server, or its own).
static bool PipeWireWanted()
{
    const char *asked = SDL_getenv("SDL_AUDIODRIVER");
    return !asked || !*asked || SDL_strcasecmp(asked, "pulseaudio") == 0 || SDL_strcasecmp(asked, "pipewire") == 0;
}

// A device was opened: the next one, after a rest or a loss, may be opened
// at once, however soon (a press right after the last beep's play-out).
static void FoundAgain()
{
    Tried = false;
    if (SaidSilent) std::fputs(Tr("kalundo: sound found again\n"), stderr);
    SaidSilent = false;
}

bool OpenSoundDevice(SDL_AudioCallback render, int rate, int chunk)
{
    Tried = true;
    TriedAtMs = SDL_GetTicks64();
    // The threads that render sound inherit this thread's signal mask: the
    // quit signals are blocked there (as they already are when the signal
    // thread runs), so they never go to a thread a stuck device may hold,
    // but to the signal thread or, without it, to the game's own thread,
    // whose wait for input they cut short.
    sigset_t previous;
    BlockQuitSignals(&previous);
    bool piped = PipeWireWanted() && OpenPipeWireStream(render, rate, chunk);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (piped) {
        Kind = PipeWireOutput;
        FoundAgain();
        return true;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SaySilent(SDL_GetError());
        return false;
    }
    SDL_AudioSpec want, have;
    SDL_zero(want);
    want.freq = rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = static_cast<Uint16>(chunk);
    want.callback = render;
    BlockQuitSignals(&previous);
    Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (!Device) {
        SaySilent(SDL_GetError());
        // The driver SDL picked has no device now (its sound server has
        // gone): the next try picks the driver again, for a server that
        // comes back may be another's.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL's disk and dummy drivers only stand in for a speaker (the tests'
    // captures): they keep their device, which would start a new capture
    // each time it opened.
    const char *driver = SDL_GetCurrentAudioDriver();
    Kind = driver && std::strcmp(driver, "disk") && std::strcmp(driver, "dummy") ? SdlOutput : StandIn;
    FoundAgain();
    return true;
}

void StartSoundDevice()
{
    if (Kind == PipeWireOutput)
        SetPipeWireStreamActive(true);
    else if (Kind != NoDevice)
        SDL_PauseAudioDevice(Device, 0);
}

void PauseSoundDevice()
{
    if (Kind == PipeWireOutput) SetPipeWireStreamActive(false);
}

bool SoundDevicePausesWhenIdle() { return Kind == PipeWireOutput; }

bool SoundDeviceClosesWhenIdle() { return Kind == SdlOutput; }

bool SoundDeviceIsRealOutput() { return Kind == SdlOutput || Kind == PipeWireOutput; }

bool SoundDeviceLost()
{
    bool lost = Kind == PipeWireOutput ? PipeWireStreamLost() : SDL_GetAudioDeviceStatus(Device) == SDL_AUDIO_STOPPED;
    if (!lost) return false;
    SaySilent("the sound device was lost");
    return true;
}

static int CloseAudioDevice(void *)
{
    SDL_CloseAudioDevice(Closing);
    SDL_SemPost(AudioClosed);
    return 0;
}

bool CloseSoundDevice(bool stalled)
{
    if (Abandoned || !CloseFinished()) return false;
    DeviceKind kind = Kind;
    SDL_AudioDeviceID device = Device;
    Kind = NoDevice;
    Device = 0;
    // PipeWire's stream is the server's to drop: closing it waits for no
    // thread a stuck server may hold.
    if (kind == PipeWireOutput) {
        ClosePipeWireStream();
        return true;
    }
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
            // The close goes on: a server that stopped for a while lets go
            // of the audio thread when it runs again, and the next try
            // after that opens a new device.
            Closer = closer;
        }
        if (closed && AudioClosed) SDL_DestroySemaphore(AudioClosed);
        if (closed) AudioClosed = nullptr;
    }
    if (!closed) SaySilent("the sound device would not close");
    if (stalled) Abandoned = true;
    return closed;
}

// At the end, a close still going on is left to the operating system too.
bool SoundDeviceAbandoned() { return Abandoned || !CloseFinished(); }
