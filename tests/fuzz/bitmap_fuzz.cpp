// Fuzz target for the bitmap loader (libFuzzer): every input is written to a
// picture file and drawn with ShowBitmap on the real framebuffer device, under
// AddressSanitizer and UBSan. Built and run by `make fuzz`.
//
// The error stop ends the run in the game; here it jumps back to the fuzzer
// instead, so that files cut short are explored like any other. This file
// supplies the error stop and the few backend hooks the device needs, in
// place of platform/runerror.cpp and a real backend.
#include <unistd.h>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "image/bitmap.h"
#include "platform/backend.h"
#include "platform/graph.h"
#include "platform/runerror.h"
#include "platform/system.h"

static std::jmp_buf Stopped;
static char PicturePath[64];

void RunError(uint16_t, const char *) { std::longjmp(Stopped, 1); }
uint16_t OpenErrorNumber(int) { return 5; }
uint16_t ReadErrorNumber(FILE *) { return 100; }
void ExitProgram(int) { std::longjmp(Stopped, 1); }

bool BackendOpenDisplay(const char **) { return true; }
void BackendCloseDisplay() {}
uint64_t BackendTimeSeed() { return 1; }

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::snprintf(PicturePath, sizeof PicturePath, "/tmp/kalundo-fuzz-%d.bmp", static_cast<int>(getpid()));
    std::atexit([] { unlink(PicturePath); });
    int16_t driver = 0, mode = 0;
    InitGraph(&driver, &mode, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FILE *file = std::fopen(PicturePath, "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);

    // The device as the game leaves it before a picture: whole screen, clip
    // on, position at the top-left corner.
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    SetColor(6);
    if (setjmp(Stopped) == 0) ShowBitmap(MakeStr(PicturePath), 190, 290);
    return 0;
}
