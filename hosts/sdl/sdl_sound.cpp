// The SDL host's speaker and clock: a square wave rendered by SDL's audio
// callback from a queue of tone changes stamped in audio samples, the game's
// waits counted on that audio clock, and the wall clock when the device is
// missing or has stopped taking samples.
#include <pthread.h>
#include <atomic>
#include <csignal>
#include <cstring>
#include "hosts/common/quit_signals.h"
#include "hosts/common/sample_clock.h"
#include "hosts/common/wall_wait.h"
#include "hosts/sdl/sdl_host.h"
#include "platform/timer.h"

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
static SampleClock Timeline;                    // the game's position on the audio clock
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

void OpenSpeaker()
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
    // The audio thread inherits this thread's signal mask: the quit signals
    // are blocked there (as they already are when the signal thread runs),
    // so they never go to the audio thread, which a stuck device may hold,
    // but to the signal thread or, without it, to the game's own thread,
    // whose wait for input they cut short.
    sigset_t previous;
    BlockQuitSignals(&previous);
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
static void CatchUpTimeline() { CatchUpSampleClock(&Timeline, SamplesRendered.load(std::memory_order_acquire), 0); }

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
        ToneQueue[head % ToneQueueSize] = {Timeline.Sample, frequency};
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
    WaitUntilWall(
        static_cast<double>(deadline), [] { return static_cast<double>(SDL_GetTicks64()); }, PumpEvents);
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
        AdvanceSampleClock(&Timeline, ms, AudioRate);
        while (SamplesRendered.load(std::memory_order_acquire) < Timeline.Sample - AudioLead) {
            if (SpeakerStalled()) {
                // The device has stopped: the wait keeps its length on the
                // wall clock, and the audio clock goes on from where the
                // device stands, so the game never waits for what it missed.
                WaitUntilTick(wallDeadline);
                SetSampleClock(&Timeline, SamplesRendered.load(std::memory_order_acquire));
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
void CloseSpeaker()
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

bool SpeakerAbandoned()
{
    return AudioAbandoned;
}

// The last wait may have ended up to AudioLead samples before the speaker
// got there. Before the game shows a new frame and waits for the player, the
// speaker finishes what was queued, so the screen changes when the beep or
// tune has ended, and the tone of the next click starts after it.
void LetSpeakerFinish()
{
    if (!AudioDevice) return;
    uint64_t giveUp = SDL_GetTicks64() + 200;
    while (SamplesRendered.load(std::memory_order_acquire) < Timeline.Sample && !SpeakerStalled() &&
           SDL_GetTicks64() < giveUp)
        SDL_Delay(1);
}

// The game waits for a click: the callback may rest once the speaker is
// silent, until a tone or a wait wakes it.
void LetSpeakerRest()
{
    if (AudioDevice) RestAllowed.store(true);
}

// Lets the last tone run out before the speaker goes (a stopped device plays
// nothing more).
void LetLastToneOut()
{
    if (!AudioDevice) return;
    uint64_t giveUp = SDL_GetTicks64() + 200;
    while (ToneTail.load() != ToneHead.load() && !SpeakerStalled() && SDL_GetTicks64() < giveUp) SDL_Delay(1);
}
