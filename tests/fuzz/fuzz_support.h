// What the fuzz targets share beside the null host: the jump
// back into the fuzzer at the end of a run, and a scratch folder to write
// their inputs into.
#pragma once
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <string>

// Set with setjmp before the game's code runs; the null host's ExitProgram
// (the error stop's last step) jumps here with the exit status.
extern std::jmp_buf FuzzRunEnded;
// Makes a fresh folder under /tmp, enters it, and removes it when the fuzzer
// exits. Called once, from LLVMFuzzerInitialize.
std::string FuzzEnterScratchFolder(const char *name);
// Writes `size` bytes to `path`; aborts when it cannot.
void FuzzWriteFile(const char *path, const uint8_t *data, size_t size);
