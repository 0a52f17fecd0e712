// Fuzz target for the bitmap loader (libFuzzer): every input is written to a
// picture file and drawn with ShowBitmap on the real framebuffer device, under
// AddressSanitizer and UBSan. Built and run by `make fuzz`.
//
// The error stop ends the run in the game; linked with the null host it
// jumps back to the fuzzer instead, so that files cut short are explored like
// any other.
#include <csetjmp>
#include <cstdint>
#include "image/bitmap.h"
#include "platform/graph.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnterScratchFolder("bitmap");
    int16_t driver = 0, mode = 0;
    InitGraph(&driver, &mode, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzWriteFile("picture.bmp", data, size);

    // The device as the game leaves it before a picture: whole screen, clip
    // on, position at the top-left corner.
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    SetColor(6);
    if (setjmp(FuzzRunEnded) == 0) ShowBitmap(MakeStr("picture.bmp"), 190, 290);
    return 0;
}
