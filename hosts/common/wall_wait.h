// The wall-clock wait that every host falls back on when there is no sound
// to count the game's waits on.
#pragma once

// The milliseconds to sleep for, when the wall clock is `leftMs` short of the
// deadline: rounded up, so the wait never ends before its deadline.
inline int WallSleepMs(double leftMs)
{
    int ms = static_cast<int>(leftMs);
    return ms < leftMs ? ms + 1 : ms;
}

// Sleeps until the host's clock `nowMs()` (milliseconds) reads `deadlineMs`
// or later, calling `sleepMs(ms)` with what is left as often as it takes;
// `sleepMs` may return early (input came, the window wants a frame). The
// host's clock and sleep are called directly, not through a function
// pointer: the web host's sleep hands the thread back to the browser, which
// only a direct call may do.
template <typename Clock, typename Sleep>
void WaitUntilWall(double deadlineMs, Clock nowMs, Sleep sleepMs)
{
    for (double now = nowMs(); now < deadlineMs; now = nowMs()) sleepMs(WallSleepMs(deadlineMs - now));
}
