// The speaker and the clock: tones switched on and off, and the game's
// millisecond wait.
#pragma once
#include <cstdint>

// Waits about ms milliseconds of real time (virtual time in the harness).
// The window stays responsive meanwhile.
void WaitMs(uint16_t ms);
// Starts a square-wave tone of `frequency` hertz, or changes the pitch of the
// tone already sounding without a gap; returns at once.
void Sound(uint16_t frequency);
// Silences the speaker; returns at once.
void NoSound();
