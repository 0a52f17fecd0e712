// Fuzz target for the bitmap loader (libFuzzer): every input is written to a
// picture file and drawn with ShowBitmap on the real framebuffer device, under
// AddressSanitizer and UBSan. Built and run by `make fuzz`.
//
// The error stop ends the run in the game; linked with the null host it
// jumps back to the fuzzer instead, so that files cut short are explored like
// any other.
#include <unistd.h>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "image/bitmap.h"
#include "platform/graph.h"
#include "hosts/null/null_host.h"

static std::jmp_buf Stopped;
static char PicturePath[64];

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    std::snprintf(PicturePath, sizeof PicturePath, "/tmp/kalundo-fuzz-%d.bmp", static_cast<int>(getpid()));
    std::atexit([] { unlink(PicturePath); });
    NullHostRunEnded = &Stopped;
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
