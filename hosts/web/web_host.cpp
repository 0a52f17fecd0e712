// The browser host (built with emscripten): the framebuffer painted on the
// page's <canvas>, left-button presses and typed keys from the page, waits
// that give the browser back its thread (ASYNCIFY), and the speaker as a
// square wave in WebAudio whose tones are timed on the audio clock.
#include <emscripten.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "game/game_state.h"
#include "platform/framebuffer.h"
#include "platform/host.h"
#include "platform/graph.h"
#include "platform/press_queue.h"
#include "platform/random.h"
#include "screen/picking.h"

// ------------------------------------------------------------------ the page
//
// The page (web/index.html) holds a 640x480 <canvas id="canvas">, scales it by
// CSS, and hands the game's Module these: kalundoEnded(status, score), called
// when the run is over; kalundoTell(pieces), which writes one message for a
// screen reader (pieces of text, each {text, spanish}); kalundoSoundWanted(),
// the player's choice of sound; kalundoSoundState(state), told "on", "paused"
// (the browser stopped a sound the player wants) or "none" (no WebAudio); and
// kalundoContext, the canvas's opaque 2D context if the page has made it
// already (otherwise the first frame makes it). The
// host gives the page Module.kalundoSoundChanged(), called when the player
// turns the sound on or off.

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

// Listens to the page: a press on the canvas counts when the button, finger
// or pen goes down (a pointer event; the mouse events a browser makes up
// after a touch are no pointer events, so a tap is one press), mapped from
// the canvas's size on the page to screen pixels; a typed letter (by its key,
// or by its place on the keyboard, KeyA..KeyZ, when the layout types no Latin
// letter) or Esc. Every press or key also brings back a sound the browser
// paused, since only a press lets a page start its sound.
EM_JS(void, JsListen, (), {
    var canvas = Module.canvas;
    var onPointer = function(e) {
        if (e.button !== 0) return;
        e.preventDefault();
        Module.kalundoWakeSound();
        var box = canvas.getBoundingClientRect();
        if (box.width <= 0 || box.height <= 0) return;
        var x = Math.floor((e.clientX - box.left) * 640 / box.width);
        var y = Math.floor((e.clientY - box.top) * 480 / box.height);
        if (x >= 0 && y >= 0 && x < 640 && y < 480) _KalundoPress(x, y);
    };
    var onKey = function(e) {
        Module.kalundoWakeSound();
        if (e.repeat || e.ctrlKey || e.altKey || e.metaKey) return;
        var typed = 0;
        if (e.key === "Escape") typed = 27;
        else if (/^[A-Za-z]$/.test(e.key)) typed = e.key.charCodeAt(0);
        else if (/^Key[A-Z]$/.test(e.code)) typed = e.code.charCodeAt(3);
        if (typed && _KalundoType(typed)) e.preventDefault();
    };
    var onMenu = function(e) { e.preventDefault(); };
    if (canvas) {
        canvas.addEventListener("pointerdown", onPointer);
        canvas.addEventListener("contextmenu", onMenu);
    }
    window.addEventListener("keydown", onKey);
    Module.kalundoUnlisten = function() {
        if (canvas) {
            canvas.removeEventListener("pointerdown", onPointer);
            canvas.removeEventListener("contextmenu", onMenu);
        }
        window.removeEventListener("keydown", onKey);
    };
});

EM_JS(void, JsUnlisten, (), {
    if (Module.kalundoUnlisten) Module.kalundoUnlisten();
    Module.kalundoUnlisten = null;
});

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

EM_JS(void, JsRunEnded, (int status, int score), {
    if (Module.kalundoEnded) Module.kalundoEnded(status, score);
});

// One message for a screen reader: `text` in English, with the Spanish words
// between the bytes 1 and 2.
EM_JS(void, JsTell, (const char *text), {
    if (!Module.kalundoTell) return;
    var pieces = [], begin = String.fromCharCode(1), end = String.fromCharCode(2);
    UTF8ToString(text).trim().split(begin).forEach(function(part, n) {
        var halves = n > 0 ? part.split(end) : ["", part];
        if (halves[0]) pieces.push({text: halves[0], spanish: true});
        if (halves[1]) pieces.push({text: halves[1], spanish: false});
    });
    Module.kalundoTell(pieces);
});

// ----------------------------------------------------------------- the screen

// What the canvas shows, as RGBA bytes, and the framebuffer's colour indices
// it holds, eight pixels a word. Both start as zeros, as the program's memory
// does: colour 0 everywhere, black, which the opaque canvas shows for the
// zero bytes too. So the first frame converts only what the game has drawn.
static uint32_t Rgba[ScreenWidth * ScreenHeight];
static uint64_t Shown[ScreenWidth * ScreenHeight / 8];
static uint32_t PaletteRgba[16];
// Two pixels in one: PairRgba[a | b << 4] is colour a's RGBA bytes, then b's.
static uint64_t PairRgba[256];
static uint32_t PresentedVersion;
static bool Painted;
static bool Open;

static void PresentIfChanged()
{
    if (Painted && PresentedVersion == FramebufferVersion) return;
    // Only the pixels that changed since the last frame are converted, eight
    // at a time: a board's redraw touches a few rows, and the first frame,
    // the title on black, is mostly colour 0. (That frame comes before the
    // browser has optimised this loop, so every step it skips counts.)
    const uint8_t *index = &Framebuffer[0][0];
    for (int i = 0; i < ScreenWidth * ScreenHeight; i += 8) {
        uint64_t eight;
        std::memcpy(&eight, index + i, sizeof eight);
        if (eight == Shown[i / 8]) continue;
        Shown[i / 8] = eight;
        uint64_t pixels[4];
        for (int pair = 0; pair < 4; ++pair) {
            uint32_t two = static_cast<uint32_t>(eight >> (16 * pair));
            pixels[pair] = PairRgba[(two & 0x0Fu) | (two >> 4 & 0xF0u)];
        }
        std::memcpy(&Rgba[i], pixels, sizeof pixels);
    }
    JsPaint(Rgba);
    PresentedVersion = FramebufferVersion;
    Painted = true;
}

// ------------------------------------------------------------------ the mouse

// A press on the canvas at screen pixel (x, y), from the page's listener; it
// wakes the game if it sleeps for one.
extern "C" EMSCRIPTEN_KEEPALIVE void KalundoPress(int x, int y)
{
    if (x < 0 || y < 0 || x >= ScreenWidth || y >= ScreenHeight) return;
    PostPress(static_cast<uint16_t>(x), static_cast<uint16_t>(y));
    JsWakeSleeper();
}

// A typed character from the page's listener: a letter or 27 (Esc) is a press
// in the middle of its key; 1 when it was one, so the page lets it go no
// further.
extern "C" EMSCRIPTEN_KEEPALIVE int KalundoType(int typed)
{
    if (typed <= 0 || typed > 255 || !PostTypedKey(static_cast<uint8_t>(typed))) return 0;
    JsWakeSleeper();
    return 1;
}

void MouseDriverShowCursor() { JsShowCursor(1); }
void MouseDriverHideCursor() { JsShowCursor(0); }

// ------------------------------------------------------------------- the news
//
// What a screen reader is told, from the game's own record (Game): a new
// game with its word so far, each pick, each game's end and the run's end.
// The game asks for a press at the start of every pick (HostAwaitInput); a
// game has ended when its tune starts (the first tone after the word is
// complete, the sixth miss or the end key), by which time the score is made.

static bool NewsInGame;         // a game has been told and has not ended yet
static uint8_t NewsTriedTold;   // letters of Game.Tried already told
static bool NewsPressHanded;    // the game took a press at the last query
static uint16_t NewsPressX, NewsPressY;

struct Speech {
    char Text[1024];
    size_t Length;
};

static void Say(Speech &speech, const char *text)
{
    size_t n = std::strlen(text);
    if (speech.Length + n >= sizeof speech.Text) n = sizeof speech.Text - 1 - speech.Length;
    std::memcpy(speech.Text + speech.Length, text, n);
    speech.Length += n;
    speech.Text[speech.Length] = 0;
}

static void SayChar(Speech &speech, uint8_t c)
{
    char text[2] = {static_cast<char>(c), 0};
    Say(speech, text);
}

static void SayNumber(Speech &speech, int number)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", number);
    Say(speech, text);
}

// The word so far, letter by letter: "blank" for a hidden letter.
static void SayWordSoFar(Speech &speech)
{
    Say(speech, "The word: ");
    for (int i = 1; i <= Game.Masked.Length; ++i) {
        if (i > 1) Say(speech, ", ");
        uint8_t shown = Game.Masked.At(i);
        bool hidden = shown == '-' && i <= Game.Secret.Length && Game.Secret.At(i) != '-';
        if (hidden) Say(speech, "blank");
        else if (shown == '-') Say(speech, "dash");
        else SayChar(speech, shown);
    }
    Say(speech, ". ");
}

static void SayTriedAndMisses(Speech &speech)
{
    Say(speech, "Letters tried: ");
    if (Game.Tried.Length == 0) Say(speech, "none");
    for (int i = 1; i <= Game.Tried.Length; ++i) {
        if (i > 1) Say(speech, ", ");
        SayChar(speech, Game.Tried.At(i));
    }
    Say(speech, ". Misses: ");
    SayNumber(speech, Game.Misses);
    Say(speech, " of 6.");
}

static void TellNewGame()
{
    Speech speech{};
    int letters = 0;
    for (int i = 1; i <= Game.Secret.Length; ++i) letters += Game.Secret.At(i) != '-';
    Say(speech, "New game: a word of ");
    SayNumber(speech, letters);
    Say(speech, letters == 1 ? " letter. " : " letters. ");
    SayWordSoFar(speech);
    JsTell(speech.Text);
}

// The latest letter of Game.Tried: in the word or not.
static void TellPick()
{
    Speech speech{};
    uint8_t letter = Game.Tried.At(Game.Tried.Length);
    SayChar(speech, letter);
    Say(speech, Game.Uncovered > 0 ? " is in the word. " : " is not in the word. ");
    SayWordSoFar(speech);
    SayTriedAndMisses(speech);
    JsTell(speech.Text);
}

static void TellTriedAgain(uint8_t letter)
{
    Speech speech{};
    SayChar(speech, letter);
    Say(speech, " was already tried. ");
    SayWordSoFar(speech);
    SayTriedAndMisses(speech);
    JsTell(speech.Text);
}

static void TellGameEnd()
{
    Speech speech{};
    Say(speech, StrEqual(Game.Masked, Game.Secret) ? "You won! " : "You lost. ");
    Say(speech, "The word was \x01");
    for (int i = 1; i <= Game.Secret.Length; ++i) SayChar(speech, Game.Secret.At(i));
    Say(speech, "\x02. Score: ");
    SayNumber(speech, Game.Score);
    Say(speech, ".");
    JsTell(speech.Text);
}

// Called each time the game asks for a press: a new game, a pick since the
// last question, or a press on a letter already tried.
static void NewsAtQuestion()
{
    if (!NewsInGame) {
        NewsInGame = true;
        NewsTriedTold = Game.Tried.Length;
        NewsPressHanded = false;
        TellNewGame();
        return;
    }
    if (Game.Tried.Length > NewsTriedTold) {
        NewsTriedTold = Game.Tried.Length;
        TellPick();
    } else if (NewsPressHanded) {
        uint8_t key = KeyAt(NewsPressX, NewsPressY, 0);
        if (key >= 'A' && key <= 'Z' && StrContains(Game.Tried, key)) TellTriedAgain(key);
    }
    NewsPressHanded = false;
}

// Called after HostAwaitInput, before the game takes the queued presses.
static void NewsPressTaken()
{
    NewsPressHanded = QueuedPresses() > 0;
    LatestPress(&NewsPressX, &NewsPressY);
}

// Called at every tone: the first tone after the game is decided is its tune.
static void NewsAtTone()
{
    if (!NewsInGame) return;
    bool won = StrEqual(Game.Masked, Game.Secret);
    if (!won && Game.Misses < 6 && Game.LastKey != EndKey) return;
    if (Game.Tried.Length > NewsTriedTold) {
        NewsTriedTold = Game.Tried.Length;
        TellPick();
    }
    TellGameEnd();
    NewsInGame = false;
}

// At the end of the run (status 0), or at an error stop.
static void TellRunEnd(int status)
{
    Speech speech{};
    if (status == 0) {
        Say(speech, "The run is over. Final score: ");
        SayNumber(speech, Game.Score);
    } else {
        Say(speech, "The game has stopped with an error, exit status ");
        SayNumber(speech, status);
    }
    Say(speech, ".");
    JsTell(speech.Text);
}

// ---------------------------------------------------------------- the speaker
//
// One sine oscillator shaped into a square wave, into a gain that switches it
// on and off with millisecond ramps. Tone changes are scheduled on the audio
// clock, counted in samples like the desktop's speaker: a wait moves the
// game's place on that clock on by exactly its length, so a tone lasts exactly
// its waits however late the page's timers fire. Whenever the sound is off
// (the player's choice), not started or paused by the browser, or its clock
// stands still, the waits go on the wall clock; the sound comes back at the
// next tone once it runs again.

// Sets up the page's side of the sound: Module.kalundoMakeAudio() makes the
// audio graph (at the first tone, or when the player turns the sound on);
// Module.kalundoWakeSound() asks a paused sound to run (at every press or
// key); Module.kalundoSoundChanged() follows the player's choice;
// Module.kalundoShowSound() tells the page the state.
EM_JS(void, JsAudioSetUp, (), {
    var wanted = function() { return !Module.kalundoSoundWanted || Module.kalundoSoundWanted(); };
    Module.kalundoAudioPaused = false;
    Module.kalundoShowSound = function() {
        if (!Module.kalundoSoundState) return;
        var a = Module.kalundoAudio;
        var state = "on";
        if (Module.kalundoAudioMissing) state = "none";
        else if (Module.kalundoAudioPaused && !(a && a.context.state === "running")) state = "paused";
        Module.kalundoSoundState(state);
    };
    Module.kalundoMakeAudio = function() {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) {
            Module.kalundoAudioMissing = true;
            return;
        }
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
            audio.onstatechange = Module.kalundoShowSound;
            Module.kalundoAudio = {context: audio, tone: tone, gain: gain};
            if (audio.state !== "running") audio.resume().catch(function() {});
        } catch (e) {
            Module.kalundoAudioMissing = true;
        }
    };
    Module.kalundoWakeSound = function() {
        var a = Module.kalundoAudio;
        if (a && wanted() && a.context.state !== "running" && a.context.state !== "closed") {
            Module.kalundoWokenAt = performance.now();
            a.context.resume().catch(function() {});
        }
    };
    Module.kalundoSoundChanged = function() {
        var a = Module.kalundoAudio;
        if (wanted()) {
            if (a) Module.kalundoWakeSound();
            else if (Module.kalundoAudioWanted) Module.kalundoMakeAudio();
        } else if (a) {
            a.gain.gain.cancelScheduledValues(0);
            a.gain.gain.value = 0;
            a.context.suspend().catch(function() {});
        }
        Module.kalundoShowSound();
    };
});

// Makes the audio graph if the player wants sound (at the first tone); 1
// when there is one.
EM_JS(int, JsAudioOpen, (), {
    Module.kalundoAudioWanted = true;
    if (!Module.kalundoSoundWanted || Module.kalundoSoundWanted()) Module.kalundoMakeAudio();
    Module.kalundoShowSound();
    return Module.kalundoAudio ? 1 : 0;
});

// The sample rate when the speaker can be heard now: the player wants sound
// and the audio context runs, its clock past `warmUp` seconds; otherwise 0.
EM_JS(double, JsAudioRunning, (double warmUp), {
    var a = Module.kalundoAudio;
    if (!a || a.context.state !== "running") return 0;
    if (Module.kalundoSoundWanted && !Module.kalundoSoundWanted()) return 0;
    return a.context.currentTime >= warmUp ? a.context.sampleRate : 0;
});

// True for a moment after a press or key asked a paused sound to run, until it
// runs: the press's own beep waits for it.
EM_JS(int, JsAudioStarting, (), {
    var a = Module.kalundoAudio;
    if (!a || !Module.kalundoWokenAt || performance.now() - Module.kalundoWokenAt > 300) return 0;
    return a.context.state === "running" && a.context.currentTime >= 0.05 ? 0 : 1;
});

// The speaker stopped being heard: silent at once, and when the player wants
// sound (the browser would not run it, paused it, or its clock stood still)
// the page says so.
EM_JS(void, JsAudioStopped, (), {
    var a = Module.kalundoAudio;
    if (a) {
        a.gain.gain.cancelScheduledValues(0);
        a.gain.gain.value = 0;
    }
    Module.kalundoAudioPaused = true;
    Module.kalundoShowSound();
});

// The speaker is heard again.
EM_JS(void, JsAudioResumed, (), {
    Module.kalundoAudioPaused = false;
    Module.kalundoShowSound();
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
    if (a) a.context.close().catch(function() {});
    Module.kalundoAudio = null;
    Module.kalundoAudioWanted = false;
});

static bool AudioTried;
static bool AudioLive;               // the waits follow the audio clock
static double AudioRate;             // samples per second while AudioLive
static int64_t TimelineSample;       // the game's place on the audio clock
static uint32_t TimelineRemainder;   // sub-sample rest of the waits, in 1/1000 samples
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
    for (double now = emscripten_get_now(); now < deadlineMs; now = emscripten_get_now())
        emscripten_sleep(static_cast<unsigned>(deadlineMs - now) + 1);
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
    TimelineSample = AudioNow();
    TimelineRemainder = 0;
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
    if (AudioLive) {
        CatchUpTimeline(0);
        FlushStop();
        uint64_t exact = static_cast<uint64_t>(ms) * static_cast<uint64_t>(AudioRate) + TimelineRemainder;
        TimelineSample += static_cast<int64_t>(exact / 1000);
        TimelineRemainder = static_cast<uint32_t>(exact % 1000);
        if (SleepUntilSample(TimelineSample - AudioLead, wallDeadline + 100)) return;
        DropAudio();
    }
    SleepUntilWall(wallDeadline);
}

// Before the game shows a new frame and waits for the player, the speaker
// finishes what was scheduled, so the screen changes when the beep has ended.
static void LetSpeakerFinish()
{
    FlushStop();
    if (AudioLive && !SleepUntilSample(TimelineSample, emscripten_get_now() + 200)) DropAudio();
}

void HostAwaitInput()
{
    LetSpeakerFinish();
    PresentIfChanged();
    NewsAtQuestion();
    // The game asks again and again until a press comes; the page sleeps
    // until a press or a typed key wakes it, so waiting costs nothing.
    if (QueuedPresses() == 0) JsSleepUntilInput();
    NewsPressTaken();
}

// ---------------------------------------------------------- opening and closing

bool HostOpenDisplay(const char ** /*whyNot*/)
{
    for (int i = 0; i < 16; ++i) {
        uint32_t rgb = EgaPalette[i];
        PaletteRgba[i] = 0xFF000000u | (rgb & 0xFFu) << 16 | (rgb & 0xFF00u) | (rgb >> 16 & 0xFFu);
    }
    for (int pair = 0; pair < 256; ++pair)
        PairRgba[pair] = PaletteRgba[pair & 15] | static_cast<uint64_t>(PaletteRgba[pair >> 4]) << 32;
    JsAudioSetUp();
    JsListen();
    JsShowCursor(0);  // the pointer shows only while the game waits for a click
    Painted = false;
    Open = true;
    return true;
}

static void CloseAudio()
{
    JsAudioClose();
    AudioLive = false;
}

void HostCloseDisplay()
{
    // Let the last tone run out; the last screen stays on the canvas.
    LetSpeakerFinish();
    PresentIfChanged();
    CloseAudio();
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
    CloseAudio();
    JsUnlisten();
    JsShowCursor(1);
    TellRunEnd(status);
    JsRunEnded(status, Game.Score);
    emscripten_force_exit(status);
    std::abort();  // not reached
}
