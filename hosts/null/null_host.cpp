// The null host: every hook of platform/host.h, doing nothing. Waits and
// tones pass at once, no press ever comes: the first press query ends the
// run as a closed window does. The end of the run either ends the process
// or jumps back to the caller.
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
// No player will ever press anything: the run ends with status 0, as when
// the window is closed while the game waits for a pick.
void HostAwaitInput() { ExitProgram(0); }
void WaitMs(uint16_t) {}
void Sound(uint16_t) {}
void NoSound() {}
void MouseDriverShowCursor() {}
void MouseDriverHideCursor() {}
