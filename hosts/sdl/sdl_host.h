// What the SDL host's parts share: the window (sdl_video.cpp), the event
// queue and the mouse (sdl_input.cpp), the speaker (sdl_sound.cpp) and its
// device (sdl_sound_device.cpp), and the program with its start and end
// (sdl_main.cpp). Only these files include it.
#pragma once
#include <SDL.h>
#include <cstdint>

// ---------------------------------------------------------------- the window

// Creates the window at the largest integer scale that fits the desktop, when
// the game opens its display; false with *whyNot set to a one-line reason when
// there is no display (or only an invisible driver nobody asked for).
bool OpenWindow(const char **whyNot);
// Destroys the window, its renderer and its texture; SDL's video stays up.
void CloseWindow();
// True between OpenWindow and CloseWindow.
bool WindowIsOpen();
// Shows the screen in the window if a pixel changed since it was last shown,
// or if the window asked for a fresh frame (a resize, an expose).
void PresentIfChanged();
// The window was resized, exposed or otherwise touched: the next
// PresentIfChanged draws the whole frame again.
void AskFreshFrame();
// F11: full screen on the desktop, or back to the window.
void ToggleFullScreen();
// The screen pixel (0..639 x 0..479) under window point (wx, wy) in window
// coordinates; false on the black bars around the screen.
bool ScreenPixelAt(int wx, int wy, uint16_t *x, uint16_t *y);

// ------------------------------------------------------- the events and mouse

// Handles whatever input has arrived, waiting up to timeoutMs for the first
// event when there is none (0: only what is there; -1: no limit); then shows
// the screen if it changed.
void PumpEvents(int timeoutMs);
// Once SDL is up, before any other thread starts: the quit signals (SIGTERM,
// SIGINT, SIGHUP) are taken by a thread of their own and become SDL's quit event.
void StartSignalThread();
// After an error stop: shows the screen until the player closes the window,
// presses a key or clicks.
void AwaitDismissal();

// ----------------------------------------------------------------- the speaker

// Opens the sound device when the display opens; without one the game plays
// silently and waits on the wall clock.
void OpenSpeaker();
// Closes the sound device, or leaves a stuck one to the operating system.
void CloseSpeaker();
// Before the game waits for a click: lets the speaker render what was
// queued (at most 200 ms); then, once SpeakerPlayOutMs is 0, lets it rest
// until the next tone or wait (a real output is closed meanwhile).
void LetSpeakerFinish();
void LetSpeakerRest();
// The milliseconds the sound device still needs to play out what it holds
// before LetSpeakerRest may close it; 0 when it may rest now.
int SpeakerPlayOutMs();
// At shutdown: lets the last tone change reach the device (at most 200 ms).
void LetLastToneOut();

// ------------------------------------------------------------ the sound device

// Opens a sound device for the speaker's callback `render`: `rate` samples
// per second, mono, 16-bit, about `chunk` samples a callback; left paused.
// Where SDL_AUDIODRIVER names no driver, or pulseaudio or pipewire, and the
// session's sound server is PipeWire, the device is a PipeWire stream of
// our own; otherwise SDL's, its audio started first, picking its driver
// anew after a try that found no device. False without a device: stderr is
// told once that the game plays on silently.
bool OpenSoundDevice(SDL_AudioCallback render, int rate, int chunk);
// Once the first tone is queued, and when a paused device is to play again:
// the device takes samples from its next buffer on.
void StartSoundDevice();
// While the game waits for a click, on a device that pauses when idle: it
// takes no samples until StartSoundDevice.
void PauseSoundDevice();
// True when a try at opening the device may be made now: none was made in
// the last 250 ms, and no close is still going on (a close that took too
// long goes on on its own thread until the server lets go).
bool SoundDeviceTryDue();
// How the open device rests while the game waits for a click: a PipeWire
// stream pauses (PauseSoundDevice), SDL's real output is closed, and SDL's
// disk and dummy drivers, which stand in for one in the tests, are kept
// with their callback resting.
bool SoundDevicePausesWhenIdle();
bool SoundDeviceClosesWhenIdle();
// True for a real output (either of the two above): resting it drops what
// it still holds, so it plays that out first.
bool SoundDeviceIsRealOutput();
// True (and stderr told once) when the open device is gone, as when its
// sound server died.
bool SoundDeviceLost();
// Closes the device. SDL's is closed on a thread of its own: SDL waits for
// the audio thread, which a stuck device may hold for ever. False when it
// has not let go within 100 ms (the close goes on, and no new device is
// opened until it ends), or has `stalled` (stopped taking samples) at the
// end: it is then left for the operating system to take down with the
// process.
bool CloseSoundDevice(bool stalled);
// True once a stuck device has been left to the operating system, or its
// close still goes on: SDL's audio must not be shut down, nor the streams
// flushed by an ordinary exit.
bool SoundDeviceAbandoned();

// ------------------------------------------------- PipeWire, spoken natively

// Opens an inactive playback stream (`rate` samples per second, mono,
// 16-bit, `chunk` samples a buffer) on the session's PipeWire server, once
// it is linked to a sink, with `render` filling its buffers on PipeWire's
// real-time thread. False when libpipewire is not installed, no server
// answers within a second, or the server has no audio sink (it is there for
// video alone).
bool OpenPipeWireStream(SDL_AudioCallback render, int rate, int chunk);
// The stream takes samples (true) or none, doing nothing (false).
void SetPipeWireStreamActive(bool active);
// True once the server went away or the stream failed.
bool PipeWireStreamLost();
// Destroys the stream and the connection; nothing waits for the server.
void ClosePipeWireStream();

// ---------------------------------------------------------------- the program

// Closes the speaker, then the window, then SDL's audio: when the display
// closes, when it fails to open, and at the end of the run.
void CloseEverything();
