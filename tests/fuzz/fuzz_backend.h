// A quiet backend for the fuzz targets of the text readers: no clock, no
// sound, no mouse, and an end of the run that jumps back to the fuzzer.
#pragma once
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <string>

// Set with setjmp before the game's code runs; ExitProgram (the error stop's
// last step) jumps here with the exit status.
extern std::jmp_buf FuzzRunEnded;
// Makes a fresh folder under /tmp, enters it, and removes it when the fuzzer
// exits. Called once, from LLVMFuzzerInitialize.
std::string FuzzEnterScratchFolder(const char *name);
// Writes `size` bytes to `path`; aborts when it cannot.
void FuzzWriteFile(const char *path, const uint8_t *data, size_t size);
