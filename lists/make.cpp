// `kalundo-lists make`: a teacher's file of words, one a line, turned into the
// thirty lists the game draws from, every word as likely as every other.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <map>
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

// A character that a terminal or a page could take for a command, or that
// would reorder the text around it: control characters, the line and
// paragraph separators, the marks that change the writing's direction, and
// the stand-in for bytes that were no character.
bool IsUnsafe(uint32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFFFD;
}

// UTF-16 code units from `start` to code points; a lone surrogate becomes U+FFFD.
void DecodeUtf16(const std::string &bytes, size_t start, bool littleEndian, std::vector<uint32_t> *out)
{
    uint32_t high = 0;
    for (size_t i = start; i + 1 < bytes.size(); i += 2) {
        uint32_t first = static_cast<uint8_t>(bytes[i]), second = static_cast<uint8_t>(bytes[i + 1]);
        uint32_t unit = littleEndian ? (first | second << 8) : (first << 8 | second);
        if (unit >= 0xDC00 && unit < 0xE000) {
            out->push_back(high ? 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00) : 0xFFFD);
            high = 0;
            continue;
        }
        if (high) out->push_back(0xFFFD);
        high = 0;
        if (unit >= 0xD800 && unit < 0xDC00)
            high = unit;
        else
            out->push_back(unit);
    }
    if (high) out->push_back(0xFFFD);
}

bool StartsWith(const std::string &bytes, const char *prefix, size_t length)
{
    return bytes.size() >= length && std::memcmp(bytes.data(), prefix, length) == 0;
}

// What a file that is not text looks like, as its refusal says it; empty
// when the bytes may be text.
std::string NotTextKind(const std::string &bytes)
{
    if (StartsWith(bytes, "PK\x03\x04", 4))
        return Tr("This is a word processor's document or another zip file (.docx, .odt), not plain text: "
                  "save it as Plain Text (.txt), UTF-8.");
    if (StartsWith(bytes, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8))
        return Tr("This is an old Word or Excel document (.doc, .xls), not plain text: "
                  "save it as Plain Text (.txt), UTF-8.");
    if (StartsWith(bytes, "%PDF", 4))
        return Tr("This is a PDF document, not plain text: save the words as Plain Text (.txt), UTF-8.");
    if (StartsWith(bytes, "{\\rtf", 5))
        return Tr("This is a rich text document (.rtf), not plain text: save it as Plain Text (.txt), UTF-8.");
    const char *picture = StartsWith(bytes, "\x89PNG\r\n\x1A\n", 8) ? "PNG"
                          : StartsWith(bytes, "\xFF\xD8\xFF", 3)   ? "JPEG"
                          : StartsWith(bytes, "GIF8", 4)           ? "GIF"
                                                                   : nullptr;
    if (picture)
        return Printed(Tr("This is a picture (%s), not a text: save the words as Plain Text (.txt), UTF-8."),
                       picture);
    return std::string();
}

// The text of a words file's bytes: UTF-16 with its byte order mark or,
// without one, told by its zero bytes (every other byte of Latin text, on one
// side); else UTF-8; else Windows' Latin alphabet. False with *notText set
// for bytes that are no text: a document's, a picture's, or zero bytes where
// no text has them.
bool DecodeWordFile(const std::string &bytes, std::vector<uint32_t> *text, std::string *notText)
{
    text->clear();
    *notText = NotTextKind(bytes);
    if (!notText->empty()) return false;
    if (StartsWith(bytes, "\xFF\xFE", 2) || StartsWith(bytes, "\xFE\xFF", 2)) {
        DecodeUtf16(bytes, 2, bytes[0] == '\xFF', text);
        return true;
    }
    size_t zeros[2] = {0, 0};
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == 0) ++zeros[i % 2];
    if (zeros[0] + zeros[1] > 0) {
        size_t pairs = bytes.size() / 2;
        for (int side = 0; side < 2; ++side)
            if (zeros[side] * 4 >= pairs && zeros[1 - side] * 50 <= pairs) {
                // Zeros in the odd bytes: the high byte comes second.
                DecodeUtf16(bytes, 0, side == 1, text);
                return true;
            }
        *notText = Tr("This is not a text file (it holds zero bytes, as programs and pictures do): "
                      "save the words as Plain Text (.txt), UTF-8.");
        return false;
    }
    if (!DecodeUtf8(bytes, text)) {
        text->clear();
        for (unsigned char c : bytes) text->push_back(c >= 0x80 && c < 0xA0 ? Windows1252High[c - 0x80] : c);
    }
    return true;
}

// A line's first column: the text before its first TAB, else before its
// first ; or , (a spreadsheet's export), without the quotes a CSV export puts
// around it. *more is set when another column holds anything.
std::vector<uint32_t> FirstColumn(const std::vector<uint32_t> &line, bool *more)
{
    *more = false;
    size_t cut = line.size();
    for (uint32_t separator : {uint32_t('\t'), uint32_t(';'), uint32_t(',')}) {
        for (size_t i = 0; i < line.size() && cut == line.size(); ++i)
            if (line[i] == separator) cut = i;
        if (cut < line.size()) break;
    }
    for (size_t i = cut + 1; i < line.size(); ++i)
        if (!IsSpace(line[i]) && line[i] != ';' && line[i] != ',' && line[i] != '"') *more = true;
    size_t first = 0, last = cut;
    while (first < last && IsSpace(line[first])) ++first;
    while (last > first && IsSpace(line[last - 1])) --last;
    if (cut < line.size() && last - first >= 2 && line[first] == '"' && line[last - 1] == '"') {
        ++first;
        --last;
    }
    if (cut == line.size()) return line;
    return std::vector<uint32_t>(line.begin() + static_cast<long>(first), line.begin() + static_cast<long>(last));
}

uint32_t Capital(uint32_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ? c - 0x20 : c;
}

// The line as a teacher wrote it, in capitals where the letter has one in
// Latin-1 (año -> AÑO), shown safely, for the notes that set it beside its
// game form.
std::string WrittenInCapitals(const std::vector<uint32_t> &line)
{
    std::vector<uint32_t> capitals;
    size_t first = 0, last = line.size();
    while (first < last && IsSpace(line[first])) ++first;
    while (last > first && IsSpace(line[last - 1])) --last;
    for (size_t i = first; i < last; ++i) capitals.push_back(Capital(line[i]));
    return ShownText(capitals);
}

// How a word's letters change on the board beyond their case and spaces: an
// Ñ (one character, or N and a combining tilde) played as N, or accents and
// other marks taken off.
void LetterChanges(const std::vector<uint32_t> &word, bool *enye, bool *accents)
{
    *enye = *accents = false;
    for (size_t i = 0; i < word.size(); ++i) {
        uint32_t c = word[i];
        bool tildeOnN = c == 0x303 && i > 0 && (word[i - 1] == 'n' || word[i - 1] == 'N');
        if (c == 0xD1 || c == 0xF1 || tildeOnN)
            *enye = true;
        else if ((c >= 0xC0 && c < 0x180 && c != 0xD7 && c != 0xF7) || (c >= 0x218 && c <= 0x21B) || c == 0x1E9E ||
                 (c >= 0x300 && c <= 0x36F))
            *accents = true;
    }
}

// A line as written with its case evened out and its spaces dropped, to
// tell a word written twice from two words that become one on the board.
std::vector<uint32_t> Folded(const std::vector<uint32_t> &line)
{
    std::vector<uint32_t> folded;
    for (uint32_t c : line)
        if (!IsSpace(c) && !IsIgnored(c)) folded.push_back(Capital(c));
    return folded;
}

}  // namespace

std::string Utf8(const std::vector<uint32_t> &word)
{
    std::string out;
    for (uint32_t c : word) AppendUtf8(&out, c);
    return out;
}

bool IsUtf8(const std::string &bytes) { return DecodeUtf8(bytes, nullptr); }

std::string ShownText(const std::vector<uint32_t> &text)
{
    std::string out;
    size_t shown = 0;
    for (uint32_t c : text) {
        if (shown == MostShownCharacters) {
            out += "\u2026";
            break;
        }
        ++shown;
        if (IsUnsafe(c)) {
            char escaped[16];
            std::snprintf(escaped, sizeof escaped, c < 0x100 ? "\\x%02X" : "\\u%04X", static_cast<unsigned>(c));
            out += escaped;
        } else {
            AppendUtf8(&out, c);
        }
    }
    return out;
}

std::string ShownBytes(const std::string &bytes)
{
    std::vector<uint32_t> text;
    if (!DecodeUtf8(bytes, &text)) {
        text.clear();
        for (unsigned char c : bytes) text.push_back(c >= 0x80 ? 0xFFFD : c);
    }
    return ShownText(text);
}

std::string NotTextReason(const std::string &bytes)
{
    std::vector<uint32_t> text;
    std::string notText;
    DecodeWordFile(bytes, &text, &notText);
    return notText;
}

// A text's lines, at any line end (CR LF, LF or CR alone).
static std::vector<std::vector<uint32_t>> SplitLines(const std::vector<uint32_t> &text)
{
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

std::vector<std::vector<uint32_t>> WordFileLines(const std::string &bytes)
{
    std::vector<uint32_t> text;
    std::string notText;
    if (!DecodeWordFile(bytes, &text, &notText)) return {};
    return SplitLines(text);
}

std::string BoardRefusal(const std::string &form)
{
    WordOnBoard board = MeasureOnBoard(form);
    if (!board.FitsWordArea)
        return Printed(Tr("too long for the board: the word area shows only its first %d letters (any word of up to "
                          "%d letters fits)"),
                       board.LettersShown, MostLettersAlwaysShown());
    if (!board.TriedFit)
        return Printed(Tr("%d different letters to guess: with the wrong letters a game allows, its tried letters "
                          "would run into the score box (any word of up to %d different letters fits)"),
                       board.DifferentLetters, MostDifferentLettersAlwaysShown());
    return std::string();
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
            std::string shown = ShownText({c});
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
    std::vector<uint32_t> text;
    if (!DecodeWordFile(wordFileBytes, &text, &made.Error)) return made;
    std::vector<std::vector<uint32_t>> lines = SplitLines(text);
    // Each game form with the line that first gave it and that line as written.
    struct FirstSeen {
        int Line;
        std::vector<uint32_t> Written;
    };
    std::map<std::string, FirstSeen> seen;
    int columnsLine = 0, accentLine = 0;
    std::string accentText, accentForm;
    for (size_t i = 0; i < lines.size(); ++i) {
        int line = static_cast<int>(i + 1);
        bool more = false;
        std::vector<uint32_t> word = FirstColumn(lines[i], &more);
        if (more && columnsLine == 0) columnsLine = line;
        std::string form, reason;
        if (GameWord(word, &form, &reason) && !form.empty()) reason = BoardRefusal(form);
        if (!reason.empty()) {
            made.Refused.push_back({line, ShownText(lines[i]), reason});
            continue;
        }
        if (form.empty()) continue;
        auto found = seen.find(form);
        if (found != seen.end()) {
            // Written the same: a repeat, dropped. Written otherwise: two words
            // the board cannot tell apart, said so.
            if (Folded(found->second.Written) != Folded(word))
                made.Notes.push_back(Printed(Tr("lines %d and %d, %s and %s, are the same word on the board: "
                                                "played once"),
                                             found->second.Line, line, WrittenInCapitals(found->second.Written).c_str(),
                                             WrittenInCapitals(word).c_str()));
            continue;
        }
        seen[form] = {line, word};
        bool enye = false, accents = false;
        LetterChanges(word, &enye, &accents);
        if (enye)
            made.Notes.push_back(Printed(Tr("line %d: %s is played as %s: the board has no \u00D1"), line,
                                         WrittenInCapitals(word).c_str(), form.c_str()));
        else if (accents && accentLine == 0) {
            accentLine = line;
            accentText = WrittenInCapitals(word);
            accentForm = form;
        }
        made.Words.push_back(form);
        // Past the most the lists hold, the rest of the file is not looked at.
        if (made.Words.size() > static_cast<size_t>(MostWords)) break;
    }
    if (accentLine)
        made.Notes.push_back(Printed(Tr("accents are taken off, as the board has none: line %d, %s, is played as %s, "
                                        "and so on"),
                                     accentLine, accentText.c_str(), accentForm.c_str()));
    if (columnsLine)
        made.Notes.push_back(Printed(Tr("from line %d on, lines hold more than one column (a TAB, ; or , between "
                                        "them): only the first column of each line is played"),
                                     columnsLine));
    if (!made.Refused.empty()) return made;
    int count = static_cast<int>(made.Words.size());
    if (count == 0) {
        made.Error = Tr("the file holds no word");
        return made;
    }
    if (count > MostWords) {
        made.Error = Printed(Tr("the file holds more than %d words: the game's thirty lists hold at most %d "
                                "(200 lines each)"),
                             static_cast<int>(MostWords), static_cast<int>(MostWords));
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
    // A new file of its own: whatever stands at the temporary name (a file
    // left by a run that was stopped, or a link planted there) goes, and the
    // file is made afresh, never through a link.
    unlink(part.c_str());
    int fd = open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    FILE *file = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (fd >= 0 && !file) close(fd);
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
