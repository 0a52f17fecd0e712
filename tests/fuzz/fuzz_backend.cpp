// The quiet backend the text-reader fuzz targets link instead of a real one:
// waits and tones do nothing, no click ever comes, and the end of the run
// jumps back into the fuzzer so the next input can be tried.
#include "tests/fuzz/fuzz_backend.h"
#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include "game/game_state.h"
#include "platform/backend.h"
#include "platform/mouse.h"
#include "platform/system.h"
#include "platform/timer.h"

GameState Game;
std::jmp_buf FuzzRunEnded;

void ExitProgram(int status) { std::longjmp(FuzzRunEnded, status == 0 ? 256 : status); }

bool BackendOpenDisplay(const char **) { return true; }
void BackendCloseDisplay() {}
uint64_t BackendTimeSeed() { return 1; }
void WaitMs(uint16_t) {}
void Sound(uint16_t) {}
void NoSound() {}
void MouseDriverShowCursor() {}
void MouseDriverHideCursor() {}
void MouseDriverReadPress(uint16_t *count, uint16_t *x, uint16_t *y)
{
    *count = 0;
    *x = 0;
    *y = 0;
}

static std::string Scratch;

std::string FuzzEnterScratchFolder(const char *name)
{
    char pattern[128];
    std::snprintf(pattern, sizeof pattern, "/tmp/kalundo-fuzz-%s-XXXXXX", name);
    if (!mkdtemp(pattern) || chdir(pattern) != 0) std::abort();
    Scratch = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(Scratch, ignored);
    });
    return Scratch;
}

void FuzzWriteFile(const char *path, const uint8_t *data, size_t size)
{
    FILE *file = std::fopen(path, "wb");
    if (!file) std::abort();
    if (size && std::fwrite(data, 1, size, file) != size) std::abort();
    if (std::fclose(file) != 0) std::abort();
}
