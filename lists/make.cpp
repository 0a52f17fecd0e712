// `kalundo-lists make`: a teacher's file of words, one a line, turned into the
// thirty lists the game draws from, every word as likely as every other.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <unistd.h>
#include "lists/i18n.h"
#include "lists/lists.h"

namespace {

// The capitals of the Latin letters U+00C0 to U+017F, one entry each; "" for
// the two signs among them (multiplication and division).
const char *const LatinLetters[0x180 - 0xC0] = {
    // U+00C0: À Á Â Ã Ä Å Æ Ç È É Ê Ë Ì Í Î Ï
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    // U+00D0: Ð Ñ Ò Ó Ô Õ Ö × Ø Ù Ú Û Ü Ý Þ ß
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "TH", "SS",
    // U+00E0: à á â ã ä å æ ç è é ê ë ì í î ï
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    // U+00F0: ð ñ ò ó ô õ ö ÷ ø ù ú û ü ý þ ÿ
    "D", "N", "O", "O", "O", "O", "O", "", "O", "U", "U", "U", "U", "Y", "TH", "Y",
    // U+0100: Ā ā Ă ă Ą ą Ć ć Ĉ ĉ Ċ ċ Č č Ď ď
    "A", "A", "A", "A", "A", "A", "C", "C", "C", "C", "C", "C", "C", "C", "D", "D",
    // U+0110: Đ đ Ē ē Ĕ ĕ Ė ė Ę ę Ě ě Ĝ ĝ Ğ ğ
    "D", "D", "E", "E", "E", "E", "E", "E", "E", "E", "E", "E", "G", "G", "G", "G",
    // U+0120: Ġ ġ Ģ ģ Ĥ ĥ Ħ ħ Ĩ ĩ Ī ī Ĭ ĭ Į į
    "G", "G", "G", "G", "H", "H", "H", "H", "I", "I", "I", "I", "I", "I", "I", "I",
    // U+0130: İ ı Ĳ ĳ Ĵ ĵ Ķ ķ ĸ Ĺ ĺ Ļ ļ Ľ ľ Ŀ
    "I", "I", "IJ", "IJ", "J", "J", "K", "K", "K", "L", "L", "L", "L", "L", "L", "L",
    // U+0140: ŀ Ł ł Ń ń Ņ ņ Ň ň ŉ Ŋ ŋ Ō ō Ŏ ŏ
    "L", "L", "L", "N", "N", "N", "N", "N", "N", "N", "N", "N", "O", "O", "O", "O",
    // U+0150: Ő ő Œ œ Ŕ ŕ Ŗ ŗ Ř ř Ś ś Ŝ ŝ Ş ş
    "O", "O", "OE", "OE", "R", "R", "R", "R", "R", "R", "S", "S", "S", "S", "S", "S",
    // U+0160: Š š Ţ ţ Ť ť Ŧ ŧ Ũ ũ Ū ū Ŭ ŭ Ů ů
    "S", "S", "T", "T", "T", "T", "T", "T", "U", "U", "U", "U", "U", "U", "U", "U",
    // U+0170: Ű ű Ų ų Ŵ ŵ Ŷ ŷ Ÿ Ź ź Ż ż Ž ž ſ
    "U", "U", "U", "U", "W", "W", "Y", "Y", "Y", "Z", "Z", "Z", "Z", "Z", "Z", "S",
};

// Windows' Latin alphabet (code page 1252) at 0x80..0x9F; 0 where it has no
// character. 0xA0..0xFF are the same code points as the bytes.
const uint16_t Windows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

bool IsSpace(uint32_t c)
{
    return c == ' ' || c == '\t' || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

bool IsDash(uint32_t c) { return c == '-' || (c >= 0x2010 && c <= 0x2015) || c == 0x2212; }

// Marks written after their letter (decomposed accents) and the byte order mark.
bool IsIgnored(uint32_t c) { return (c >= 0x300 && c <= 0x36F) || c == 0xFEFF || c == 0x200B; }

// The capitals of one letter; empty when it is none the keys can spell.
std::string LetterForm(uint32_t c)
{
    if (c >= 'A' && c <= 'Z') return std::string(1, static_cast<char>(c));
    if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
    if (c >= 0xC0 && c < 0x180) return LatinLetters[c - 0xC0];
    switch (c) {
    case 0x218: case 0x219: return "S";  // Ș ș
    case 0x21A: case 0x21B: return "T";  // Ț ț
    case 0x1E9E: return "SS";            // ẞ
    default: return std::string();
    }
}

void AppendUtf8(std::string *out, uint32_t c)
{
    if (c < 0x80) {
        *out += static_cast<char>(c);
    } else if (c < 0x800) {
        *out += static_cast<char>(0xC0 | (c >> 6));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *out += static_cast<char>(0xE0 | (c >> 12));
        *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        *out += static_cast<char>(0xF0 | (c >> 18));
        *out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes UTF-8; false when the bytes are not well-formed UTF-8.
bool DecodeUtf8(const std::string &bytes, std::vector<uint32_t> *out)
{
    size_t i = 0;
    while (i < bytes.size()) {
        uint8_t c = static_cast<uint8_t>(bytes[i]);
        int more;
        uint32_t value, least;
        if (c < 0x80) {
            more = 0, value = c, least = 0;
        } else if ((c & 0xE0) == 0xC0) {
            more = 1, value = c & 0x1F, least = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, value = c & 0x0F, least = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, value = c & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (more > 0 && i + static_cast<size_t>(more) >= bytes.size()) return false;
        for (int k = 1; k <= more; ++k) {
            uint8_t next = static_cast<uint8_t>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            value = value << 6 | (next & 0x3F);
        }
        if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        if (out) out->push_back(value);
        i += 1 + more;
    }
    return true;
}

}  // namespace

std::string Utf8(const std::vector<uint32_t> &word)
{
    std::string out;
    for (uint32_t c : word) AppendUtf8(&out, c);
    return out;
}

bool IsUtf8(const std::string &bytes) { return DecodeUtf8(bytes, nullptr); }

std::vector<std::vector<uint32_t>> WordFileLines(const std::string &bytes)
{
    std::vector<uint32_t> text;
    if (!DecodeUtf8(bytes, &text)) {
        text.clear();
        for (unsigned char c : bytes) text.push_back(c >= 0x80 && c < 0xA0 ? Windows1252High[c - 0x80] : c);
    }
    std::vector<std::vector<uint32_t>> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back().push_back(text[i]);
        }
    }
    // A last line end closes the last line rather than opening an empty one.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

bool GameWord(const std::vector<uint32_t> &word, std::string *form, std::string *reason)
{
    form->clear();
    bool gap = false;  // spaces or dashes since the last letter
    for (uint32_t c : word) {
        if (IsIgnored(c)) continue;
        if (IsSpace(c) || IsDash(c)) {
            gap = true;
            continue;
        }
        std::string letters = LetterForm(c);
        if (letters.empty()) {
            std::string shown;
            AppendUtf8(&shown, c);
            if (c < 0x20 || c == 0x7F) {
                char hex[16];
                std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
                shown = hex;
            }
            *reason = Printed(Tr("\"%s\" is not a letter: the keys have only A to Z (a space or - may stand "
                                 "between two parts of a word)"),
                              shown.c_str());
            form->clear();
            return false;
        }
        // Leading spaces and dashes are dropped, and a gap inside is one "-".
        if (gap && !form->empty()) *form += '-';
        gap = false;
        *form += letters;
    }
    if (form->empty()) {
        // Only spaces: a blank line. Dashes and no letter: nothing to play.
        bool blank = true;
        for (uint32_t c : word)
            if (!IsSpace(c) && !IsIgnored(c)) blank = false;
        if (blank) return true;
        *reason = Tr("no letter: the word has nothing to guess");
        return false;
    }
    if (form->size() > 255) {
        *reason = Tr("longer than the 255 characters the game keeps of a word");
        return false;
    }
    bool letterAfterFirst = false;
    for (size_t i = 1; i < form->size(); ++i)
        if ((*form)[i] != '-') letterAfterFirst = true;
    if (!letterAfterFirst) {
        *reason = Tr("a single letter: the game shows the first letter, so this word would be won without a click");
        return false;
    }
    return true;
}

ListPlan PlanLists(int wordCount, double *spread)
{
    ListPlan best = {0, 0, 0};
    double bestSpread = 0;
    for (int copies = 1; copies * wordCount <= MostWords; ++copies) {
        int slots = copies * wordCount;
        int lines = slots / ListCount, longLists = slots % ListCount;
        if (lines < 2) continue;
        if (lines + (longLists > 0 ? 1 : 0) > MostLinesPerList) break;
        // The long lists hold the first longLists * (lines + 1) copies of the
        // words in turn, so every word has `fewer` or `fewer + 1` of its
        // copies there; each such copy is a little less likely.
        int inLong = longLists * (lines + 1);
        int fewer = inLong / wordCount;
        bool even = longLists == 0 || inLong % wordCount == 0;
        double chance = 1.0;
        if (!even) {
            double most = static_cast<double>(fewer) / (lines + 1) + static_cast<double>(copies - fewer) / lines;
            double least =
                static_cast<double>(fewer + 1) / (lines + 1) + static_cast<double>(copies - fewer - 1) / lines;
            chance = most / least;
        }
        if (best.Copies == 0 || chance < bestSpread) {
            best = {copies, lines, longLists};
            bestSpread = chance;
        }
        if (even) break;
    }
    if (spread) *spread = bestSpread;
    return best;
}

MadeLists MakeLists(const std::string &wordFileBytes)
{
    MadeLists made;
    made.Plan = {0, 0, 0};
    made.Spread = 0;
    std::vector<std::vector<uint32_t>> lines = WordFileLines(wordFileBytes);
    std::set<std::string> seen;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string form, reason;
        if (!GameWord(lines[i], &form, &reason)) {
            made.Refused.push_back({static_cast<int>(i + 1), Utf8(lines[i]), reason});
            continue;
        }
        if (form.empty() || !seen.insert(form).second) continue;
        made.Words.push_back(form);
    }
    if (!made.Refused.empty()) return made;
    int count = static_cast<int>(made.Words.size());
    if (count == 0) {
        made.Error = Tr("the file holds no word");
        return made;
    }
    if (count > MostWords) {
        made.Error = Printed(Tr("the file holds %d words: the game's thirty lists hold at most %d (200 lines each)"),
                             count, static_cast<int>(MostWords));
        return made;
    }
    made.Plan = PlanLists(count, &made.Spread);
    size_t next = 0;
    for (int list = 0; list < ListCount; ++list) {
        int size = made.Plan.Lines + (list < made.Plan.LongLists ? 1 : 0);
        for (int k = 0; k < size; ++k) {
            made.Lists[list].push_back(made.Words[next]);
            next = (next + 1) % made.Words.size();
        }
    }
    return made;
}

std::string ListFileBytes(const std::vector<std::string> &lines)
{
    std::string bytes;
    for (const std::string &line : lines) bytes += line + "\r\n";
    return bytes;
}

std::string SpreadText(double spread)
{
    if (spread == 1.0) return Tr("every word is exactly as likely to be drawn as any other");
    return Printed(Tr("no word is more than %.2f%% more likely to be drawn than another"), (spread - 1) * 100);
}

bool WriteFolderFile(const std::string &folder, const std::string &name, const std::string &bytes,
                     std::string *error)
{
    std::string path = folder + "/" + name;
    std::string part = path + ".part";
    FILE *file = std::fopen(part.c_str(), "wb");
    bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (file && std::fclose(file) != 0) ok = false;
    if (ok && std::rename(part.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        *error = path + ": " + std::strerror(errno);
        std::remove(part.c_str());
    }
    return ok;
}

bool WriteListFiles(const std::string &folder, const MadeLists &made, std::string *error)
{
    for (int list = 0; list < ListCount; ++list)
        if (!WriteFolderFile(folder, ListFileName(list + 1), ListFileBytes(made.Lists[list]), error)) return false;
    return true;
}
