// The page's reader of compiled catalogues (lists/catalogue.cpp) against
// gettext itself: every message of the Spanish catalogue the build compiles
// with msgfmt, read in place, must be what glibc's gettext gives for it, in
// every plural form, in either byte order; a message the catalogue lacks, and
// a damaged catalogue, give no translation.
#include <gtest/gtest.h>
#include <libintl.h>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "lists/catalogue.h"

namespace {

const char *const LocaleFolder = KALUNDO_BINARY_DIR "/locale";

std::string SpanishCatalogue()
{
    std::ifstream file(std::string(LocaleFolder) + "/es/LC_MESSAGES/kalundo.mo", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

const unsigned char *Bytes(const std::string &catalogue)
{
    return reinterpret_cast<const unsigned char *>(catalogue.data());
}

// The .mo layout as msgfmt writes it on this machine (little-endian words):
// the magic, the revision, the count, the two tables' offsets, the hash
// table's size and offset; each table entry a length and an offset.
uint32_t Word(const std::string &catalogue, size_t offset)
{
    uint32_t word;
    std::memcpy(&word, catalogue.data() + offset, 4);
    return word;
}

// The English messages of the catalogue, each with its plural when it has one.
struct English {
    std::string Singular;
    std::string Plural;  // empty when the message has no plural
};

std::vector<English> Messages(const std::string &catalogue)
{
    std::vector<English> messages;
    uint32_t count = Word(catalogue, 8), originals = Word(catalogue, 12);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t length = Word(catalogue, originals + 8 * i), offset = Word(catalogue, originals + 8 * i + 4);
        std::string text = catalogue.substr(offset, length);
        if (text.empty()) continue;  // the header
        size_t nul = text.find('\0');
        messages.push_back({text.substr(0, nul), nul == std::string::npos ? "" : text.substr(nul + 1)});
    }
    return messages;
}

// The same catalogue with every word of its header and tables in the other
// byte order, as msgfmt --endianness=big writes it.
std::string Swapped(const std::string &catalogue)
{
    std::string swapped = catalogue;
    auto swap = [&](size_t offset) {
        std::swap(swapped[offset], swapped[offset + 3]);
        std::swap(swapped[offset + 1], swapped[offset + 2]);
    };
    uint32_t count = Word(catalogue, 8), originals = Word(catalogue, 12), translations = Word(catalogue, 16);
    uint32_t hashSize = Word(catalogue, 20), hashOffset = Word(catalogue, 24);
    for (size_t offset = 0; offset < 28; offset += 4) swap(offset);
    for (uint32_t i = 0; i < 2 * count; ++i) {
        swap(originals + 4 * i);
        swap(translations + 4 * i);
    }
    for (uint32_t i = 0; i < hashSize; ++i) swap(hashOffset + 4 * i);
    return swapped;
}

// The same catalogue with its two tables of strings moved to its end, as a
// catalogue may lay them out: the last table entry is the catalogue's last
// word.
std::string TablesAtTheEnd(const std::string &catalogue)
{
    std::string moved = catalogue;
    uint32_t count = Word(catalogue, 8);
    for (size_t field : {12u, 16u}) {
        uint32_t table = Word(catalogue, field), at = static_cast<uint32_t>(moved.size());
        moved += catalogue.substr(table, 8 * static_cast<size_t>(count));
        std::memcpy(&moved[field], &at, 4);
    }
    return moved;
}

// gettext reading the same catalogue, in Spanish.
void UseGettextInSpanish()
{
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    setenv("LANGUAGE", "es", 1);
    ASSERT_NE(bindtextdomain("kalundo", LocaleFolder), nullptr);
}

}  // namespace

TEST(Catalogue, EveryMessageReadsAsGettextReadsItInEitherByteOrder)
{
    std::string little = SpanishCatalogue();
    ASSERT_GT(little.size(), 28u) << "no catalogue in " << LocaleFolder;
    UseGettextInSpanish();
    std::vector<English> messages = Messages(little);
    ASSERT_FALSE(messages.empty());
    int translated = 0;
    for (const std::string &catalogue : {little, Swapped(little), TablesAtTheEnd(little)}) {
        for (const English &message : messages) {
            const char *id = message.Singular.c_str();
            for (unsigned long n : {0ul, 1ul, 2ul, 5ul, 21ul}) {
                const char *want = message.Plural.empty() ? dgettext("kalundo", id)
                                                          : dngettext("kalundo", id, message.Plural.c_str(), n);
                const char *got = CatalogueTranslation(Bytes(catalogue), catalogue.size(), id, n);
                ASSERT_NE(got, nullptr) << id;
                EXPECT_STREQ(got, want) << id << " for " << n;
                if (std::strcmp(want, id) != 0) ++translated;
            }
        }
    }
    // gettext itself found the Spanish (else the comparison proves nothing).
    EXPECT_GT(translated, static_cast<int>(messages.size()));
    std::setlocale(LC_ALL, "C");
}

TEST(Catalogue, AMessageTheCatalogueLacksHasNoTranslation)
{
    std::string catalogue = SpanishCatalogue();
    ASSERT_GT(catalogue.size(), 28u);
    std::vector<English> messages = Messages(catalogue);
    ASSERT_FALSE(messages.empty());
    std::string first = messages.front().Singular, last = messages.back().Singular;
    for (const std::string &missing : {std::string("No such message"), std::string(" "),
                                       first.substr(0, first.size() - 1), first + "x", last + "x", std::string("\x7f")})
        EXPECT_EQ(CatalogueTranslation(Bytes(catalogue), catalogue.size(), missing.c_str(), 1), nullptr) << missing;
}

TEST(Catalogue, ADamagedCatalogueGivesNoTranslationAndReadsNothingOutside)
{
    std::string catalogue = SpanishCatalogue();
    ASSERT_GT(catalogue.size(), 28u);
    std::vector<English> messages = Messages(catalogue);
    ASSERT_FALSE(messages.empty());
    const char *id = messages.back().Singular.c_str();
    const char *whole = CatalogueTranslation(Bytes(catalogue), catalogue.size(), id, 1);
    ASSERT_NE(whole, nullptr);
    // Cut anywhere: the translation found is the whole catalogue's, or none.
    // Each cut is a copy of its own length, so a read past it is caught by
    // AddressSanitizer (make test-asan).
    for (size_t cut = 0; cut < catalogue.size(); cut += cut < 64 ? 1 : 97) {
        std::vector<unsigned char> part(catalogue.begin(), catalogue.begin() + static_cast<std::ptrdiff_t>(cut));
        const char *got = CatalogueTranslation(part.data(), part.size(), id, 1);
        if (got) {
            EXPECT_STREQ(got, whole) << "cut at " << cut;
        }
    }
    // A wrong magic, and tables that point past the end.
    std::string wrong = catalogue;
    wrong[0] ^= 1;
    EXPECT_EQ(CatalogueTranslation(Bytes(wrong), wrong.size(), id, 1), nullptr);
    for (size_t field : {8u, 12u, 16u}) {
        std::string bad = catalogue;
        uint32_t past = static_cast<uint32_t>(catalogue.size()) - 4;
        std::memcpy(&bad[field], &past, 4);
        const char *got = CatalogueTranslation(Bytes(bad), bad.size(), id, 1);
        if (got) {
            EXPECT_STREQ(got, whole) << "field " << field;
        }
    }
    // A translation not ended by its NUL.
    uint32_t count = Word(catalogue, 8), translations = Word(catalogue, 16);
    std::string unended = catalogue;
    uint32_t last = translations + 8 * (count - 1);
    unended[Word(catalogue, last + 4) + Word(catalogue, last)] = 'x';
    EXPECT_EQ(CatalogueTranslation(Bytes(unended), unended.size(), id, 1), nullptr);
    // The catalogue cut just before the NUL that ends its last string (a
    // translation, as msgfmt writes them after the English): that string is
    // not whole, though the byte past the cut is a NUL.
    uint32_t lastEnd = 0, lastIndex = 0;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t entry = translations + 8 * i, end = Word(catalogue, entry + 4) + Word(catalogue, entry);
        if (end > lastEnd) lastEnd = end, lastIndex = i;
    }
    ASSERT_EQ(lastEnd + 1, catalogue.size()) << "the last translation does not end the catalogue";
    std::string lastId = catalogue.c_str() + Word(catalogue, Word(catalogue, 12) + 8 * lastIndex + 4);
    std::vector<unsigned char> bytes(catalogue.begin(), catalogue.end());
    EXPECT_NE(CatalogueTranslation(bytes.data(), bytes.size(), lastId.c_str(), 1), nullptr) << lastId;
    EXPECT_EQ(CatalogueTranslation(bytes.data(), bytes.size() - 1, lastId.c_str(), 1), nullptr) << lastId;
    EXPECT_EQ(CatalogueTranslation(nullptr, 0, id, 1), nullptr);
}
