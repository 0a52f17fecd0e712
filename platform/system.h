// Ending the run.
#pragma once
#include <cstdint>

// Ends the program with `status` at once, whatever is under way (in the harness
// this also writes the screenshot and the event log).
[[noreturn]] void ExitProgram(int status);
