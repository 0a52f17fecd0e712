// The wall-clock wait every host falls back on without sound: it never ends
// before its deadline, and sleeps what is left rounded up, never in a spin
// of zero-length sleeps as the deadline nears.
#include "hosts/common/wall_wait.h"
#include <gtest/gtest.h>
#include <vector>

TEST(WallWait, SleepsWhatIsLeftRoundedUp)
{
    struct Case {
        double LeftMs;
        int SleepMs;
    };
    const Case cases[] = {{0.25, 1}, {1.0, 1}, {1.5, 2}, {16.0, 16}, {16.001, 17}, {99.9, 100}};
    for (const Case &c : cases) EXPECT_EQ(WallSleepMs(c.LeftMs), c.SleepMs) << c.LeftMs << " ms left";
}

// A host clock that moves only by what is slept, each sleep cut short at
// `MaxStepMs` (input came, or the window wanted a frame): the sleeps asked
// for, counted by hand, and the clock at the end. A sleep of no length, or
// more than 20 sleeps, is a spin.
TEST(WallWait, EndsAtTheDeadlineWithoutSpinning)
{
    struct Case {
        double StartMs, DeadlineMs, MaxStepMs;
        std::vector<int> Sleeps;
        double EndMs;
    };
    const Case cases[] = {
        {0.0, 10.0, 100.0, {10}, 10.0},        // lands on the deadline: done
        {0.4, 10.0, 100.0, {10}, 10.4},        // a fraction left is slept whole
        {0.0, 7.5, 3.0, {8, 5, 2}, 8.0},       // cut short, it sleeps again for what is left
        {2.0, 2.5, 100.0, {1}, 3.0},           // under a millisecond left
        {12.0, 10.0, 100.0, {}, 12.0},         // already past: no sleep
    };
    for (const Case &c : cases) {
        double now = c.StartMs;
        std::vector<int> sleeps;
        WaitUntilWall(
            c.DeadlineMs, [&] { return now; },
            [&](int ms) {
                sleeps.push_back(ms);
                now += ms < c.MaxStepMs ? ms : c.MaxStepMs;
                if (sleeps.size() > 20) now = c.DeadlineMs + 1000;  // a spin: end it
            });
        EXPECT_EQ(sleeps, c.Sleeps) << "from " << c.StartMs << " to " << c.DeadlineMs << " ms";
        EXPECT_EQ(now, c.EndMs) << "from " << c.StartMs << " to " << c.DeadlineMs << " ms";
    }
}
