// The DOS text line reader of the word lists, on its own so that the game and
// kalundo-lists read a list with the very same code. It reports, and never
// stops the run; the caller decides what a failed read means.
#pragma once
#include <cstdint>
#include <cstdio>
#include "platform/str255.h"

// How a line of a list ended, as the reader met it.
enum class ListLineEnd : uint8_t {
    CrLf,     // a CR and the LF right after it
    Cr,       // a CR not followed by an LF
    FileEnd,  // the physical end of the file, with no CR
    CtrlZ,    // a Ctrl-Z, which also ends the list
};

// What the reader saw of one line besides the entry it kept.
struct ListLineInfo {
    ListLineEnd End;
    uint32_t Skipped;  // characters after the 255th, up to the line end, not kept
};

// Before each line: true when no line is left, because the file is at its
// physical end or the next character is a Ctrl-Z. *failed is set when the
// file could not be read (the result is then true).
bool ListAtEnd(FILE *file, bool *failed);

// Reads one line into *line: up to a CR (and the LF right after it), a Ctrl-Z,
// or the end of the file; only the first 255 characters are kept, and an LF
// not after a CR is one of them. A Ctrl-Z is left in the file for ListAtEnd.
// When `info` is given it is filled in. Returns false when the file could not
// be read.
bool ReadListLine(FILE *file, Str255 *line, ListLineInfo *info = nullptr);
