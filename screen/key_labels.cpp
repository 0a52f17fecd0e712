// ALPHA.TXT's key labels: one byte a label, up to the end of the file or its
// Ctrl-Z, at most 28 kept.
#include "screen/key_labels.h"

enum : int { CtrlZ = 26 };

int ReadKeyLabels(FILE *file, uint8_t labels[KeyLabelBufferSize + 1], bool *failed)
{
    for (int i = 0; i <= KeyLabelBufferSize; ++i) labels[i] = ' ';
    *failed = false;
    int n = 0;
    while (n < KeyLabelBufferSize) {
        int c = std::getc(file);
        if (c == EOF) {
            *failed = std::ferror(file) != 0;
            break;
        }
        if (c == CtrlZ) break;
        labels[++n] = static_cast<uint8_t>(c);
    }
    return n;
}
