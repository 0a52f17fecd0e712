// The SDL host's speaker and clock: a square wave rendered by the sound
// device's callback from a queue of tone changes stamped in audio samples,
// the game's waits counted on that audio clock (the wall clock when the
// device is missing or stuck). While the game waits for a click the device
// rests (sdl_sound_device.cpp); the next tone opens or starts it again.
#include <atomic>
#include <cstring>
#include "hosts/common/sample_clock.h"
#include "hosts/common/wall_wait.h"
#include "hosts/sdl/sdl_host.h"
#include "platform/timer.h"

static const int AudioRate = 48000;     // samples per second
static const int AudioChunk = 512;     // samples per callback, about 11 ms
static const int ToneQueueSize = 64;
// How far ahead of the speaker a wait may end, in samples (about 43 ms): the
// next tone change must be queued before the callback gets there, even when
// a busy machine keeps the game from running for a while.
static const int AudioLead = 4 * AudioChunk;
static const double RampStep = 1.0 / 48;  // the gain moves from 0 to 1 in a millisecond
// A device whose callback has not run for this long (ms) although it was not
// resting has stopped taking samples (a hung sound server): waits then go by
// the wall clock.
static const uint64_t StallMs = 100;
// A resting callback looks again after this long (ms) unwoken.
static const uint32_t RestMs = 10000;
// A freshly opened device starts with this much silence (samples, about
// 5 ms) before its first tone: a sound server may drop the start of a new
// stream (PulseAudio drops a quarter of its latency, 128 samples).
static const int PreRoll = AudioChunk / 2;
// Once the callback has rendered the last tone, a real output plays out
// what the server still holds before it rests (ms), with room to spare.
static const uint64_t PlayOutMs = 100;

struct ToneChange {
    int64_t AtSample;     // the sample at which the speaker changes
    uint16_t Frequency;   // 0: silence
};

static bool DeviceOpen;                         // a sound device is open
static bool DevicePaused;                       // it is a PipeWire stream made inactive while idle
static ToneChange ToneQueue[ToneQueueSize];     // written by the game, read by the callback
static std::atomic<uint32_t> ToneHead, ToneTail;
static std::atomic<int64_t> SamplesRendered;    // the callback's position
// A stand-in for a speaker (SDL's disk and dummy drivers) is kept while the
// game waits for a click, its callback resting rather than rendering silence.
static std::atomic<bool> RestAllowed;           // set by the game, cleared by WakeSpeaker
static std::atomic<bool> Resting;               // the callback is resting now
static SDL_sem *WakeUp;                         // posted to end a rest
static SampleClock Timeline;                    // the game's position on the audio clock
static bool SpeakerOn;                          // the game's last tone change was a Sound
static int64_t SeenRendered;                    // the callback's position as the game last saw it change
static uint64_t SeenAtMs;                       // when, in SDL ticks
static bool SpeakerWanted;                      // the display is open: sound whenever a device can be had
static uint64_t QuietSinceMs;                   // when the speaker had played all it was given; 0: in use
static uint64_t LookedAtMs;                     // when a wait on the audio clock last looked at the speaker

// Callback state, touched only on the audio thread.
static uint16_t PlayingFrequency;
static double Phase, Gain;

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

// Opens the device, with nothing of an earlier one left to play, and
// leaves it paused: the caller queues what it plays first, then starts it.
static bool OpenDevice()
{
    DeviceOpen = OpenSoundDevice(RenderAudio, AudioRate, AudioChunk);
    DevicePaused = false;
    if (!DeviceOpen) return false;
    // No audio thread runs yet: its state is ours to reset.
    PlayingFrequency = 0;
    Gain = Phase = 0.0;
    ToneTail.store(ToneHead.load());
    RestAllowed.store(false);
    Resting.store(false);
    SpeakerOn = false;
    SeenRendered = SamplesRendered.load();
    SeenAtMs = SDL_GetTicks64();  // the device has StallMs to render its first buffer
    return true;
}

void OpenSpeaker()
{
    WakeUp = SDL_CreateSemaphore(0);
    if (!WakeUp) return;  // no audio: the game plays silently
    SpeakerWanted = true;
    if (OpenDevice()) StartSoundDevice();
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

// SpeakerStalled for the loops that wait on the audio clock, looking every
// millisecond or so (LookedAtMs set as they start). A long gap between two
// looks means the game itself did not run (the process was stopped, or the
// machine did not run it): the audio thread had no chance either, so that
// time is no stall, and the clock goes on where the speaker stands.
static bool SpeakerStalledMidWait()
{
    uint64_t now = SDL_GetTicks64();
    if (now - LookedAtMs >= StallMs / 2) {
        SeenRendered = SamplesRendered.load(std::memory_order_acquire);
        SeenAtMs = now;
    }
    LookedAtMs = now;
    return SpeakerStalled();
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

// Closes the device: for a rest, when it was lost, at the end. Only at the
// end is a device that stopped taking samples left to the operating system
// straight away; a rest's or a lost device's close waits for it a while.
static void CloseDevice(bool atEnd)
{
    bool stalled = atEnd && SpeakerStalled();
    WakeSpeaker();
    CloseSoundDevice(stalled);
    DeviceOpen = DevicePaused = false;
}

// A device that SDL found gone (its sound server died) is closed; the next
// tone looks for one again.
static void DropLostDevice()
{
    if (DeviceOpen && SoundDeviceLost()) CloseDevice(false);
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
    QuietSinceMs = 0;
    DropLostDevice();
    // A tone after a rest, or after the device was lost, opens one: the tone
    // is queued before the device starts, so it begins on its first sample,
    // faded in. Silence needs no device.
    // A paused one takes samples again from the first buffer the server
    // asks for (it rendered its play-out since the game last looked, so its
    // rest is no stall).
    bool opened = !DeviceOpen && frequency && SpeakerWanted && SoundDeviceTryDue() && OpenDevice();
    bool resumed = DevicePaused && frequency;
    if (resumed) DevicePaused = false;
    if (!DeviceOpen || DevicePaused) return;
    CatchUpTimeline();
    if (opened) Timeline.Sample += PreRoll;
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
    // Queued first, then started or woken: the callback plays the tone from
    // the first sample of the buffer it renders now.
    if (opened || resumed)
        StartSoundDevice();
    else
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
    QuietSinceMs = 0;
    DropLostDevice();
    uint64_t wallDeadline = SDL_GetTicks64() + ms;
    if (DeviceOpen && !DevicePaused) {
        // Waits are counted on the audio clock, so a tone lasts exactly its
        // waits in samples; we return a little before the callback reaches the
        // end of the wait, so the next tone change is queued in time. While a
        // tone sounds the clock runs on from where it started, even when the
        // callback has already rendered its first buffer: the tone lasts
        // exactly its waits. A silent wait counts from now.
        WakeSpeaker();
        if (!SpeakerOn) CatchUpTimeline();
        AdvanceSampleClock(&Timeline, ms, AudioRate);
        LookedAtMs = SDL_GetTicks64();
        while (SamplesRendered.load(std::memory_order_acquire) < Timeline.Sample - AudioLead) {
            if (SpeakerStalledMidWait()) {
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

// Closes the sound device. SDL waits for the audio thread, which a stuck
// device may hold for ever; a device that has not let go in time (or has
// already stopped taking samples) is left for the operating system to take
// down with the process.
void CloseSpeaker()
{
    SpeakerWanted = false;
    if (DeviceOpen) CloseDevice(true);
    if (!SoundDeviceAbandoned() && WakeUp) {
        SDL_DestroySemaphore(WakeUp);
        WakeUp = nullptr;
    }
}

// The last wait may have ended up to AudioLead samples before the speaker
// got there. Before the game shows a new frame and waits for the player, the
// speaker finishes what was queued, so the screen changes when the beep or
// tune has ended, and the tone of the next click starts after it.
void LetSpeakerFinish()
{
    if (!DeviceOpen || DevicePaused) return;
    uint64_t giveUp = SDL_GetTicks64() + 200;
    LookedAtMs = SDL_GetTicks64();
    while (SamplesRendered.load(std::memory_order_acquire) < Timeline.Sample && !SpeakerStalledMidWait() &&
           SDL_GetTicks64() < giveUp)
        SDL_Delay(1);
    if (!QuietSinceMs) QuietSinceMs = SDL_GetTicks64();
}

int SpeakerPlayOutMs()
{
    if (!DeviceOpen || DevicePaused || !SoundDeviceIsRealOutput() || !QuietSinceMs) return 0;
    uint64_t quiet = SDL_GetTicks64() - QuietSinceMs;
    return quiet >= PlayOutMs ? 0 : static_cast<int>(PlayOutMs - quiet);
}

// The game waits for a click and the speaker has played out: a real output
// is closed, or made inactive, until the next tone, so neither the game nor
// the sound server does anything for it meanwhile; a stand-in's callback
// rests, until a tone or a wait wakes it.
void LetSpeakerRest()
{
    if (!DeviceOpen || DevicePaused) return;
    DevicePaused = SoundDevicePausesWhenIdle();
    if (DevicePaused)
        PauseSoundDevice();
    else if (SoundDeviceClosesWhenIdle())
        CloseDevice(false);
    else
        RestAllowed.store(true);
}

// Lets the last tone run out before the speaker goes (a stopped device plays
// nothing more): the callback takes the last change, and a real output plays
// out what it holds.
void LetLastToneOut()
{
    if (!DeviceOpen || DevicePaused) return;
    uint64_t giveUp = SDL_GetTicks64() + 200;
    while (ToneTail.load() != ToneHead.load() && !SpeakerStalled() && SDL_GetTicks64() < giveUp) SDL_Delay(1);
    if (!SoundDeviceIsRealOutput() || SpeakerStalled()) return;
    if (!QuietSinceMs) QuietSinceMs = SDL_GetTicks64();
    int left = SpeakerPlayOutMs();
    if (left > 0) SDL_Delay(static_cast<Uint32>(left));
}
