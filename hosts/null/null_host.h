// The null host: no display, no clock, no sound, no mouse. The fuzz targets
// link it to run the game's readers alone, and a porter can start from it.
#pragma once
#include <csetjmp>

// When set, ExitProgram (the end of the run, also the error stop's last step)
// jumps here instead of ending the process, with the exit status as setjmp's
// value (256 for status 0, which setjmp cannot return). Set it with setjmp
// before calling into the game.
extern std::jmp_buf *NullHostRunEnded;
