// The browser host's speaker: one sine oscillator shaped into a square wave,
// into a gain that switches it on and off with millisecond ramps (the audio
// graph is web_host.js's). Tone changes are scheduled on the audio clock,
// counted in samples like the desktop's speaker: a wait moves the game's
// place on that clock on by exactly its length, so a tone lasts exactly its
// waits however late the page's timers fire. Whenever the sound is off (the
// player's choice), not started or paused by the browser, or its clock
// stands still, the waits go on the wall clock; the sound comes back at the
// next tone once it runs again.
#include <emscripten.h>
#include <cstdint>
#include "hosts/common/sample_clock.h"
#include "hosts/common/wall_wait.h"
#include "hosts/web/web_host.h"
#include "platform/timer.h"

// The JavaScript halves, in web_host.js. Samples are counted on the audio
// context's clock; `at` is such a sample.
extern "C" {
// Sets up the page's side of the sound (the player's choice followed, a
// paused sound woken at every press or key).
void JsAudioSetUp();
// Makes the audio graph if the player wants sound (at the first tone); 1
// when there is one.
int JsAudioOpen();
// The sample rate when the speaker can be heard now: the player wants sound
// and the audio context runs, its clock past `warmUp` seconds; otherwise 0.
double JsAudioRunning(double warmUp);
// True for a moment after a press or key asked a paused sound to run, until
// it runs: the press's own beep waits for it.
int JsAudioStarting();
// The speaker stopped being heard: silent at once, and when the player wants
// sound the page says so.
void JsAudioStopped();
// The speaker is heard again.
void JsAudioResumed();
// The audio clock: samples the speaker has rendered so far.
double JsAudioNow();
// From sample `at` on, the tone has `frequency` Hz; its phase runs on.
void JsAudioPitch(double at, int frequency);
// From sample `at` on, the speaker sounds (on) or falls silent, over a
// millisecond so that it does not click.
void JsAudioGate(double at, int on);
void JsAudioClose();
}

static bool AudioTried;
static bool AudioLive;               // the waits follow the audio clock
static double AudioRate;             // samples per second while AudioLive
static SampleClock Timeline;         // the game's place on the audio clock
static int64_t AudioGuard;           // how far ahead of the clock a change is safe to schedule
static int64_t AudioLead;            // how far ahead of the speaker a wait may end
static bool Sounding, StopPending;
static int64_t DroppedClock = -1;    // the audio clock when the speaker was dropped

static int64_t AudioNow() { return static_cast<int64_t>(JsAudioNow()); }

// The first few blocks of a new audio context may be dropped on their way to
// the speakers: its first tone waits until its clock has run 50 ms.
static constexpr double WarmUpSeconds = 0.05;

// Sleeps on the browser's timers until the audio clock reaches `sample`, or
// until the wall clock passes giveUpMs (a suspended audio context must not
// hang the game). False when the speaker stopped being heard: the player
// turned it off, the browser paused it, or it gave up and the clock had not
// moved at all.
static bool SleepUntilSample(int64_t sample, double giveUpMs)
{
    int64_t first = AudioNow();
    for (;;) {
        if (JsAudioRunning(0) <= 0) return false;
        int64_t now = AudioNow();
        double wall = emscripten_get_now();
        if (now >= sample) return true;
        if (wall >= giveUpMs) return now != first;
        double ms = static_cast<double>(sample - now) * 1000.0 / AudioRate;
        if (ms > giveUpMs - wall) ms = giveUpMs - wall;
        emscripten_sleep(ms < 1 ? 1 : static_cast<unsigned>(ms));
    }
}

static void SleepUntilWall(double deadlineMs)
{
    WaitUntilWall(deadlineMs, [] { return emscripten_get_now(); },
                  [](int ms) { emscripten_sleep(static_cast<unsigned>(ms)); });
}

// The speaker goes silent and the waits go on the wall clock: the game goes
// on, and the page says why when the player wanted sound.
static void DropAudio()
{
    AudioLive = false;
    Sounding = StopPending = false;
    DroppedClock = AudioNow();
    JsAudioStopped();
}

// The speaker's clock runs (again, having moved since it was dropped): the
// game's place on it starts from now.
static bool JoinAudio()
{
    double rate = JsAudioRunning(WarmUpSeconds);
    if (rate <= 0 || AudioNow() == DroppedClock) return false;
    AudioRate = rate;
    AudioGuard = static_cast<int64_t>(AudioRate * 0.005);  // 5 ms
    AudioLead = static_cast<int64_t>(AudioRate * 0.04);    // 40 ms
    SetSampleClock(&Timeline, AudioNow());
    Sounding = StopPending = false;
    AudioLive = true;
    JsAudioResumed();
    return true;
}

// The audio context is made at the first tone, after the title screen has been
// painted: making it holds up the page for a good part of a frame. A new
// context may take a moment to start (its clock stands still until then):
// the first tone waits half a second for it at most.
static void OpenAudio()
{
    if (AudioTried) return;
    AudioTried = true;
    PresentIfChanged();
    JsSleepUntilPainted();
    if (!JsAudioOpen()) return;
    double giveUp = emscripten_get_now() + 500;
    while (!JoinAudio() && emscripten_get_now() < giveUp) emscripten_sleep(5);
    if (!AudioLive) DropAudio();
}

// After a wait for a click or a long drawing the game's place on the clock
// falls behind the speaker, and it moves up to the clock: a tone that starts
// from silence then starts `guard` samples ahead of it, so that it is heard
// whole; a change while a tone sounds (or a silent wait) is only as late as
// the game was, and nothing is added to it.
static void CatchUpTimeline(int64_t guard)
{
    CatchUpSampleClock(&Timeline, AudioNow(), guard);
}

// A NoSound is held back until the game's place on the clock moves on: a tone
// that follows at the same moment (a beep running into a tune) only changes
// the pitch, without a gap.
static int64_t StopAt;

static void FlushStop()
{
    if (StopPending) JsAudioGate(static_cast<double>(StopAt), 0);
    StopPending = false;
}

// True when the speaker is heard: still, or again (then from silence). A
// press that has just asked a paused sound to run is heard with its beep: the
// beep waits a moment for the sound to start.
static bool SpeakerHeard()
{
    if (AudioLive && JsAudioRunning(0) <= 0) DropAudio();
    if (AudioLive) return true;
    double giveUp = emscripten_get_now() + 300;
    while (JsAudioStarting() && emscripten_get_now() < giveUp) emscripten_sleep(5);
    return JoinAudio();
}

static void QueueTone(uint16_t frequency)
{
    // What was drawn before the tone shows before it starts.
    PresentIfChanged();
    NewsAtTone();
    OpenAudio();
    if (!SpeakerHeard()) return;
    CatchUpTimeline(frequency && !Sounding && !StopPending ? AudioGuard : 0);
    if (StopPending && StopAt != Timeline.Sample) FlushStop();
    if (frequency) {
        JsAudioPitch(static_cast<double>(Timeline.Sample), frequency);
        if (!Sounding && !StopPending) JsAudioGate(static_cast<double>(Timeline.Sample), 1);
        StopPending = false;
        Sounding = true;
    } else if (Sounding) {
        StopPending = true;
        StopAt = Timeline.Sample;
        Sounding = false;
    }
}

void Sound(uint16_t frequency) { QueueTone(frequency); }
void NoSound() { QueueTone(0); }

void WaitMs(uint16_t ms)
{
    PresentIfChanged();
    double wallDeadline = emscripten_get_now() + ms;
    if (AudioLive) {
        CatchUpTimeline(0);
        FlushStop();
        AdvanceSampleClock(&Timeline, ms, static_cast<uint32_t>(AudioRate));
        if (SleepUntilSample(Timeline.Sample - AudioLead, wallDeadline + 100)) return;
        DropAudio();
    }
    SleepUntilWall(wallDeadline);
}

// Before the game shows a new frame and waits for the player, the speaker
// finishes what was scheduled, so the screen changes when the beep has ended.
void LetSpeakerFinish()
{
    FlushStop();
    if (AudioLive && !SleepUntilSample(Timeline.Sample, emscripten_get_now() + 200)) DropAudio();
}

void SetUpSpeaker() { JsAudioSetUp(); }

void CloseSpeaker()
{
    JsAudioClose();
    AudioLive = false;
}
