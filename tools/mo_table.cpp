// mo_table: writes the page's table of strings from compiled catalogues, the
// .mo files msgfmt makes from po/LL.po cut down to the messages of the page's
// scripts, as one JavaScript statement the build writes into the page:
//   var KalundoStrings = {"es":{"English message":"its translation",...}};
// Languages and messages in the order of their bytes; a message with a plural
// is left out (the page's T() has none). Run by web/page_strings.cmake as
//   mo_table OUT es=es.mo [LL=LL.mo ...]
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include "lists/json_string.h"

namespace {

bool ReadFile(const std::string &path, std::string *bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::stringstream text;
    text << file.rdbuf();
    *bytes = text.str();
    return !file.bad();
}

// The 32-bit word at `offset` in the catalogue's byte order; false past the end.
bool Word(const std::string &mo, size_t offset, bool swapped, uint32_t *word)
{
    if (offset > mo.size() || mo.size() - offset < 4) return false;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(mo.data()) + offset;
    *word = swapped ? (uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3])
                    : (uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]);
    return true;
}

bool String(const std::string &mo, uint32_t table, uint32_t index, bool swapped, std::string *text)
{
    uint32_t length, offset;
    if (!Word(mo, table + 8 * size_t(index), swapped, &length) ||
        !Word(mo, table + 8 * size_t(index) + 4, swapped, &offset) || offset > mo.size() || mo.size() - offset < length)
        return false;
    *text = mo.substr(offset, length);
    return true;
}

// The catalogue's messages and translations, header and plurals left out.
bool Messages(const std::string &mo, std::vector<std::pair<std::string, std::string>> *messages)
{
    uint32_t magic, count, originals, translations;
    if (!Word(mo, 0, false, &magic)) return false;
    bool swapped = magic == 0xde120495u;
    if (!swapped && magic != 0x950412deu) return false;
    if (!Word(mo, 8, swapped, &count) || !Word(mo, 12, swapped, &originals) || !Word(mo, 16, swapped, &translations))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        std::string id, translation;
        if (!String(mo, originals, i, swapped, &id) || !String(mo, translations, i, swapped, &translation))
            return false;
        if (id.empty() || id.find('\0') != std::string::npos) continue;
        messages->push_back({id, translation});
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: mo_table OUT LL=FILE.mo ...\n");
        return 2;
    }
    std::map<std::string, std::map<std::string, std::string>> table;
    for (int i = 2; i < argc; ++i) {
        std::string argument = argv[i];
        size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            std::fprintf(stderr, "mo_table: %s: not LL=FILE.mo\n", argv[i]);
            return 2;
        }
        std::string mo;
        std::vector<std::pair<std::string, std::string>> messages;
        if (!ReadFile(argument.substr(equals + 1), &mo) || !Messages(mo, &messages)) {
            std::fprintf(stderr, "mo_table: %s: not a compiled catalogue\n", argument.c_str() + equals + 1);
            return 1;
        }
        std::map<std::string, std::string> &strings = table[argument.substr(0, equals)];
        for (const auto &message : messages) strings[message.first] = message.second;
    }
    std::string text = "var KalundoStrings = {";
    bool firstLanguage = true;
    for (const auto &language : table) {
        // Appended piece by piece: GCC 12 at -O3 warns of an overlapping
        // copy in "," + a temporary (-Wrestrict, a false alarm).
        if (!firstLanguage) text += ',';
        firstLanguage = false;
        text += JsonString(language.first);
        text += ":{";
        bool first = true;
        for (const auto &message : language.second) {
            if (!first) text += ',';
            first = false;
            text += JsonString(message.first);
            text += ':';
            text += JsonString(message.second);
        }
        text += '}';
    }
    text += "};\n";
    // Written only when it changes, so that the page is rebuilt only then.
    std::string old;
    if (ReadFile(argv[1], &old) && old == text) return 0;
    std::ofstream out(argv[1], std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "mo_table: %s: cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
