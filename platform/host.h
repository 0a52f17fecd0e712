// Every hook a host must define. A host stands in for the old machine's
// display, mouse, speaker and clock: the SDL window (hosts/sdl), the web page
// (hosts/web), the headless harness (hosts/headless) and the null host of the
// fuzzers (hosts/null). Exactly one host is linked into a program. The first
// four hooks are called by the device; the others are the device's own
// speaker, clock, cursor and end of the run, which the game (and the device's
// error stops) call and the host carries out. What the device gives hosts in return is in
// platform/framebuffer.h (the screen), platform/press_queue.h (presses) and
// platform/random.h (SeedOrTimeOfDay); typed keys go in by PostTypedKey
// (screen/picking.h).
//
//   hook                      declared in            called by, when
//   HostOpenDisplay           here                   InitGraph, once at start-up
//   HostCloseDisplay          here                   CloseGraph, once at shutdown
//   HostTimeSeed              here                   Randomize, once per run
//   HostAwaitInput            here                   MouseDriverReadPress, at every press query
//   MouseDriverShowCursor     platform/mouse.h       PickLetter, before it polls and after each press
//   MouseDriverHideCursor     platform/mouse.h       PickLetter, after a pick
//   WaitMs                    platform/timer.h       the game's pauses and tunes
//   Sound, NoSound            platform/timer.h       the game's beeps and tunes
//   ExitProgram               platform/system.h      the end of the run, error stops, no display
#pragma once
#include <cstdint>
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/timer.h"

// Opens the display (window, canvas or nothing) at InitGraph. On failure
// returns false and sets *whyNot to a one-line reason for stderr.
bool HostOpenDisplay(const char **whyNot);
// Closes the display at CloseGraph, after the last tone has been let out.
void HostCloseDisplay();
// The number Randomize seeds the generator with: the time of day, or the
// harness's --seed (hosts whose tests replay a harness game use
// SeedOrTimeOfDay for their test hook).
uint64_t HostTimeSeed();
// Called by MouseDriverReadPress each time the game asks for presses, before
// it takes them from the press queue. The host shows the screen if it
// changed, takes in the input that has arrived (posting presses with
// PostPress, typed keys with PostTypedKey) and, when QueuedPresses() is still
// 0, may sleep until input comes: the game asks again at once, so a host that
// returns without a press must not return at once for ever.
void HostAwaitInput();
