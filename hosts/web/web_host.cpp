// The browser host (built with emscripten): the framebuffer painted on the
// page's <canvas>, left-button presses and typed keys from the page, waits
// that give the browser back its thread (ASYNCIFY), and the speaker as a
// square wave in WebAudio whose tones are timed on the audio clock.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "platform/framebuffer.h"
#include "platform/host.h"
#include "platform/graph.h"
#include "platform/press_queue.h"
#include "platform/random.h"
#include "screen/picking.h"

// ------------------------------------------------------------------ the page
//
// The page (web/index.html) holds a 640x480 <canvas id="canvas">, scales it by
// CSS and defines Module.kalundoEnded(status), called when the run is over.

// Paints 640*480 RGBA pixels on the canvas.
EM_JS(void, JsPaint, (const uint32_t *pixels), {
    var canvas = Module.canvas;
    if (!canvas) return;
    if (!Module.kalundoContext) Module.kalundoContext = canvas.getContext("2d", {alpha: false});
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, 640 * 480 * 4);
    Module.kalundoContext.putImageData(new ImageData(bytes, 640, 480), 0, 0);
});

// The mouse pointer over the canvas: shown while the game waits for a click.
EM_JS(void, JsShowCursor, (int shown), {
    if (Module.canvas) Module.canvas.style.cursor = shown ? "default" : "none";
});

// The canvas's size on the page, in CSS pixels, for mapping presses.
EM_JS(double, JsCanvasCssWidth, (), { return Module.canvas ? Module.canvas.getBoundingClientRect().width : 640; });
EM_JS(double, JsCanvasCssHeight, (), { return Module.canvas ? Module.canvas.getBoundingClientRect().height : 480; });

// Sleeps until a press or a typed key wakes it: no timer runs meanwhile.
EM_JS(void, JsSleepUntilInput, (), {
    Asyncify.handleSleep(function(wakeUp) {
        var woken = false;  // two presses in one task wake it once
        Module.kalundoWake = function() {
            if (woken) return;
            woken = true;
            Module.kalundoWake = null;
            wakeUp();
        };
    });
});

// Wakes JsSleepUntilInput, once the input handler that calls this has returned.
EM_JS(void, JsWakeSleeper, (), {
    var wake = Module.kalundoWake;
    if (wake) Promise.resolve().then(wake);
});

// Sleeps until the browser has painted the canvas (or 100 ms at most, for a
// page in the background, which paints nothing).
EM_JS(void, JsSleepUntilPainted, (), {
    Asyncify.handleSleep(function(wakeUp) {
        var done = false;
        var finish = function() {
            if (done) return;
            done = true;
            wakeUp();
        };
        requestAnimationFrame(function() { setTimeout(finish, 0); });
        setTimeout(finish, 100);
    });
});

// The seed= parameter of the page's address, or "" (into buffer, size bytes).
EM_JS(void, JsSeedParameter, (char *buffer, int size), {
    var seed = new URLSearchParams(location.search).get("seed") || "";
    stringToUTF8(seed, buffer, size);
});

EM_JS(void, JsRunEnded, (int status), {
    if (Module.kalundoEnded) Module.kalundoEnded(status);
});

// ----------------------------------------------------------------- the screen

static uint32_t Rgba[ScreenWidth * ScreenHeight];  // what the canvas shows, as RGBA bytes
static uint32_t PaletteRgba[16];
static uint32_t PresentedVersion;
static bool Painted;
static bool Open;

static void PresentIfChanged()
{
    if (Painted && PresentedVersion == FramebufferVersion) return;
    const uint8_t *index = &Framebuffer[0][0];
    for (int i = 0; i < ScreenWidth * ScreenHeight; ++i) Rgba[i] = PaletteRgba[index[i] & 15];
    JsPaint(Rgba);
    PresentedVersion = FramebufferVersion;
    Painted = true;
}

// ------------------------------------------------------------------ the mouse

// A press for the game's queue; it wakes the game if it sleeps for one.
static void TakePress(uint16_t x, uint16_t y)
{
    PostPress(x, y);
    JsWakeSleeper();
}

// A left press on the canvas, from its CSS size to screen pixels, so it lands
// right at any page zoom, device pixel ratio and scale.
static EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent *event, void *)
{
    if (event->button != 0) return EM_FALSE;
    double width = JsCanvasCssWidth(), height = JsCanvasCssHeight();
    if (width <= 0 || height <= 0) return EM_FALSE;
    long x = static_cast<long>(event->targetX * ScreenWidth / width);
    long y = static_cast<long>(event->targetY * ScreenHeight / height);
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return EM_FALSE;
    TakePress(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    return EM_TRUE;
}

// A typed letter or Esc is a press in the middle of its key (Esc: the end key).
static EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent *event, void *)
{
    if (event->repeat || event->ctrlKey || event->altKey || event->metaKey) return EM_FALSE;
    uint8_t typed = 0;
    if (!std::strcmp(event->key, "Escape"))
        typed = 27;
    else if (event->key[0] && !event->key[1])
        typed = static_cast<uint8_t>(event->key[0]);
    uint16_t x, y;
    if (!typed || !TypedKeyPoint(typed, &x, &y)) return EM_FALSE;
    PostTypedKey(typed);
    JsWakeSleeper();
    return EM_TRUE;
}

void MouseDriverShowCursor() { JsShowCursor(1); }
void MouseDriverHideCursor() { JsShowCursor(0); }

// ---------------------------------------------------------------- the speaker
//
// One sine oscillator shaped into a square wave, into a gain that switches it
// on and off with millisecond ramps. Tone changes are scheduled on the audio
// clock, counted in samples like the desktop's speaker: a wait moves the
// game's place on that clock on by exactly its length, so a tone lasts exactly
// its waits however late the page's timers fire.

// Creates the audio graph; the sample rate, or 0 without WebAudio.
EM_JS(double, JsAudioOpen, (), {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
        var audio = new Context({latencyHint: "interactive"});
        var tone = audio.createOscillator();
        tone.type = "sine";
        var square = audio.createWaveShaper();
        // An odd length puts the sine's zero on a point of the curve, so no
        // sample of the square comes out 0.
        var curve = new Float32Array(4097);
        for (var i = 0; i < curve.length; ++i) curve[i] = i < 2048 ? -1 : 1;
        square.curve = curve;
        var gain = audio.createGain();
        gain.gain.value = 0;
        tone.connect(square);
        square.connect(gain);
        gain.connect(audio.destination);
        tone.start();
        if (audio.state !== "running") audio.resume();
        Module.kalundoAudio = {context: audio, tone: tone, gain: gain};
        return audio.sampleRate;
    } catch (e) {
        return 0;
    }
});

// The audio clock: samples the speaker has rendered so far.
EM_JS(double, JsAudioNow, (), {
    var a = Module.kalundoAudio;
    return a ? Math.round(a.context.currentTime * a.context.sampleRate) : 0;
});

// From sample `at` on, the tone has `frequency` Hz; its phase runs on.
EM_JS(void, JsAudioPitch, (double at, int frequency), {
    var a = Module.kalundoAudio;
    if (a) a.tone.frequency.setValueAtTime(frequency, at / a.context.sampleRate);
});

// From sample `at` on, the speaker sounds (on) or falls silent, over a
// millisecond so that it does not click.
EM_JS(void, JsAudioGate, (double at, int on), {
    var a = Module.kalundoAudio;
    if (!a) return;
    var t = at / a.context.sampleRate, level = 0.2;
    a.gain.gain.setValueAtTime(on ? 0 : level, t);
    a.gain.gain.linearRampToValueAtTime(on ? level : 0, t + 0.001);
});

EM_JS(void, JsAudioClose, (), {
    var a = Module.kalundoAudio;
    if (a) a.context.close();
    Module.kalundoAudio = null;
});

static bool AudioTried;
static double AudioRate;             // samples per second; 0: no sound, waits on the wall clock
static int64_t TimelineSample;       // the game's place on the audio clock
static uint32_t TimelineRemainder;   // sub-sample rest of the waits, in 1/1000 samples
static int64_t AudioGuard;           // how far ahead of the clock a change is safe to schedule
static int64_t AudioLead;            // how far ahead of the speaker a wait may end

static int64_t AudioNow() { return static_cast<int64_t>(JsAudioNow()); }

// Sleeps on the browser's timers until the audio clock reaches `sample`, or
// until the wall clock passes giveUpMs (a suspended audio context must not
// hang the game). False when it gave up and the clock had not moved at all.
static bool SleepUntilSample(int64_t sample, double giveUpMs)
{
    int64_t first = AudioNow();
    for (;;) {
        int64_t now = AudioNow();
        double wall = emscripten_get_now();
        if (now >= sample) return true;
        if (wall >= giveUpMs) return now != first;
        double ms = static_cast<double>(sample - now) * 1000.0 / AudioRate;
        if (ms > giveUpMs - wall) ms = giveUpMs - wall;
        emscripten_sleep(ms < 1 ? 1 : static_cast<unsigned>(ms));
    }
}

static bool Sounding, StopPending;

// A clock that stands still (a browser that keeps the page silent, or stops
// its sound) would stretch every wait: the game goes on silently, its waits
// on the wall clock.
static void DropAudio()
{
    JsAudioClose();
    AudioRate = 0;
    Sounding = StopPending = false;
}

// The audio context is made at the first tone, after the title screen has been
// painted: making it holds up the page for a good part of a frame.
static void OpenAudio()
{
    if (AudioTried) return;
    AudioTried = true;
    PresentIfChanged();
    JsSleepUntilPainted();
    AudioRate = JsAudioOpen();
    AudioGuard = static_cast<int64_t>(AudioRate * 0.005);  // 5 ms
    AudioLead = static_cast<int64_t>(AudioRate * 0.04);    // 40 ms
    TimelineSample = 0;
    if (AudioRate <= 0) return;
    // The first few blocks of a new context may be dropped on their way to
    // the speakers: the first tone starts once the clock has run for 50 ms.
    if (!SleepUntilSample(static_cast<int64_t>(AudioRate * 0.05), emscripten_get_now() + 500)) DropAudio();
}

// After a wait for a click or a long drawing the game's place on the clock
// falls behind the speaker, and it moves up to the clock: a tone that starts
// from silence then starts `guard` samples ahead of it, so that it is heard
// whole; a change while a tone sounds (or a silent wait) is only as late as
// the game was, and nothing is added to it.
static void CatchUpTimeline(int64_t guard)
{
    int64_t now = AudioNow();
    if (TimelineSample < now + guard) {
        TimelineSample = now + guard;
        TimelineRemainder = 0;
    }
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

static void QueueTone(uint16_t frequency)
{
    // What was drawn before the tone shows before it starts.
    PresentIfChanged();
    OpenAudio();
    if (AudioRate <= 0) return;
    CatchUpTimeline(frequency && !Sounding && !StopPending ? AudioGuard : 0);
    if (StopPending && StopAt != TimelineSample) FlushStop();
    if (frequency) {
        JsAudioPitch(static_cast<double>(TimelineSample), frequency);
        if (!Sounding && !StopPending) JsAudioGate(static_cast<double>(TimelineSample), 1);
        StopPending = false;
        Sounding = true;
    } else if (Sounding) {
        StopPending = true;
        StopAt = TimelineSample;
        Sounding = false;
    }
}

void Sound(uint16_t frequency) { QueueTone(frequency); }
void NoSound() { QueueTone(0); }

void WaitMs(uint16_t ms)
{
    PresentIfChanged();
    double wallDeadline = emscripten_get_now() + ms;
    if (AudioRate > 0) {
        CatchUpTimeline(0);
        FlushStop();
        uint64_t exact = static_cast<uint64_t>(ms) * static_cast<uint64_t>(AudioRate) + TimelineRemainder;
        TimelineSample += static_cast<int64_t>(exact / 1000);
        TimelineRemainder = static_cast<uint32_t>(exact % 1000);
        if (!SleepUntilSample(TimelineSample - AudioLead, wallDeadline + 100)) DropAudio();
        return;
    }
    for (double now = emscripten_get_now(); now < wallDeadline; now = emscripten_get_now())
        emscripten_sleep(static_cast<unsigned>(wallDeadline - now) + 1);
}

// Before the game shows a new frame and waits for the player, the speaker
// finishes what was scheduled, so the screen changes when the beep has ended.
static void LetSpeakerFinish()
{
    FlushStop();
    if (AudioRate > 0 && !SleepUntilSample(TimelineSample, emscripten_get_now() + 200)) DropAudio();
}

void HostAwaitInput()
{
    LetSpeakerFinish();
    PresentIfChanged();
    // The game asks again and again until a press comes; the page sleeps
    // until a press or a typed key wakes it, so waiting costs nothing.
    if (QueuedPresses() == 0) JsSleepUntilInput();
}

// ---------------------------------------------------------- opening and closing

bool HostOpenDisplay(const char ** /*whyNot*/)
{
    for (int i = 0; i < 16; ++i) {
        uint32_t rgb = EgaPalette[i];
        PaletteRgba[i] = 0xFF000000u | (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
    }
    emscripten_set_mousedown_callback("#canvas", nullptr, EM_FALSE, OnMouseDown);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKeyDown);
    JsShowCursor(0);  // the pointer shows only while the game waits for a click
    Painted = false;
    Open = true;
    return true;
}

void HostCloseDisplay()
{
    // Let the last tone run out; the last screen stays on the canvas.
    LetSpeakerFinish();
    PresentIfChanged();
    if (AudioRate > 0) JsAudioClose();
    AudioRate = 0;
    Open = false;
}

uint64_t HostTimeSeed()
{
    // A test hook, not a setting: the browser tests replay a harness game in
    // the page, so they fix the seed with ?seed=N (a decimal number).
    char fixed[32];
    JsSeedParameter(fixed, sizeof fixed);
    return SeedOrTimeOfDay(fixed);
}

void ExitProgram(int status)
{
    std::fflush(stdout);
    std::fflush(stderr);
    // The last screen, or the error message over it, stays on the canvas; the
    // page says the game has ended and offers another.
    if (Open) {
        PresentIfChanged();
        LetSpeakerFinish();
    }
    if (AudioRate > 0) JsAudioClose();
    AudioRate = 0;
    emscripten_html5_remove_all_event_listeners();
    JsShowCursor(1);
    JsRunEnded(status);
    emscripten_force_exit(status);
    std::abort();  // not reached
}
