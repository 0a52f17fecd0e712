// The page's "Your words" panel calls this: the same making and checking as
// kalundo-lists, run in the page on the words pasted, opened or given in its
// link, writing the lists into the game's own folder before the game starts.
#include <cstdio>
#include <string>
#include "lists/i18n.h"
#include "lists/lists.h"

namespace {

std::string Json(const std::string &text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string Result;  // the last answer, kept until the next call

}  // namespace

// Called by the page with the words as UTF-8 (one a line). With `write` 0 it
// only says what `make` would do; with 1 it also writes the thirty lists into
// the current folder, where the game reads them, and checks that folder as
// `check` does. Answers in JSON:
//   {"ok": true|false, "words": ["GATO", ...], "refused": [{"line": 2, "text":
//    "4x4", "reason": "..."}], "error": "...", "spread": "...", "check": "...",
//    "problems": ["LISTE3.TXT:2: ..."]}
// The answer stays valid until the next call.
extern "C" const char *KalundoWords(const char *words, int write)
{
    MadeLists made = MakeLists(words ? words : "");
    bool ok = made.Refused.empty() && made.Error.empty();
    std::string problems, check;
    if (ok && write) {
        std::string error;
        if (!WriteListFiles(".", made, &error)) {
            ok = false;
            made.Error = error;
        } else {
            FolderCheck folder = CheckFolder(".");
            for (const ListFinding &finding : folder.Findings) {
                if (!finding.Problem) continue;
                if (!problems.empty()) problems += ",";
                problems += Json(FindingText(finding));
            }
            check = CheckSummary(Tr("The game's folder"), folder);
            ok = folder.Problems == 0;
        }
    }
    std::string list;
    for (const std::string &word : made.Words) list += (list.empty() ? "" : ",") + Json(word);
    std::string refused;
    for (const RefusedWord &word : made.Refused)
        refused += std::string(refused.empty() ? "" : ",") + "{\"line\":" + std::to_string(word.Line) +
                   ",\"text\":" + Json(word.Text) + ",\"reason\":" + Json(word.Reason) + "}";
    std::string spread;
    if (made.Refused.empty() && made.Error.empty()) spread = SpreadText(made.Spread);
    Result = std::string("{\"ok\":") + (ok ? "true" : "false") + ",\"words\":[" + list + "],\"refused\":[" + refused +
             "],\"error\":" + Json(made.Error) + ",\"spread\":" + Json(spread) + ",\"check\":" + Json(check) +
             ",\"problems\":[" + problems + "]}";
    return Result.c_str();
}
