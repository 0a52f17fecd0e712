// Reading the faces' art files (text/faces/*.glyphs) and encoding each drawn
// glyph into the face's glyph string. Used at build time by the encoder
// (tools/glyphenc.cpp) and by the tests; the game itself never reads art.
//
// An art file, after '#' comment lines and blank lines:
//   face <Name> gradient|solid default <default string>
//   glyph <code> [<code>...] box <left> <top> <right> [<bottom>]   # comment
//   .....#.....
//   ....###....
// The rows of '#' (plotted) and '.' (not plotted) start at the box's top row,
// each exactly right - left + 1 wide. Gradient boxes take four numbers 0..35,
// solid boxes three numbers 0..63. No rows make a header-only glyph.
// A glyph line may end in `runs <commands>` to keep a glyph string whose runs
// are split otherwise than longest first; the commands must draw the art.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct GlyphArtEntry {
    std::vector<int> Codes;   // the codes that share this string
    std::string Glyph;        // header and runs, bytes as the face's format has them
    std::string Runs;         // the runs as given on the glyph line, or empty
    int Line;                 // the glyph line in the art file, from 1
};

struct GlyphArt {
    bool HasFace = false;     // false for a file with no face line yet (no art at all)
    std::string FaceName;
    bool Gradient = false;
    std::string Default;
    std::vector<GlyphArtEntry> Glyphs;
};

namespace GlyphArtDetail {

inline std::string Trim(const std::string &s)
{
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

inline std::vector<std::string> Words(const std::string &s)
{
    std::vector<std::string> words;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
        size_t b = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t') ++i;
        if (i > b) words.push_back(s.substr(b, i - b));
    }
    return words;
}

// A decimal number 0..9999, or -1 when `word` is not one.
inline int Number(const std::string &word)
{
    if (word.empty() || word.size() > 4) return -1;
    int v = 0;
    for (char ch : word) {
        if (ch < '0' || ch > '9') return -1;
        v = v * 10 + (ch - '0');
    }
    return v;
}

inline bool IsArtRow(const std::string &s)
{
    if (s.empty()) return false;
    for (char ch : s) {
        if (ch != '#' && ch != '.') return false;
    }
    return true;
}

// Appends one run of `count` positions in the gradient format: longest pieces
// first, 16 8 4 3 2 1.
inline void AppendGradientRun(std::string &out, int count, bool plot)
{
    static const int sizes[] = {16, 8, 4, 3, 2, 1};
    static const char plots[] = "PHDCB1";
    static const char skips[] = "phdcb0";
    for (int k = 0; k < 6; ++k) {
        while (count >= sizes[k]) {
            out.push_back(plot ? plots[k] : skips[k]);
            count -= sizes[k];
        }
    }
}

// Appends one run in the solid format: 32s first, then the rest.
inline void AppendSolidRun(std::string &out, int count, bool plot)
{
    int base = plot ? 64 : 96;
    while (count > 32) {
        out.push_back(static_cast<char>(base + 32));
        count -= 32;
    }
    if (count > 0) out.push_back(static_cast<char>(base + count));
}

// The positions that `runs` plots, one flag each, as far as the last plotted
// one; false when a character is no run command of the face's format.
inline bool DecodeGlyphRuns(const std::string &runs, bool gradient, std::vector<bool> &plotted)
{
    plotted.clear();
    for (char ch : runs) {
        int c = static_cast<uint8_t>(ch), count;
        bool plot;
        if (gradient) {
            if (ch == '0' || ch == '1') { count = 1; plot = ch == '1'; }
            else if (std::string("BCDHP").find(ch) != std::string::npos) { count = c - 64; plot = true; }
            else if (std::string("bcdhp").find(ch) != std::string::npos) { count = c - 96; plot = false; }
            else return false;
        } else {
            if (c >= 65 && c <= 96) { count = c - 64; plot = true; }
            else if (c >= 97 && c <= 128) { count = c - 96; plot = false; }
            else return false;
        }
        plotted.insert(plotted.end(), static_cast<size_t>(count), plot);
    }
    while (!plotted.empty() && !plotted.back()) plotted.pop_back();
    return true;
}

}  // namespace GlyphArtDetail

// The runs of a box read row by row from its top-left corner, `plotted` one
// flag per position: alternating plotted and unplotted runs, the trailing
// unplotted positions dropped. Called by ReadGlyphArt once per glyph.
inline std::string EncodeGlyphRuns(const std::vector<bool> &plotted, bool gradient)
{
    size_t end = plotted.size();
    while (end > 0 && !plotted[end - 1]) --end;
    std::string out;
    size_t i = 0;
    while (i < end) {
        size_t j = i;
        while (j < end && plotted[j] == plotted[i]) ++j;
        int count = static_cast<int>(j - i);
        if (gradient) GlyphArtDetail::AppendGradientRun(out, count, plotted[i]);
        else GlyphArtDetail::AppendSolidRun(out, count, plotted[i]);
        i = j;
    }
    return out;
}

// A face's header: gradient, four numbers 0..35 as 97 + n; solid, three
// numbers 0..63 as 65 + n. Called by ReadGlyphArt once per glyph.
inline std::string EncodeGlyphHeader(const std::vector<int> &box, bool gradient)
{
    std::string out;
    for (int n : box) out.push_back(static_cast<char>((gradient ? 97 : 65) + n));
    return out;
}

// Checks a header string: the right length, every number in range, left not
// right of right, top not below bottom. Empty when fine, else the complaint.
// Called for a face's default string, from the art file or the build.
inline std::string CheckGlyphHeader(const std::string &header, bool gradient)
{
    size_t size = gradient ? 4 : 3;
    int base = gradient ? 97 : 65, top = gradient ? 35 : 63;
    if (header.size() != size) {
        return "a " + std::string(gradient ? "gradient" : "solid") + " header has " +
               std::to_string(size) + " characters";
    }
    std::vector<int> n;
    for (char ch : header) {
        int v = static_cast<uint8_t>(ch) - base;
        if (v < 0 || v > top) return "header character '" + std::string(1, ch) + "' is out of range";
        n.push_back(v);
    }
    if (n[0] > n[2]) return "the box's left column is right of its right column";
    if (gradient && n[1] > n[3]) return "the box's top row is below its bottom row";
    return "";
}

// Reads a whole art file, given as its text. On success fills `art` and
// returns true; otherwise `error` says what is wrong, as "line N: ...". Called
// by the encoder once per face at build time.
inline bool ReadGlyphArt(const std::string &text, GlyphArt &art, std::string &error)
{
    using namespace GlyphArtDetail;
    art = GlyphArt();
    bool used[256] = {};
    std::vector<bool> plotted;
    std::vector<int> box;
    int width = 0, rows = 0;
    bool inGlyph = false;

    auto fail = [&](int line, const std::string &what) {
        error = "line " + std::to_string(line) + ": " + what;
        return false;
    };
    auto finish = [&]() {
        if (!inGlyph) return true;
        GlyphArtEntry &entry = art.Glyphs.back();
        std::string runs = EncodeGlyphRuns(plotted, art.Gradient);
        if (!entry.Runs.empty()) {
            std::vector<bool> given, drawn = plotted;
            while (!drawn.empty() && !drawn.back()) drawn.pop_back();
            if (!DecodeGlyphRuns(entry.Runs, art.Gradient, given))
                return fail(entry.Line, "the runs hold a character that is no run command");
            if (given != drawn) return fail(entry.Line, "the runs given do not draw the art below them");
            runs = entry.Runs;
        }
        entry.Glyph = EncodeGlyphHeader(box, art.Gradient) + runs;
        if (entry.Glyph.size() > 255) {
            return fail(entry.Line, "the glyph string is " + std::to_string(entry.Glyph.size()) +
                                        " characters long, more than 255");
        }
        inGlyph = false;
        return true;
    };

    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        std::string line = Trim(text.substr(pos, nl - pos));
        pos = nl + 1;
        ++lineNo;
        if (line.empty()) continue;

        if (inGlyph && IsArtRow(line)) {
            if (static_cast<int>(line.size()) != width) {
                return fail(lineNo, "art row " + std::to_string(rows + 1) + " is " +
                                        std::to_string(line.size()) + " wide, the box is " +
                                        std::to_string(width));
            }
            for (char ch : line) plotted.push_back(ch == '#');
            ++rows;
            continue;
        }
        if (line[0] == '#') continue;  // a comment
        if (line[0] == '.') return fail(lineNo, "art rows hold only '#' and '.'");

        std::string body = line.substr(0, line.find('#'));
        std::vector<std::string> words = Words(body);
        if (words[0] == "face") {
            if (art.HasFace) return fail(lineNo, "a second face line");
            if (words.size() != 5 || words[3] != "default" ||
                (words[2] != "gradient" && words[2] != "solid")) {
                return fail(lineNo, "expected: face <Name> gradient|solid default <string>");
            }
            art.HasFace = true;
            art.FaceName = words[1];
            art.Gradient = words[2] == "gradient";
            art.Default = words[4];
            std::string why = CheckGlyphHeader(art.Default, art.Gradient);
            if (!why.empty()) return fail(lineNo, "the default string: " + why);
            continue;
        }
        if (words[0] != "glyph") {
            if (inGlyph) return fail(lineNo, "art rows hold only '#' and '.'");
            return fail(lineNo, "expected a face or glyph line");
        }
        if (!art.HasFace) return fail(lineNo, "a glyph before the face line");
        if (!finish()) return false;

        GlyphArtEntry entry;
        entry.Line = lineNo;
        size_t k = 1;
        for (; k < words.size() && words[k] != "box"; ++k) {
            int code = Number(words[k]);
            if (code < 0 || code > 255) return fail(lineNo, "'" + words[k] + "' is no code 0..255");
            if (used[code]) return fail(lineNo, "code " + std::to_string(code) + " has a glyph already");
            used[code] = true;
            entry.Codes.push_back(code);
        }
        if (entry.Codes.empty()) return fail(lineNo, "a glyph line names no code");
        if (k == words.size()) return fail(lineNo, "expected: box <left> <top> <right>" +
                                                   std::string(art.Gradient ? " <bottom>" : ""));
        size_t boxEnd = words.size();
        if (boxEnd >= 2 && words[boxEnd - 2] == "runs") {
            entry.Runs = words[boxEnd - 1];
            boxEnd -= 2;
        }
        size_t numbers = boxEnd - k - 1;
        size_t want = art.Gradient ? 4 : 3;
        if (numbers != want) {
            return fail(lineNo, "a " + std::string(art.Gradient ? "gradient" : "solid") + " box has " +
                                    std::to_string(want) + " numbers");
        }
        box.clear();
        int limit = art.Gradient ? 35 : 63;
        for (size_t b = k + 1; b < boxEnd; ++b) {
            int v = Number(words[b]);
            if (v < 0 || v > limit) {
                return fail(lineNo, "box number '" + words[b] + "' is outside 0.." + std::to_string(limit));
            }
            box.push_back(v);
        }
        if (box[0] > box[2]) return fail(lineNo, "the box's left column is right of its right column");
        if (art.Gradient && box[1] > box[3]) return fail(lineNo, "the box's top row is below its bottom row");
        width = box[2] - box[0] + 1;
        rows = 0;
        plotted.clear();
        art.Glyphs.push_back(entry);
        inGlyph = true;
    }
    return finish();
}
