// The SDL host's input: left-button presses and typed keys from SDL's event
// queue posted into the device's press queue, the window's own events (close,
// resize, expose, F11), the quit signals, the mouse cursor, and the wait
// for a click.
#include <pthread.h>
#include <csignal>
#include "hosts/common/quit_signals.h"
#include "hosts/sdl/sdl_host.h"
#include "platform/host.h"
#include "platform/press_queue.h"
#include "screen/picking.h"

// A press at window point (wx, wy), mapped to the 640x480 screen; presses on
// the bars around the screen are not presses on it.
static void TakePress(int wx, int wy)
{
    uint16_t x, y;
    if (ScreenPixelAt(wx, wy, &x, &y)) PostPress(x, y);
}

// A typed letter or Esc, posted as a press on its key. Held-down keys'
// repeats and shortcuts with Ctrl, Alt or the system key are not typing.
static void TakeKey(const SDL_KeyboardEvent &key)
{
    if (key.repeat || (key.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) return;
    SDL_Keycode typed = key.keysym.sym;
    if (typed > 0 && typed < 128) PostTypedKey(static_cast<uint8_t>(typed));
}

// Only a window whose pixels were lost (exposed) or whose size changed
// needs the whole frame again; the pointer entering or leaving it, the
// focus coming or going and its moves leave the frame on it as it was.
static bool WantsFrame(const SDL_WindowEvent &window)
{
    return window.event == SDL_WINDOWEVENT_EXPOSED || window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
}

static void HandleEvent(const SDL_Event &event)
{
    switch (event.type) {
    case SDL_QUIT:
        ExitProgram(0);
    case SDL_WINDOWEVENT:
        if (WantsFrame(event.window)) AskFreshFrame();
        break;
    case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
            ToggleFullScreen();
        else
            TakeKey(event.key);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
            TakePress(event.button.x, event.button.y);
        break;
    default:
        break;
    }
}

void PumpEvents(int timeoutMs)
{
    if (!WindowIsOpen()) return;
    PresentIfChanged();
    SDL_Event event;
    if (timeoutMs == 0 ? SDL_PollEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs)) {
        HandleEvent(event);
        while (SDL_PollEvent(&event)) HandleEvent(event);
    }
    PresentIfChanged();
}

// The signal thread: each quit signal (SIGTERM, SIGINT, SIGHUP) becomes
// SDL's quit event, which wakes the event wait at once however long it was going to sleep, and ends
// the run as closing the window does.
static void *TakeQuitSignals(void *)
{
    sigset_t signals;
    QuitSignals(&signals);
    for (;;) {
        int taken;
        if (sigwait(&signals, &taken) != 0) continue;
        SDL_Event quit;
        SDL_zero(quit);
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    return nullptr;
}

void StartSignalThread()
{
    // SDL's own handler only notes a signal, for the next time the event
    // queue is looked at; one that comes just as the wait for a click begins
    // would wait for the next event. So the signals are blocked in this
    // thread and in every thread started from it later (the audio thread
    // among them) and taken by a thread of their own. Without that thread
    // they go back to SDL's handler.
    sigset_t previous;
    BlockQuitSignals(&previous);
    pthread_t thread;
    if (pthread_create(&thread, nullptr, TakeQuitSignals, nullptr) != 0) {
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return;
    }
    pthread_detach(thread);
}

void AwaitDismissal()
{
    AskFreshFrame();
    PresentIfChanged();
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        if (event.type == SDL_QUIT || event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN) break;
        if (event.type == SDL_WINDOWEVENT && WantsFrame(event.window)) {
            AskFreshFrame();
            PresentIfChanged();
        }
    }
}

void MouseDriverShowCursor()
{
    SDL_ShowCursor(SDL_ENABLE);
}

void MouseDriverHideCursor()
{
    SDL_ShowCursor(SDL_DISABLE);
}

void HostAwaitInput()
{
    LetSpeakerFinish();
    // The game asks again and again until a press comes; between asks we sleep
    // on the event queue with no time limit, and the speaker rests, so waiting
    // for a click costs no processor time, the sound server's either.
    // Whatever must end the wait arrives
    // as an event: a press or a key, a mouse move, an expose or a resize, the
    // window closed, a quit signal (from the signal thread). A stuck
    // sound device needs no watching meanwhile: the next wait finds it.
    PumpEvents(0);
    // A real sound device plays out what it holds before it is closed for
    // the rest; a press meanwhile finds it open.
    int playOut = SpeakerPlayOutMs();
    if (QueuedPresses() == 0 && playOut > 0) PumpEvents(playOut);
    if (QueuedPresses() != 0 || SpeakerPlayOutMs() > 0) return;
    LetSpeakerRest();
    PumpEvents(-1);
}
