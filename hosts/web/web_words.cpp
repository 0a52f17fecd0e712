// The page's "Your words" panel calls this: the same making and checking as
// kalundo-lists, run in the page on the words pasted, opened or given in its
// link, writing the lists into the game's own folder before the game starts.
#include <algorithm>
#include <cstdio>
#include <string>
#include "lists/i18n.h"
#include "lists/json_string.h"
#include "lists/lists.h"

namespace {

// What the page asks of KalundoWords.
enum : int { CheckWords = 0, WriteLists = 1, ReadFile = 2 };

// The most refused lines an answer names: a screenful in the panel, and a
// bounded answer however many lines a pasted text holds.
enum : size_t { MostRefusedShown = 20 };

// The words file as MakeLists reads it, as UTF-8 with its lines ended by LF,
// without the byte order mark an editor may have put before it.
std::string TextAsRead(const std::string &bytes)
{
    std::string text;
    for (std::vector<uint32_t> &line : WordFileLines(bytes)) {
        if (text.empty() && !line.empty() && line[0] == 0xFEFF) line.erase(line.begin());
        text += Utf8(line) + '\n';
    }
    return text;
}

std::string Result;  // the last answer, kept until the next call

}  // namespace

// Called by the page with the bytes of the words (`length` of them at
// `bytes`, one word a line): a file's bytes as they are, whatever its
// encoding (UTF-16 and the rest are told apart here, as by kalundo-lists
// make), or the UTF-8 of what was typed, pasted or given in a link. The page
// bounds `length` before it calls; past MostWordFileBytes it is refused here
// too. With `mode` 0 it only says what `make` would do; with 2 it also gives
// the words as read, as "text" (UTF-8, lines ended by LF), for the panel's
// box; with 1 it also writes the thirty lists into the current folder, where
// the game reads them, and checks that folder as `check` does. Answers in JSON:
//   {"ok": true|false, "words": ["GATO", ...], "refused": [{"line": 2, "text":
//    "4x4", "reason": "..."}], "refusedMore": 0, "error": "...", "notes":
//    ["line 4: ..."], "spread": "...", "check": "...", "problems":
//    ["LISTE3.TXT:2: ..."], "text": "..."}
// "refused" names at most MostRefusedShown lines, "refusedMore" counts the
// others. "error" is a whole sentence (a file that is no text says so and how
// to save it as plain text); "notes" say what the board plays otherwise than
// written; the input's text in them is shown safely (control characters
// escaped, long lines cut). The answer stays valid until the next call.
extern "C" const char *KalundoWords(const char *bytes, int length, int mode)
{
    std::string words = bytes && length > 0 ? std::string(bytes, static_cast<size_t>(length)) : std::string();
    MadeLists made;
    if (words.size() > static_cast<size_t>(MostWordFileBytes)) {
        made.Plan = {0, 0, 0};
        made.Spread = 0;
        made.Error =
            Tr("This is larger than 1 MB, which no word list needs (6000 words take about 60 KB): "
               "is it the right file?");
    } else {
        made = MakeLists(words);
    }
    bool ok = made.Refused.empty() && made.Error.empty();
    std::string problems, check;
    if (ok && mode == WriteLists) {
        std::string error;
        if (!WriteListFiles(".", made, &error)) {
            ok = false;
            made.Error = error;
        } else {
            FolderCheck folder = CheckFolder(".");
            for (const ListFinding &finding : folder.Findings) {
                if (!finding.Problem) continue;
                if (!problems.empty()) problems += ",";
                problems += JsonString(FindingText(finding));
            }
            check = CheckSummary(Tr("The game's folder"), folder);
            ok = folder.Problems == 0;
        }
    }
    std::string list;
    for (const std::string &word : made.Words) {
        if (!list.empty()) list += ',';
        list += JsonString(word);
    }
    std::string refused;
    size_t shown = std::min(made.Refused.size(), static_cast<size_t>(MostRefusedShown));
    for (size_t i = 0; i < shown; ++i) {
        const RefusedWord &word = made.Refused[i];
        refused += std::string(refused.empty() ? "" : ",") + "{\"line\":" + std::to_string(word.Line) +
                   ",\"text\":" + JsonString(word.Text) + ",\"reason\":" + JsonString(word.Reason) + "}";
    }
    std::string notes;
    for (const std::string &note : made.Notes) {
        if (!notes.empty()) notes += ',';
        notes += JsonString(note);
    }
    std::string spread;
    if (made.Refused.empty() && made.Error.empty()) spread = SpreadText(made.Spread);
    Result = std::string("{\"ok\":") + (ok ? "true" : "false") + ",\"words\":[" + list + "],\"refused\":[" + refused +
             "],\"refusedMore\":" + std::to_string(made.Refused.size() - shown) +
             ",\"error\":" + JsonString(made.Error) + ",\"notes\":[" + notes + "],\"spread\":" + JsonString(spread) +
             ",\"check\":" + JsonString(check) + ",\"problems\":[" + problems + "]" +
             (mode == ReadFile ? ",\"text\":" + JsonString(TextAsRead(words)) : "") + "}";
    return Result.c_str();
}
