// The browser host's input: presses on the canvas and typed keys, handed in
// by the page's listeners (web_host.js's JsListen), and the wait for them,
// which gives the browser back its thread until one comes.
#include <emscripten.h>
#include "hosts/web/web_host.h"
#include "platform/graph.h"
#include "platform/host.h"
#include "platform/press_queue.h"
#include "screen/picking.h"

// The JavaScript halves, in web_host.js.
extern "C" {
void JsListen();
void JsUnlisten();
void JsShowCursor(int shown);
void JsSleepUntilInput();
void JsWakeSleeper();
}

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

void ListenToPage() { JsListen(); }
void StopListening() { JsUnlisten(); }
void ShowPointer(bool shown) { JsShowCursor(shown ? 1 : 0); }

void MouseDriverShowCursor() { ShowPointer(true); }
void MouseDriverHideCursor() { ShowPointer(false); }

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
