// Fuzz target for the key-label reader (libFuzzer): every input is an
// ALPHA.TXT, read and drawn by DrawKeyboard as the game draws it at start-up.
// Whatever the file holds, every pixel drawn lies on the keyboard,
// (250, 240)-(430, 390), and the run goes on. Built and run by `make fuzz`.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "screen/board.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzEnterScratchFolder("alpha");
    int16_t driver = 0, mode = 0;
    InitGraph(&driver, &mode, "");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzWriteFile("ALPHA.TXT", data, size);
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    ClearDevice();
    if (setjmp(FuzzRunEnded) != 0) {
        std::fprintf(stderr, "alpha fuzz: reading the key labels stopped the run\n");
        std::abort();
    }
    DrawKeyboard(250, 240);
    // Row by row, the parts beside the keyboard must still be black.
    static const uint8_t black[ScreenWidth] = {};
    for (int y = 0; y < ScreenHeight; ++y) {
        bool keyboardRow = y >= 240 && y <= 390;
        int left = keyboardRow ? 250 : ScreenWidth, right = keyboardRow ? 431 : ScreenWidth;
        if (std::memcmp(Framebuffer[y], black, left) != 0 ||
            std::memcmp(&Framebuffer[y][right], black, ScreenWidth - right) != 0) {
            std::fprintf(stderr, "alpha fuzz: a pixel of row %d drawn outside the keyboard\n", y);
            std::abort();
        }
    }
    return 0;
}
