// The error stop: reports a failed file operation the way the game always has,
// "Runtime error NNN at <where>.", and ends the run with that number.
#include "platform/runerror.h"
#include <cerrno>
#include <cstdio>
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "platform/system.h"

void RunError(uint16_t number, const char *location)
{
    char line[320];
    std::snprintf(line, sizeof line, "Runtime error %03u at %s.", static_cast<unsigned>(number), location);
    // The message goes over whatever the screen shows, from its top-left corner,
    // in the device's own font; the graphics screen stays open.
    if (DeviceIsOpen()) {
        SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
        SetTextStyle(DefaultFont, 0, 1);
        SetColor(15);
        OutText(line);
    }
    std::fprintf(stderr, "%s\n", line);
    std::fflush(stderr);
    ExitProgram(number);
}

uint16_t ReadErrorNumber(FILE *file)
{
    if (std::ferror(file)) return OpenErrorNumber(errno);
    return ErrorReadPastEnd;
}

uint16_t OpenErrorNumber(int errnoValue)
{
    switch (errnoValue) {
    case ENOENT: return ErrorFileNotFound;
    case ENOTDIR: return 3;    // path not found
    case EMFILE: return 4;     // too many open files
    case EACCES: case EPERM: case EISDIR: return 5;  // access denied
    default: return errnoValue > 0 && errnoValue < 64 ? static_cast<uint16_t>(errnoValue) : 5;
    }
}
