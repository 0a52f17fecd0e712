// The error stop for failed file operations: a message over the screen and an
// exit with the error number.
#pragma once
#include <cstdint>
#include <cstdio>
#include "platform/data_file.h"

enum : uint16_t { ErrorFileNotFound = 2, ErrorReadPastEnd = 100 };

// Writes "Runtime error NNN at <location>." and a line end over the current
// screen and on stderr, then ends the run with `number` as exit status. The
// graphics screen is left open. Called right after an operation failed;
// `location` names the operation and the file, e.g. "reading LISTE3.TXT".
[[noreturn]] void RunError(uint16_t number, const char *location);
// The error number for a failed file operation, from its errno: 2 for a
// missing file, 3 for a missing folder on the way, 4 for too many open files,
// 5 for access denied, the system's own number for other errnos from 1 to 63,
// and 5 for any other. So every error stop's number lies in 1..63 or is 100:
// the numbers from 64 on are free for a host's own statuses.
uint16_t OpenErrorNumber(int errnoValue);
// The error number for a read of `file` that gave fewer bytes than asked:
// 100 when the file had simply come to its end, and when the operating system
// failed the read, its errno's number as OpenErrorNumber gives it. Called
// right after the short read, while errno is still the read's. The word
// lists, ALPHA.TXT and the pictures all take their read errors from here.
uint16_t ReadErrorNumber(FILE *file);
