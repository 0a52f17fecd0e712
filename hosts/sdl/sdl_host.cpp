// The SDL2 host: the framebuffer shown in a resizable window with crisp
// integer scaling, left-button presses and typed keys from the event queue,
// and the speaker as a square wave whose tones are timed in audio samples.
#include <SDL.h>
#include <pthread.h>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include "platform/framebuffer.h"
#include "platform/host.h"
#include "platform/graph.h"
#include "platform/press_queue.h"
#include "platform/random.h"
#include "screen/picking.h"

// ---------------------------------------------------------------- the window

static SDL_Window *Window;
static SDL_Renderer *Renderer;
static SDL_Texture *Texture;
static uint32_t PresentedVersion;
static bool PresentNeeded = true;  // a resize or an expose asks for a fresh frame
static SDL_Rect ScreenRect;        // where the 640x480 screen lies, in output pixels
static char OpenFailure[256];

static void CloseEverything();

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

static void PresentIfChanged()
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

// A press at window point (wx, wy), mapped to the 640x480 screen; presses on
// the bars around the screen are not presses on it.
static void TakePress(int wx, int wy)
{
    int winW = 1, winH = 1, outW = 1, outH = 1;
    SDL_GetWindowSize(Window, &winW, &winH);
    SDL_GetRendererOutputSize(Renderer, &outW, &outH);
    PlaceScreen();
    long ox = static_cast<long>(wx) * outW / winW - ScreenRect.x;
    long oy = static_cast<long>(wy) * outH / winH - ScreenRect.y;
    if (ox < 0 || oy < 0 || ox >= ScreenRect.w || oy >= ScreenRect.h) return;
    PostPress(static_cast<uint16_t>(ox * ScreenWidth / ScreenRect.w),
               static_cast<uint16_t>(oy * ScreenHeight / ScreenRect.h));
}

// A typed letter or Esc, posted as a press on its key. Held-down keys'
// repeats and shortcuts with Ctrl, Alt or the system key are not typing.
static void TakeKey(const SDL_KeyboardEvent &key)
{
    if (key.repeat || (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) return;
    SDL_Keycode typed = key.keysym.sym;
    if (typed > 0 && typed < 128) PostTypedKey(static_cast<uint8_t>(typed));
}

static void HandleEvent(const SDL_Event &event)
{
    switch (event.type) {
    case SDL_QUIT:
        ExitProgram(0);
    case SDL_WINDOWEVENT:
        PresentNeeded = true;
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            bool full = SDL_GetWindowFlags(Window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
            SDL_SetWindowFullscreen(Window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            PresentNeeded = true;
        } else {
            TakeKey(event.key);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            TakePress(event.button.x, event.button.y);
        break;
    default:
        break;
    }
}

// Handles whatever input has arrived, waiting up to timeoutMs for the first
// event when there is none; then shows the screen if it changed.
static void PumpEvents(int timeoutMs)
{
    if (!Window) return;
    PresentIfChanged();
    SDL_Event event;
    if (timeoutMs > 0 ? SDL_WaitEventTimeout(&event, timeoutMs) : SDL_PollEvent(&event)) {
        HandleEvent(event);
        while (SDL_PollEvent(&event)) HandleEvent(event);
    }
    PresentIfChanged();
}

// ----------------------------------------------------------------- the speaker

static const int AudioRate = 48000;     // samples per second
// Samples per callback, about 11 ms: the speaker's clock moves on in these
// steps while a tune plays.
static const int AudioChunk = 512;
static const int ToneQueueSize = 64;
// How far ahead of the speaker a wait may end, in samples (about 43 ms): the
// next tone change must be queued before the callback gets there, even when
// a busy machine keeps the game from running for a while.
static const int AudioLead = 4 * AudioChunk;
static const double RampStep = 1.0 / 48;  // the gain moves from 0 to 1 in a millisecond
// A device whose callback has not run for this long (ms) although it was not
// resting has stopped taking samples (a hung sound server): the waits then
// keep their length on the wall clock and the tones are lost or late.
static const uint64_t StallMs = 100;
// A resting callback looks again after this long (ms) even when nothing
// wakes it.
static const uint32_t RestMs = 10000;
// How long closing waits for the audio thread to let go of the device (ms).
static const uint32_t CloseWaitMs = 100;

struct ToneChange {
    int64_t AtSample;     // the sample at which the speaker changes
    uint16_t Frequency;   // 0: silence
};

static SDL_AudioDeviceID AudioDevice;
static ToneChange ToneQueue[ToneQueueSize];     // written by the game, read by the callback
static std::atomic<uint32_t> ToneHead, ToneTail;
static std::atomic<int64_t> SamplesRendered;    // the callback's position
// While the game waits for a click in silence, the callback rests instead of
// rendering silence 94 times a second, and a beep then starts on the first
// sample of the buffer the press wakes it for.
static std::atomic<bool> RestAllowed;           // set by the game, cleared by WakeSpeaker
static std::atomic<bool> Resting;               // the callback is resting now
static SDL_sem *WakeUp;                         // posted to end a rest
static int64_t TimelineSample;                  // the game's position on the audio clock
static uint32_t TimelineRemainder;              // sub-sample rest of the waits, in 1/1000 samples
static bool SpeakerOn;                          // the game's last tone change was a Sound
static int64_t SeenRendered;                    // the callback's position as the game last saw it change
static uint64_t SeenAtMs;                       // when, in SDL ticks
static bool AudioAbandoned;                     // the device would not close: left to the operating system

// Callback state, touched only on the audio thread.
static uint16_t PlayingFrequency;
static double Phase;
static double Gain;

static bool NothingToPlay()
{
    return !PlayingFrequency && Gain == 0.0 &&
           ToneTail.load(std::memory_order_relaxed) == ToneHead.load(std::memory_order_acquire);
}

static void RenderAudio(void *, Uint8 *stream, int bytes)
{
    if (RestAllowed.load() && NothingToPlay()) {
        // The game waits for a click and the speaker is silent: rest until
        // the game queues a tone or wants the audio clock again.
        while (SDL_SemTryWait(WakeUp) == 0) {
        }
        Resting.store(true);
        if (RestAllowed.load() && NothingToPlay()) SDL_SemWaitTimeout(WakeUp, RestMs);
        Resting.store(false);
    }
    int16_t *out = reinterpret_cast<int16_t *>(stream);
    int count = bytes / static_cast<int>(sizeof(int16_t));
    int64_t first = SamplesRendered.load(std::memory_order_relaxed);
    if (NothingToPlay()) {
        std::memset(stream, 0, static_cast<size_t>(bytes));
        SamplesRendered.store(first + count, std::memory_order_release);
        return;
    }
    for (int i = 0; i < count; ++i) {
        int64_t now = first + i;
        uint32_t tail = ToneTail.load(std::memory_order_relaxed);
        while (tail != ToneHead.load(std::memory_order_acquire) && ToneQueue[tail % ToneQueueSize].AtSample <= now) {
            PlayingFrequency = ToneQueue[tail % ToneQueueSize].Frequency;
            ++tail;
        }
        ToneTail.store(tail, std::memory_order_release);
        // The gain follows the speaker over a millisecond, so tones start and
        // stop without a click; the phase runs on across pitch changes.
        double target = PlayingFrequency ? 1.0 : 0.0;
        if (Gain < target) Gain = Gain + RampStep > target ? target : Gain + RampStep;
        if (Gain > target) Gain = Gain - RampStep < target ? target : Gain - RampStep;
        if (PlayingFrequency) {
            Phase += static_cast<double>(PlayingFrequency) / AudioRate;
            if (Phase >= 1.0) Phase -= 1.0;
        }
        double level = Phase < 0.5 ? 1.0 : -1.0;
        out[i] = static_cast<int16_t>(level * Gain * 6000.0);
        if (Gain == 0.0) Phase = 0.0;
    }
    SamplesRendered.store(first + count, std::memory_order_release);
}

static void OpenAudio()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no audio: the game plays silently
    WakeUp = SDL_CreateSemaphore(0);
    if (!WakeUp) return;
    SDL_AudioSpec want, have;
    SDL_zero(want);
    want.freq = AudioRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = AudioChunk;
    want.callback = RenderAudio;
    // The audio thread inherits this thread's signal mask: with SIGTERM and
    // SIGINT blocked there, they reach the game's own thread, whose wait for
    // input they cut short, even when the audio thread hangs in a stuck
    // device.
    sigset_t quitSignals, previous;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGTERM);
    sigaddset(&quitSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &quitSignals, &previous);
    AudioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (!AudioDevice) return;
    SDL_PauseAudioDevice(AudioDevice, 0);
    SeenAtMs = SDL_GetTicks64();  // the device has StallMs to render its first buffer
}

// True when the device has stopped taking samples: the callback's position
// has not moved for StallMs and the callback is not resting.
static bool SpeakerStalled()
{
    int64_t rendered = SamplesRendered.load(std::memory_order_acquire);
    uint64_t now = SDL_GetTicks64();
    if (rendered != SeenRendered || Resting.load()) {
        SeenRendered = rendered;
        SeenAtMs = now;
        return false;
    }
    return now - SeenAtMs >= StallMs;
}

// Ends the callback's rest: the game has a tone to play or counts a wait on
// the audio clock. The time spent resting is no stall.
static void WakeSpeaker()
{
    if (!RestAllowed.exchange(false)) return;
    if (Resting.load()) {
        SeenRendered = SamplesRendered.load(std::memory_order_acquire);
        SeenAtMs = SDL_GetTicks64();
    }
    SDL_SemPost(WakeUp);
}

// The game's audio clock catches up with the callback when it fell behind
// (the game was waiting for a click, or drawing), so that nothing is queued
// in the past.
static void CatchUpTimeline()
{
    int64_t rendered = SamplesRendered.load(std::memory_order_acquire);
    if (TimelineSample < rendered) {
        TimelineSample = rendered;
        TimelineRemainder = 0;
    }
}

static void QueueTone(uint16_t frequency)
{
    // What was drawn before the tone shows before it starts; a slow frame
    // after it would lengthen the tone.
    PresentIfChanged();
    if (!AudioDevice) return;
    CatchUpTimeline();
    SpeakerOn = frequency != 0;
    // Only a stuck device lets the queue fill up: what does not fit is lost,
    // but a tone switched on always leaves room to switch it off, so the
    // speaker never keeps sounding when the device comes back.
    uint32_t head = ToneHead.load(std::memory_order_relaxed);
    uint32_t room = ToneQueueSize - (head - ToneTail.load(std::memory_order_acquire));
    if (room >= (frequency ? 2u : 1u)) {
        ToneQueue[head % ToneQueueSize] = {TimelineSample, frequency};
        ToneHead.store(head + 1, std::memory_order_release);
    }
    // Queued first, then woken: a resting callback plays the tone from the
    // first sample of the buffer it renders now.
    WakeSpeaker();
}

void Sound(uint16_t frequency) { QueueTone(frequency); }
void NoSound() { QueueTone(0); }

// Waits on the event queue until SDL tick `deadline` (ms): the wall clock.
static void WaitUntilTick(uint64_t deadline)
{
    for (uint64_t now = SDL_GetTicks64(); now < deadline; now = SDL_GetTicks64())
        PumpEvents(static_cast<int>(deadline - now));
}

void WaitMs(uint16_t ms)
{
    PresentIfChanged();
    uint64_t wallDeadline = SDL_GetTicks64() + ms;
    if (AudioDevice) {
        // Waits are counted on the audio clock, so a tone lasts exactly its
        // waits in samples; we return a little before the callback reaches the
        // end of the wait, so the next tone change is queued in time. While a
        // tone sounds the clock runs on from where it started, even when the
        // callback has already rendered its first buffer: the tone lasts
        // exactly its waits. A silent wait counts from now.
        WakeSpeaker();
        if (!SpeakerOn) CatchUpTimeline();
        uint64_t exact = static_cast<uint64_t>(ms) * AudioRate + TimelineRemainder;
        TimelineSample += static_cast<int64_t>(exact / 1000);
        TimelineRemainder = static_cast<uint32_t>(exact % 1000);
        while (SamplesRendered.load(std::memory_order_acquire) < TimelineSample - AudioLead) {
            if (SpeakerStalled()) {
                // The device has stopped: the wait keeps its length on the
                // wall clock, and the audio clock goes on from where the
                // device stands, so the game never waits for what it missed.
                WaitUntilTick(wallDeadline);
                TimelineSample = SamplesRendered.load(std::memory_order_acquire);
                TimelineRemainder = 0;
                return;
            }
            PumpEvents(1);
        }
        return;
    }
    WaitUntilTick(wallDeadline);
}

static SDL_sem *AudioClosed;

static int CloseAudioDevice(void *)
{
    SDL_CloseAudioDevice(AudioDevice);
    SDL_SemPost(AudioClosed);
    return 0;
}

// Closes the sound device. SDL waits for the audio thread, which a stuck
// device may hold for ever; so the closing runs on a thread of its own, and a
// device that has not let go within CloseWaitMs (or has already stopped
// taking samples) is left for the operating system to take down with the
// process.
static void CloseSpeaker()
{
    if (!AudioDevice) return;
    WakeSpeaker();
    bool closed = false;
    if (!SpeakerStalled()) {
        AudioClosed = SDL_CreateSemaphore(0);
        SDL_Thread *closer = AudioClosed ? SDL_CreateThread(CloseAudioDevice, "KalundoAudioClose", nullptr) : nullptr;
        if (!closer) {
            SDL_CloseAudioDevice(AudioDevice);
            closed = true;
        } else if (SDL_SemWaitTimeout(AudioClosed, CloseWaitMs) == 0) {
            SDL_WaitThread(closer, nullptr);
            closed = true;
        } else {
            SDL_DetachThread(closer);  // it may still finish; its semaphore stays
        }
        if (closed && AudioClosed) SDL_DestroySemaphore(AudioClosed);
    }
    if (closed) {
        SDL_DestroySemaphore(WakeUp);
        WakeUp = nullptr;
    } else {
        AudioAbandoned = true;
    }
    AudioDevice = 0;
}

// ------------------------------------------------------------------- the mouse

void MouseDriverShowCursor()
{
    SDL_ShowCursor(SDL_ENABLE);
}

void MouseDriverHideCursor()
{
    SDL_ShowCursor(SDL_DISABLE);
}

// The last wait may have ended up to AudioLead samples before the speaker
// got there. Before the game shows a new frame and waits for the player, the
// speaker finishes what was queued, so the screen changes when the beep or
// tune has ended, and the tone of the next click starts after it.
static void LetSpeakerFinish()
{
    if (!AudioDevice) return;
    uint64_t giveUp = SDL_GetTicks64() + 200;
    while (SamplesRendered.load(std::memory_order_acquire) < TimelineSample && !SpeakerStalled() &&
           SDL_GetTicks64() < giveUp)
        SDL_Delay(1);
}

void HostAwaitInput()
{
    LetSpeakerFinish();
    // The game asks again and again until a press comes; between asks we sleep
    // on the event queue, and the speaker rests, so waiting for a click costs
    // no processor time.
    if (AudioDevice) RestAllowed.store(true);
    PumpEvents(0);
    if (QueuedPresses() == 0) PumpEvents(500);
}

// ---------------------------------------------------------- opening and closing

bool HostOpenDisplay(const char **whyNot)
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
    OpenAudio();
    PresentNeeded = true;
    return true;
}

static void CloseEverything()
{
    CloseSpeaker();
    if (Texture) SDL_DestroyTexture(Texture);
    if (Renderer) SDL_DestroyRenderer(Renderer);
    if (Window) SDL_DestroyWindow(Window);
    Texture = nullptr;
    Renderer = nullptr;
    Window = nullptr;
    // SDL's video and event subsystems are not shut down: that would close the
    // X connection on which SDL's event wait sends itself a wake-up message,
    // and one sent just before the window went comes back as an X error
    // there, which Xlib answers by ending the process with status 1. The
    // process ends right after this, and the X server takes down what a
    // departed client leaves. The audio subsystem goes, unless its device
    // was abandoned (its shutdown would wait for the stuck thread).
    if (!AudioAbandoned) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void HostCloseDisplay()
{
    // Let the last tone run out before the speaker goes (a stopped device
    // plays nothing more).
    if (AudioDevice) {
        uint64_t giveUp = SDL_GetTicks64() + 200;
        while (ToneTail.load() != ToneHead.load() && !SpeakerStalled() && SDL_GetTicks64() < giveUp) SDL_Delay(1);
    }
    CloseEverything();
}

uint64_t HostTimeSeed()
{
    // A test hook, not a setting: the window tests replay a harness game in the
    // real window, so they fix the seed with KALUNDO_SEED (a decimal number).
    // Players never set it, and the game reads no other configuration.
    return SeedOrTimeOfDay(std::getenv("KALUNDO_SEED"));
}

void ExitProgram(int status)
{
    std::fflush(stdout);
    if (status != 0 && Window) {
        // An error stop leaves its message on the screen until the player
        // closes the window, presses a key or clicks.
        PresentNeeded = true;
        PresentIfChanged();
        SDL_Event event;
        while (SDL_WaitEvent(&event)) {
            if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN) break;
            if (event.type == SDL_WINDOWEVENT) {
                PresentNeeded = true;
                PresentIfChanged();
            }
        }
    }
    CloseEverything();
    if (AudioAbandoned) {
        // The ordinary exit flushes every open stream, the stuck device's
        // own among them, and would hang in its write.
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(status);
    }
    std::exit(status);
}
