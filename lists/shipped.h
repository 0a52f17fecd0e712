// The shipped ALPHA.TXT and the five pictures, built into kalundo-lists so that
// the folders it makes are complete wherever it runs.
#pragma once
#include <cstddef>

enum : int { ShippedFileCount = 6 };

struct ShippedFile {
    const char *Name;            // "ALPHA.TXT", "tete.bmp", ...
    const unsigned char *Bytes;  // the file's bytes as shipped in data/
    size_t Size;
};

// ALPHA.TXT, then the pictures in the order the figure is drawn.
extern const ShippedFile ShippedFiles[ShippedFileCount];
