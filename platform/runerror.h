// The error stop for failed file operations: a message over the screen and an
// exit with the error number.
#pragma once
#include <cstdint>

enum : uint16_t { ErrorFileNotFound = 2, ErrorReadPastEnd = 100 };

// Writes "Runtime error NNN at <location>." and a line end over the current
// screen and on stderr, then ends the run with `number` as exit status. The
// graphics screen is left open. Called right after an operation failed;
// `location` names the operation and the file, e.g. "reading LISTE3.TXT".
[[noreturn]] void RunError(uint16_t number, const char *location);
// The error number of a failed open of `path` for reading: 2 when the file is
// missing, otherwise the system's error number.
uint16_t OpenErrorNumber(int errnoValue);
