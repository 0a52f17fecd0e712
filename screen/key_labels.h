// The reader of ALPHA.TXT's key labels, on its own so that the keyboard and
// kalundo-lists read the file with the very same code. It reports, and never
// stops the run.
#pragma once
#include <cstdint>
#include <cstdio>

enum : int { KeyLabelBufferSize = 28 };

// Reads the key labels from the open ALPHA.TXT: every byte up to the file's
// end or a Ctrl-Z, line ends included, into positions 1..28 of `labels`; bytes
// past the 28th are left unread. Positions after the last one read are blanks.
// Returns how many were read. *failed is set when the file could not be read,
// and the reading stops right after the failed read (errno is still its own).
int ReadKeyLabels(FILE *file, uint8_t labels[KeyLabelBufferSize + 1], bool *failed);
