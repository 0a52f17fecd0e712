// The speaker's sample clock that every host with sound shares: the game's
// place on the audio device's clock, moved on by its waits exactly in
// samples, so that a tone lasts exactly its waits whatever the device's rate.
#pragma once
#include <cstdint>

struct SampleClock {
    int64_t Sample;      // the game's place on the audio clock, in samples
    uint32_t Remainder;  // what the waits left over below a sample, in 1/1000 samples
};

// Puts the game's place at `sample` exactly: when the speaker is joined, and
// when the host gives up waiting for a device that stands still.
void SetSampleClock(SampleClock *clock, int64_t sample);
// Moves the game's place on by a wait of `ms` milliseconds at `rate` samples
// per second, keeping the rest below a sample for the next wait; called by
// WaitMs before it sleeps until the speaker gets there.
void AdvanceSampleClock(SampleClock *clock, uint16_t ms, uint32_t rate);
// After the game fell behind the speaker (it waited for a click, or drew),
// moves its place up to `now + guard` samples, where `now` is the speaker's
// position; a place already ahead of that is kept. Called before a tone is
// queued and before a silent wait, so that nothing is queued in the past.
void CatchUpSampleClock(SampleClock *clock, int64_t now, int64_t guard);
