// The null host: every hook of platform/host.h, doing nothing. Waits and
// tones pass at once, no press ever comes (a press query returns none), and
// the end of the run either ends the process or jumps back to the caller.
#include "hosts/null/null_host.h"
#include <cstdlib>
#include "platform/host.h"

std::jmp_buf *NullHostRunEnded;

void ExitProgram(int status)
{
    if (NullHostRunEnded) std::longjmp(*NullHostRunEnded, status == 0 ? 256 : status);
    std::exit(status);
}

bool HostOpenDisplay(const char **) { return true; }
void HostCloseDisplay() {}
uint64_t HostTimeSeed() { return 1; }
void HostAwaitInput() {}
void WaitMs(uint16_t) {}
void Sound(uint16_t) {}
void NoSound() {}
void MouseDriverShowCursor() {}
void MouseDriverHideCursor() {}
