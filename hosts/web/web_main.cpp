// kalundo in the browser: the game on the page's canvas, with sound. The page
// starts it when the player clicks its cover; the data files are packed into
// the build and read from the current directory, as on the desktop. Here are
// main, the display's opening and closing, the seed and the end of the run.
#include <emscripten.h>
#include <cstdio>
#include <cstdlib>
#include "game/driver.h"
#include "game/game_state.h"
#include "hosts/web/web_host.h"
#include "platform/host.h"
#include "platform/random.h"

// The JavaScript halves, in web_host.js.
extern "C" {
void JsSeedParameter(char *buffer, int size);
void JsRunEnded(int status, int score);
}

static bool Open;

int main()
{
    KalundoMain();
}

bool HostOpenDisplay(const char ** /*whyNot*/)
{
    OpenCanvas();
    SetUpSpeaker();
    ListenToPage();
    ShowPointer(false);  // the pointer shows only while the game waits for a click
    Open = true;
    return true;
}

void HostCloseDisplay()
{
    // Let the last tone run out; the last screen stays on the canvas.
    LetSpeakerFinish();
    PresentIfChanged();
    CloseSpeaker();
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
    CloseSpeaker();
    StopListening();
    ShowPointer(true);
    TellRunEnd(status);
    JsRunEnded(status, Game.Score);
    emscripten_force_exit(status);
    std::abort();  // not reached
}
