// Reads a gettext catalogue (.mo) in place: the table of English messages,
// sorted as msgfmt writes them, searched by halves, and the translation
// beside the one found.
#include "lists/catalogue.h"
#include <cstdint>
#include <cstring>

namespace {

enum : uint32_t { Magic = 0x950412deu, SwappedMagic = 0xde120495u };

struct Reader {
    const unsigned char *Bytes;
    size_t Size;
    bool Swapped;
};

// The 32-bit word at `offset`, in the catalogue's byte order; false past the end.
bool Word(const Reader &reader, size_t offset, uint32_t *word)
{
    if (offset > reader.Size || reader.Size - offset < 4) return false;
    const unsigned char *p = reader.Bytes + offset;
    uint32_t little = p[0] | (p[1] << 8) | (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
    uint32_t big = p[3] | (p[2] << 8) | (static_cast<uint32_t>(p[1]) << 16) | (static_cast<uint32_t>(p[0]) << 24);
    *word = reader.Swapped ? big : little;
    return true;
}

// String `index` of the table at `table`: its start and length (without the
// NUL that ends it); false when it does not lie within the catalogue.
bool Entry(const Reader &reader, uint32_t table, uint32_t index, const char **text, uint32_t *length)
{
    uint32_t offset;
    if (!Word(reader, table + 8 * static_cast<size_t>(index), length) ||
        !Word(reader, table + 8 * static_cast<size_t>(index) + 4, &offset))
        return false;
    if (offset >= reader.Size || reader.Size - offset <= *length || reader.Bytes[offset + *length] != 0) return false;
    *text = reinterpret_cast<const char *>(reader.Bytes + offset);
    return true;
}

}  // namespace

const char *CatalogueTranslation(const unsigned char *bytes, size_t size, const char *msgid, unsigned long n)
{
    Reader reader = {bytes, size, false};
    uint32_t magic, count, originals, translations;
    if (!bytes || !Word(reader, 0, &magic)) return nullptr;
    if (magic != Magic && magic != SwappedMagic) return nullptr;
    reader.Swapped = magic == SwappedMagic;
    if (!Word(reader, 8, &count) || !Word(reader, 12, &originals) || !Word(reader, 16, &translations)) return nullptr;
    // The originals are sorted by their bytes; a message with a plural is
    // stored as "singular\0plural" and compares as its singular.
    uint32_t low = 0, high = count;
    while (low < high) {
        uint32_t middle = low + (high - low) / 2;
        const char *original;
        uint32_t length;
        if (!Entry(reader, originals, middle, &original, &length)) return nullptr;
        int order = std::strcmp(msgid, original);
        if (order < 0) {
            high = middle;
        } else if (order > 0) {
            low = middle + 1;
        } else {
            const char *translation;
            if (!Entry(reader, translations, middle, &translation, &length)) return nullptr;
            // The forms follow each other, each ended by a NUL.
            size_t form = n == 1 ? 0 : 1;
            size_t at = 0;
            for (size_t i = 0; i < form; ++i) {
                size_t part = std::strlen(translation + at);
                if (at + part >= length) return translation;
                at += part + 1;
            }
            return translation + at;
        }
    }
    return nullptr;
}
