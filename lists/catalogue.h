// The page's translations: gettext's compiled catalogues (.mo files, made by
// msgfmt from po/LL.po) built into the program and read in place, where the
// desktop's kalundo-lists has gettext itself read them.
#pragma once
#include <cstddef>

// One language's catalogue built into the program (po/panel_catalogues.cmake).
struct EmbeddedCatalogue {
    const char *Language;        // "es"
    const unsigned char *Bytes;  // the .mo file
    size_t Size;                 // its length in bytes
};

// The translation of `msgid` in the catalogue `bytes` (a .mo file of `size`
// bytes), or null when it holds none or is damaged. For a message with a
// plural, `msgid` is its English singular and `n` the count: the form the
// language takes for n (for Spanish, as for English: the first for 1, the
// second for any other count). The text returned lies in `bytes`.
const char *CatalogueTranslation(const unsigned char *bytes, size_t size, const char *msgid, unsigned long n);
