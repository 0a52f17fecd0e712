// Opening the game's data files without blocking. Kept apart from the error
// stop so that the list checker, which has no screen, opens files exactly as
// the game does.
#pragma once
#include <cstdio>

// Opens one of the game's data files (a word list, ALPHA.TXT, a picture) for
// reading, as fopen(name, "rb") does, without ever blocking: a name that is
// neither a regular file nor a folder (a FIFO, a device such as /dev/zero, a
// socket) gives nullptr with errno ENOENT, as a missing file does. A folder
// opens as before and fails at its first read. Called where the game opens
// the file; nullptr and errno as fopen gives them on failure.
FILE *OpenForReading(const char *name);
