// The fuzz targets' shared pieces: the jump back into the
// fuzzer, handed to the null host, and the scratch folder. The game's state
// record is the game's own, from its library.
#include "tests/fuzz/fuzz_support.h"
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include "hosts/null/null_host.h"

std::jmp_buf FuzzRunEnded;

static std::string Scratch;

std::string FuzzEnterScratchFolder(const char *name)
{
    NullHostRunEnded = &FuzzRunEnded;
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
