// The speaker's sample clock the hosts share: waits counted exactly in
// samples at any rate, and the catch-up after the game fell behind.
#include "hosts/common/sample_clock.h"
#include <gtest/gtest.h>

// Waits in a row at a rate: the place reached, and what is left below a
// sample, counted by hand (ms * rate / 1000, the rest carried on).
TEST(SampleClock, WaitsAddUpExactly)
{
    struct Case {
        uint32_t Rate;
        uint16_t Ms;
        int Waits;
        int64_t Sample;
        uint32_t Remainder;
    };
    const Case cases[] = {
        {48000, 300, 1, 14400, 0},     {44100, 1, 3, 132, 300},  // 44.1 samples a millisecond: 132.3
        {44100, 1, 10, 441, 0},                                  // the tenths come back whole
        {22050, 7, 3, 463, 50},                                  // 3 * 154.35 = 463.05
        {48000, 65535, 1, 3145680, 0},
    };
    for (const Case &c : cases) {
        SampleClock clock;
        SetSampleClock(&clock, 1000);
        for (int i = 0; i < c.Waits; ++i) AdvanceSampleClock(&clock, c.Ms, c.Rate);
        EXPECT_EQ(clock.Sample, 1000 + c.Sample) << c.Rate << " Hz, " << c.Waits << " x " << c.Ms << " ms";
        EXPECT_EQ(clock.Remainder, c.Remainder) << c.Rate << " Hz, " << c.Waits << " x " << c.Ms << " ms";
    }
}

// A clock behind the speaker moves up to it (plus the guard) and forgets its
// rest; one ahead keeps its place and its rest.
TEST(SampleClock, CatchesUpOnlyWhenBehind)
{
    SampleClock clock;
    SetSampleClock(&clock, 100);
    AdvanceSampleClock(&clock, 1, 44100);  // 144, rest 100
    CatchUpSampleClock(&clock, 140, 0);
    EXPECT_EQ(clock.Sample, 144);
    EXPECT_EQ(clock.Remainder, 100u);
    CatchUpSampleClock(&clock, 140, 10);
    EXPECT_EQ(clock.Sample, 150);
    EXPECT_EQ(clock.Remainder, 0u);
    CatchUpSampleClock(&clock, 5000, 0);
    EXPECT_EQ(clock.Sample, 5000);
}
