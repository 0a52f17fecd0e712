// The speaker's sample clock: the game's waits counted in audio samples.
#include "hosts/common/sample_clock.h"

void SetSampleClock(SampleClock *clock, int64_t sample)
{
    clock->Sample = sample;
    clock->Remainder = 0;
}

void AdvanceSampleClock(SampleClock *clock, uint16_t ms, uint32_t rate)
{
    // At 44100 samples per second, 1 ms gives 44 samples and remainder 100; ten such waits add
    // exactly 441.
    uint64_t exact = static_cast<uint64_t>(ms) * rate + clock->Remainder;
    clock->Sample += static_cast<int64_t>(exact / 1000);
    clock->Remainder = static_cast<uint32_t>(exact % 1000);
}

void CatchUpSampleClock(SampleClock *clock, int64_t now, int64_t guard)
{
    // A move also clears the remainder; a place exactly at now + guard keeps it.
    if (clock->Sample < now + guard) SetSampleClock(clock, now + guard);
}
