// `kalundo-lists check`: every file of a data folder read by the game's own
// readers, and what each game would meet in them, with how to mend it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include "game/list_reader.h"
#include "platform/data_file.h"
#include "screen/key_labels.h"
#include "lists/lists.h"

const char *const PictureNames[5] = {"tete.bmp", "corps.bmp", "bras1.bmp", "bras2.bmp", "jambe.bmp"};

// What the figure lacks without each picture, in PictureNames' order.
static const char *const PictureParts[5] = {
    "the figure's head (and the title screen its picture)", "the figure's body", "the figure's first arm",
    "the figure's second arm", "the figure's legs"};

std::string ListFileName(int number) { return "LISTE" + std::to_string(number) + ".TXT"; }

namespace {

struct Checker {
    FolderCheck Result{{}, 0, 0};

    void Add(const std::string &file, int line, bool problem, const std::string &what, const std::string &mend)
    {
        Result.Findings.push_back({file, line, problem, what, mend});
        if (problem) ++Result.Problems;
    }
};

// The entry as a message shows it, in quotes: UTF-8 as it is, other bytes
// outside ASCII and control characters as \xNN.
std::string Quoted(const std::string &entry)
{
    bool utf8 = IsUtf8(entry);
    std::string out = "\"";
    for (unsigned char c : entry) {
        if (c < 0x20 || c == 0x7f || (c >= 0x80 && !utf8)) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

bool Guessable(uint8_t c) { return c >= 'A' && c <= 'Z'; }

// How to write an entry so that the game can play it, from the same rules as
// `make`; empty when there is no such form.
std::string Suggestion(const std::string &entry)
{
    std::vector<std::vector<uint32_t>> lines = WordFileLines(entry);
    if (lines.size() != 1) return std::string();
    std::string form, reason;
    if (!GameWord(lines[0], &form, &reason) || form.empty() || form == entry) return std::string();
    return form;
}

// One entry of a list that the game can draw: what a game on it would meet.
void CheckEntry(Checker *checker, const std::string &file, int line, const std::string &entry,
                const ListLineInfo &info)
{
    if (entry.find('\n') != std::string::npos) {
        checker->Add(file, line, true,
                     "lines end in LF alone, which the game reads as a character of the word: "
                     "everything up to the next CR or the end of the file is this one word " +
                         Quoted(entry) + ", which cannot be won",
                     "save the file with DOS line ends (CR LF), or make the lists with kalundo-lists make");
        return;
    }
    if (info.Skipped > 0) {
        checker->Add(file, line, true,
                     "a line of " + std::to_string(255 + info.Skipped) +
                         " characters: the game keeps only the first 255",
                     "shorten the line");
        return;
    }
    if (entry.empty()) {
        checker->Add(file, line, true, "a blank line: the game can draw it as an empty word, won without a click",
                     "delete the line");
        return;
    }
    std::string bad;
    for (size_t i = 0; i < entry.size(); ++i) {
        uint8_t c = static_cast<uint8_t>(entry[i]);
        if (!Guessable(c) && c != '-') {
            bad = entry;
            break;
        }
    }
    if (!bad.empty()) {
        std::string suggestion = Suggestion(entry);
        checker->Add(file, line, true,
                     Quoted(entry) +
                         " holds characters other than the capitals A to Z and -: the keys have only A to Z, "
                         "so a game on this word cannot be won",
                     suggestion.empty() ? "write it with the capitals A to Z only (and - between two parts)"
                                        : "write it as " + suggestion);
        return;
    }
    bool nothingToGuess = true;
    for (size_t i = 1; i < entry.size(); ++i)
        if (Guessable(static_cast<uint8_t>(entry[i]))) nothingToGuess = false;
    if (nothingToGuess)
        checker->Add(file, line, true,
                     Quoted(entry) + " has no letter to guess after its first, which is shown: "
                                     "the game counts it won without a click",
                     "use words of at least two letters");
}

void CheckList(Checker *checker, const std::string &folder, int number)
{
    std::string name = ListFileName(number);
    FILE *file = OpenForReading((folder + "/" + name).c_str());
    if (!file) {
        int error = errno;
        if (error == ENOENT)
            checker->Add(name, 0, true,
                         "missing: a game that draws list " + std::to_string(number) +
                             " stops the run with \"Runtime error 002\"",
                         "write it (every one of LISTE1.TXT to LISTE30.TXT must be there), "
                         "or make the lists with kalundo-lists make");
        else
            checker->Add(name, 0, true,
                         std::string("cannot be opened (") + std::strerror(error) +
                             "): a game that draws it stops the run with a runtime error",
                         "make it readable");
        return;
    }
    // The game's own loop, without its cut at 200 lines, so that the lines
    // past the 200th can be counted.
    int lines = 0;
    int crOnly = 0, firstCrOnly = 0;
    bool lastWithoutEnd = false, ctrlZ = false, readFailed = false;
    for (;;) {
        bool failed = false;
        bool atEnd = ListAtEnd(file, &failed);
        if (failed) {
            readFailed = true;
            break;
        }
        if (atEnd) {
            // A Ctrl-Z: the game reads nothing after it.
            int c = std::getc(file);
            if (c == 26) {
                while ((c = std::getc(file)) == 26) {
                }
                ctrlZ = c != EOF;
            }
            break;
        }
        Str255 entry;
        ListLineInfo info;
        if (!ReadListLine(file, &entry, &info)) {
            readFailed = true;
            break;
        }
        ++lines;
        if (lines > MostLinesPerList) continue;
        CheckEntry(checker, name, lines, std::string(reinterpret_cast<const char *>(entry.Chars), entry.Length),
                   info);
        ++checker->Result.Words;
        if (info.End == ListLineEnd::Cr && ++crOnly == 1) firstCrOnly = lines;
        lastWithoutEnd = info.End == ListLineEnd::FileEnd;
    }
    std::fclose(file);
    if (readFailed) {
        checker->Add(name, lines + 1, true, "cannot be read: a game that draws this list stops the run with a runtime error",
                     "copy the file again");
        return;
    }
    if (ctrlZ)
        checker->Add(name, lines, true,
                     "a Ctrl-Z (end-of-file mark) after line " + std::to_string(lines) +
                         " ends the list: the game never reads what follows it",
                     "delete the Ctrl-Z");
    if (lines == 0)
        checker->Add(name, 0, true, "holds no line: a game that draws it stops the run with \"Runtime error 100\"",
                     "write at least 2 words in it");
    else if (lines == 1)
        checker->Add(name, 1, true,
                     "holds a single line: the run ends after a game on this list",
                     "write at least 2 lines in it (the same word twice will do)");
    else if (lines > MostLinesPerList) {
        checker->Add(name, MostLinesPerList + 1, true,
                     "holds " + std::to_string(lines) +
                         " lines: the game plays with the first 200 only, lines 201 to " + std::to_string(lines) +
                         " are never drawn",
                     "move the lines past the 200th to another list");
    }
    if (crOnly > 0)
        checker->Add(name, firstCrOnly, false,
                     crOnly == 1 ? "this line ends in CR alone; the game reads it as a line end all the same"
                                 : std::to_string(crOnly) +
                                       " lines, from this one, end in CR alone; the game reads them as line ends all the same",
                     "DOS text ends its lines in CR LF");
    if (lastWithoutEnd && lines > 0 && lines <= MostLinesPerList)
        checker->Add(name, lines, false, "the last line has no line end; the game reads it all the same",
                     "DOS text ends its last line in CR LF too");
}

void CheckAlpha(Checker *checker, const std::string &folder)
{
    const std::string name = "ALPHA.TXT";
    const std::string mend = "write the 26 capitals on one line: ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    FILE *file = OpenForReading((folder + "/" + name).c_str());
    if (!file) {
        int error = errno;
        checker->Add(name, 0, true,
                     error == ENOENT ? "missing: the game stops at its start with \"Runtime error 002\""
                                     : std::string("cannot be opened (") + std::strerror(error) +
                                           "): the game stops at its start with a runtime error",
                     mend);
        return;
    }
    uint8_t labels[KeyLabelBufferSize + 1];
    bool failed = false;
    int n = ReadKeyLabels(file, labels, &failed);
    std::fclose(file);
    if (failed) {
        checker->Add(name, 1, true, "cannot be read: the game stops at its start with a runtime error", mend);
        return;
    }
    if (n < 26) {
        checker->Add(name, 1, true,
                     "holds " + std::to_string(n) +
                         " characters, line ends included, where the keys need 26 labels: the keys past the " +
                         std::to_string(n) + "th show nothing",
                     mend);
        return;
    }
    std::string wrong;
    for (int k = 1; k <= 26; ++k) {
        if (labels[k] == 'A' + k - 1) continue;
        if (!wrong.empty()) wrong += ", ";
        char text[64];
        if (labels[k] >= 0x21 && labels[k] < 0x7f)
            std::snprintf(text, sizeof text, "the %c key shows %c", 'A' + k - 1, labels[k]);
        else
            std::snprintf(text, sizeof text, "the %c key shows the character \\x%02X", 'A' + k - 1, labels[k]);
        wrong += text;
    }
    if (!wrong.empty())
        checker->Add(name, 1, true,
                     "a key's label is not its letter (" + wrong + "): each key still answers with its own letter",
                     mend);
}

void CheckPictures(Checker *checker, const std::string &folder)
{
    for (int i = 0; i < 5; ++i) {
        FILE *file = OpenForReading((folder + "/" + PictureNames[i]).c_str());
        if (file) {
            std::fclose(file);
            continue;
        }
        int error = errno;
        checker->Add(PictureNames[i], 0, true,
                     (error == ENOENT ? std::string("missing") : std::string("cannot be opened (") + std::strerror(error) + ")") +
                         ": the game draws the hanged man without " + PictureParts[i],
                     "copy it from the game's installed data folder (kalundo-lists make writes it too)");
    }
}

}  // namespace

FolderCheck CheckFolder(const std::string &folder)
{
    Checker checker;
    for (int number = 1; number <= ListCount; ++number) CheckList(&checker, folder, number);
    CheckAlpha(&checker, folder);
    CheckPictures(&checker, folder);
    return checker.Result;
}

std::string FindingText(const ListFinding &finding)
{
    std::string text = finding.File;
    if (finding.Line > 0) {
        text += ':';
        text += std::to_string(finding.Line);
    }
    text += finding.Problem ? ": " : ": note: ";
    text += finding.What + "\n    mend: " + finding.Mend + "\n";
    return text;
}

std::string CheckSummary(const std::string &folder, const FolderCheck &check)
{
    int notes = static_cast<int>(check.Findings.size()) - check.Problems;
    std::string notesText = notes == 0 ? "" : notes == 1 ? " (1 note)" : " (" + std::to_string(notes) + " notes)";
    if (check.Problems == 0)
        return folder + ": every game plays as meant, " + std::to_string(check.Words) + " words in 30 lists" +
               notesText + "\n";
    return folder + ": " + std::to_string(check.Problems) + (check.Problems == 1 ? " problem" : " problems") +
           notesText + ": some games would not play as meant\n";
}
