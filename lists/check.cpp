// `kalundo-lists check`: every file of a data folder read by the game's own
// readers, and what each game would meet in them, with how to mend it.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include "game/list_reader.h"
#include "platform/data_file.h"
#include "screen/key_labels.h"
#include "lists/i18n.h"
#include "lists/lists.h"

// Walks a data folder the way the game would and turns what it meets into findings, each with the
// fault and how to mend it. CheckFolder passes one Checker through the lists, the key labels and
// the pictures in turn, so findings gather in that order in a shared FolderCheck. For a list,
// CheckList reads line by line with the game's readers, hands the entries a game can draw to
// CheckEntry, and then judges the list as a whole. FindingText and CheckSummary afterwards turn
// the result into printed text, and both rely on the problem flag and count that Checker::Add
// keeps in step.
const char *const PictureNames[5] = {"tete.bmp", "corps.bmp", "bras1.bmp", "bras2.bmp", "jambe.bmp"};

// The number is neither padded nor checked against ListCount: 7 gives LISTE7.TXT, and staying
// within 1 to 30 is up to the caller.
std::string ListFileName(int number) { return "LISTE" + std::to_string(number) + ".TXT"; }

namespace {

struct Checker {
    // FolderCheck gives its counters no initial values, so they are set to zero here before Add
    // and CheckList count up from them.
    FolderCheck Result{{}, 0, 0};

    // Findings should be added through here, because CheckSummary takes the number of notes as the
    // findings less Problems. A `line` of 0 stands for the whole file.
    void Add(const std::string &file, int line, bool problem, const std::string &what, const std::string &mend)
    {
        Result.Findings.push_back({file, line, problem, what, mend});
        if (problem) ++Result.Problems;
    }
};

// The entry as a message shows it, in quotes: UTF-8 as ShownBytes shows it;
// other bytes outside ASCII and control characters as \xNN; cut after
// MostShownCharacters characters with "…".
std::string Quoted(const std::string &entry)
{
    std::string out = "\"";
    // Well-formed UTF-8 leaves both the escaping and the cut to ShownBytes; the loop below serves
    // only entries in some other encoding.
    if (IsUtf8(entry)) {
        out += ShownBytes(entry);
        return out + "\"";
    }
    // One byte counts as one character towards the cut, even when it prints as four. "CAF"
    // followed by the byte C9 is not UTF-8, and comes out as "CAF\xC9" in quotes.
    for (size_t i = 0; i < entry.size(); ++i) {
        if (i == MostShownCharacters) {
            out += "\u2026";
            break;
        }
        // Through a signed char, a byte such as C9 would be negative and print with its sign
        // extended, so it is made unsigned first.
        unsigned char c = static_cast<unsigned char>(entry[i]);
        if (c < 0x20 || c >= 0x7f) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

// The hyphen is left out on purpose: it is allowed in an entry but is no letter to guess, so
// callers test for it separately.
bool Guessable(uint8_t c) { return c >= 'A' && c <= 'Z'; }

// How to write an entry so that the game can play it, from the same rules as
// `make`; empty when there is no such form.
std::string Suggestion(const std::string &entry)
{
    // The entry is decoded as if it were a whole words file, so its encoding is judged from its
    // own bytes alone. If it splits into more or fewer than one line, there is no single word to
    // suggest.
    std::vector<std::vector<uint32_t>> lines = WordFileLines(entry);
    if (lines.size() != 1) return std::string();
    std::string form, reason;
    // GameWord returns true with an empty form for an empty line, so success alone is not enough.
    // A form equal to the entry is dropped too, since advising the same spelling would mend
    // nothing.
    if (!GameWord(lines[0], &form, &reason) || form.empty() || form == entry) return std::string();
    return form;
}

// One entry of a list that the game can draw: what a game on it would meet.
void CheckEntry(Checker *checker, const std::string &file, int line, const std::string &entry,
                const ListLineInfo &info)
{
    // Each test returns once it has reported, so an entry gets at most one finding and the order
    // decides which. LF comes first because a file with LF line ends reads as one long entry,
    // which would often also be over 255 characters, and "shorten the line" would then be the
    // wrong advice.
    if (entry.find('\n') != std::string::npos) {
        checker->Add(file, line, true,
                     Printed(Tr("lines end in LF alone, which the game reads as a character of the word: "
                                "everything up to the next CR or the end of the file is this one word %s, "
                                "which cannot be won"),
                             Quoted(entry).c_str()),
                     Tr("save the file with DOS line ends (CR LF), or make the lists with kalundo-lists make"));
        return;
    }
    if (info.Skipped > 0) {
        // Skipped counts the characters dropped after the 255 kept, so the sum is the line's full
        // length: 45 skipped is reported as 300.
        checker->Add(file, line, true,
                     Printed(Tr("a line of %d characters: the game keeps only the first 255"), 255 + info.Skipped),
                     Tr("shorten the line"));
        return;
    }
    // Must come before the test for letters to guess, which an empty entry would also meet, with a
    // less useful message.
    if (entry.empty()) {
        checker->Add(file, line, true, Tr("a blank line: the game can draw it as an empty word, won without a click"),
                     Tr("delete the line"));
        return;
    }
    // Doubles as the flag that an unplayable character was found. That works because the entry
    // cannot be empty by this point.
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
                     Printed(Tr("%s holds characters other than the capitals A to Z and -: the keys have only A to Z, "
                                "so a game on this word cannot be won"),
                             Quoted(entry).c_str()),
                     suggestion.empty() ? Tr("write it with the capitals A to Z only (and - between two parts)")
                                        : Printed(Tr("write it as %s"), suggestion.c_str()));
        return;
    }
    bool nothingToGuess = true;
    // Starts at 1 because the first character is shown to the player. "A" and "A-" leave nothing
    // to guess, while "AB" leaves the B.
    for (size_t i = 1; i < entry.size(); ++i)
        if (Guessable(static_cast<uint8_t>(entry[i]))) nothingToGuess = false;
    if (nothingToGuess)
        checker->Add(file, line, true,
                     Printed(Tr("%s has no letter to guess after its first, which is shown: "
                                "the game counts it won without a click"),
                             Quoted(entry).c_str()),
                     Tr("use words of at least two letters"));
    else if (std::string why = BoardRefusal(entry); !why.empty())
        checker->Add(file, line, true, Printed("%s: %s", Quoted(entry).c_str(), why.c_str()),
                     Tr("use a shorter word, or one with fewer different letters"));
}

void CheckList(Checker *checker, const std::string &folder, int number)
{
    std::string name = ListFileName(number);
    FILE *file = OpenForReading((folder + "/" + name).c_str());
    if (!file) {
        // Saved at once, since the calls that build the message may change errno before it is
        // used.
        int error = errno;
        if (error == ENOENT)
            checker->Add(
                name, 0, true,
                Printed(Tr("missing: a game that draws list %d stops the run with \"Runtime error 002\""), number),
                Tr("write it (every one of LISTE1.TXT to LISTE30.TXT must be there), "
                   "or make the lists with kalundo-lists make"));
        else
            checker->Add(name, 0, true,
                         Printed(Tr("cannot be opened (%s): a game that draws it stops the run with a runtime error"),
                                 std::strerror(error)),
                         Tr("make it readable"));
        return;
    }
    // The game's own loop, without its cut at 200 lines, so that the lines
    // past the 200th can be counted.
    int lines = 0;
    // Lines ending in CR alone are counted and reported in a single note at the first of them,
    // rather than one note per line.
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
                // A run of Ctrl-Z at the very end is mere padding and is not reported. Only
                // another byte after the run, text the game would miss, sets ctrlZ.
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
        // Lines past the 200th are still read so that the total is right, but the game cannot draw
        // them, so they are neither checked nor counted in Words.
        if (lines > MostLinesPerList) continue;
        CheckEntry(checker, name, lines, std::string(reinterpret_cast<const char *>(entry.Chars), entry.Length),
                   info);
        // Counts what can be drawn, not what is correct: an entry with a problem is included.
        ++checker->Result.Words;
        if (info.End == ListLineEnd::Cr && ++crOnly == 1) firstCrOnly = lines;
        // Overwritten for each checked line, so after the loop it tells of the last one.
        lastWithoutEnd = info.End == ListLineEnd::FileEnd;
    }
    std::fclose(file);
    // Findings and words from the lines already read stay in the result. The judgements on the
    // whole list are skipped, because the line count is incomplete.
    if (readFailed) {
        checker->Add(name, lines + 1, true,
                     Tr("cannot be read: a game that draws this list stops the run with a runtime error"),
                     Tr("copy the file again"));
        return;
    }
    // When the Ctrl-Z opens the file, `lines` is 0 and the finding names the file without a line;
    // the finding for a list with no line follows as well.
    if (ctrlZ)
        checker->Add(name, lines, true,
                     Printed(Tr("a Ctrl-Z (end-of-file mark) after line %d ends the list: "
                                "the game never reads what follows it"),
                             lines),
                     Tr("delete the Ctrl-Z"));
    if (lines == 0)
        checker->Add(name, 0, true, Tr("holds no line: a game that draws it stops the run with \"Runtime error 100\""),
                     Tr("write at least 2 words in it"));
    else if (lines == 1)
        checker->Add(name, 1, true, Tr("holds a single line: the run ends after a game on this list"),
                     Tr("write at least 2 lines in it (the same word twice will do)"));
    else if (lines > MostLinesPerList) {
        checker->Add(name, MostLinesPerList + 1, true,
                     Printed(Tr("holds %1$d lines: the game plays with the first 200 only, lines 201 to %1$d "
                                "are never drawn"),
                             lines),
                     Tr("move the lines past the 200th to another list"));
    }
    if (crOnly > 0)
        checker->Add(name, firstCrOnly, false,
                     crOnly == 1 ? Tr("this line ends in CR alone; the game reads it as a line end all the same")
                                 : Printed(TrPlural("%d line, from this one, ends in CR alone; "
                                                    "the game reads it as a line end all the same",
                                                    "%d lines, from this one, end in CR alone; "
                                                    "the game reads them as line ends all the same",
                                                    static_cast<unsigned long>(crOnly)),
                                           crOnly),
                     Tr("DOS text ends its lines in CR LF"));
    if (lastWithoutEnd && lines > 0 && lines <= MostLinesPerList)
        checker->Add(name, lines, false, Tr("the last line has no line end; the game reads it all the same"),
                     Tr("DOS text ends its last line in CR LF too"));
}

void CheckAlpha(Checker *checker, const std::string &folder)
{
    const std::string name = "ALPHA.TXT";
    const std::string mend = Tr("write the 26 capitals on one line: ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    FILE *file = OpenForReading((folder + "/" + name).c_str());
    if (!file) {
        int error = errno;
        checker->Add(name, 0, true,
                     error == ENOENT
                         ? Tr("missing: the game stops at its start with \"Runtime error 002\"")
                         : Printed(Tr("cannot be opened (%s): the game stops at its start with a runtime error"),
                                   std::strerror(error)),
                     mend);
        return;
    }
    // The labels are used from index 1, so labels[1] belongs to the A key and labels[26] to the Z
    // key.
    uint8_t labels[KeyLabelBufferSize + 1];
    bool failed = false;
    int n = ReadKeyLabels(file, labels, &failed);
    std::fclose(file);
    if (failed) {
        checker->Add(name, 1, true, Tr("cannot be read: the game stops at its start with a runtime error"), mend);
        return;
    }
    // Returning here also keeps the loop below from reading labels that were not filled in. With
    // 20 characters, the keys from U on show nothing.
    if (n < 26) {
        checker->Add(name, 1, true,
                     Printed(TrPlural("holds %1$d character, line ends included, where the keys need 26 labels: "
                                      "the keys past the first %1$d show nothing",
                                      "holds %1$d characters, line ends included, where the keys need 26 labels: "
                                      "the keys past the first %1$d show nothing",
                                      static_cast<unsigned long>(n)),
                             n),
                     mend);
        return;
    }
    // Gathers the mismatches into one finding. With B and C swapped in the file it reads "the B
    // key shows C, the C key shows B".
    std::string wrong;
    for (int k = 1; k <= 26; ++k) {
        if (labels[k] == 'A' + k - 1) continue;
        if (!wrong.empty()) wrong += ", ";
        // The range starts after the space, so a space is written as \x20, where it would
        // otherwise be invisible in the message.
        if (labels[k] >= 0x21 && labels[k] < 0x7f)
            wrong += Printed(Tr("the %c key shows %c"), 'A' + k - 1, labels[k]);
        else
            wrong += Printed(Tr("the %c key shows the character \\x%02X"), 'A' + k - 1, labels[k]);
    }
    if (!wrong.empty())
        checker->Add(name, 1, true,
                     Printed(Tr("a key's label is not its letter (%s): each key still answers with its own letter"),
                             wrong.c_str()),
                     mend);
}

// Tests only whether the pictures can be opened; their contents are not read. Both message tables
// are indexed together with PictureNames, so a change to the order or number of the pictures must
// be made in all three.
void CheckPictures(Checker *checker, const std::string &folder)
{
    // What the figure lacks without each picture, in PictureNames' order:
    // when it is missing, and when it cannot be opened (with the system's
    // reason).
    const char *const missing[5] = {
        Tr("missing: the game draws the hanged man without the figure's head (and the title screen its picture)"),
        Tr("missing: the game draws the hanged man without the figure's body"),
        Tr("missing: the game draws the hanged man without the figure's first arm"),
        Tr("missing: the game draws the hanged man without the figure's second arm"),
        Tr("missing: the game draws the hanged man without the figure's legs")};
    const char *const unreadable[5] = {
        Tr("cannot be opened (%s): the game draws the hanged man without the figure's head "
           "(and the title screen its picture)"),
        Tr("cannot be opened (%s): the game draws the hanged man without the figure's body"),
        Tr("cannot be opened (%s): the game draws the hanged man without the figure's first arm"),
        Tr("cannot be opened (%s): the game draws the hanged man without the figure's second arm"),
        Tr("cannot be opened (%s): the game draws the hanged man without the figure's legs")};
    for (int i = 0; i < 5; ++i) {
        FILE *file = OpenForReading((folder + "/" + PictureNames[i]).c_str());
        if (file) {
            std::fclose(file);
            continue;
        }
        int error = errno;
        checker->Add(PictureNames[i], 0, true,
                     error == ENOENT ? std::string(missing[i]) : Printed(unreadable[i], std::strerror(error)),
                     Tr("copy it from the game's installed data folder (kalundo-lists make writes it too)"));
    }
}

}  // namespace

FolderCheck CheckFolder(const std::string &folder)
{
    Checker checker;
    // The order of these calls is the order in which the files appear in the findings.
    for (int number = 1; number <= ListCount; ++number) CheckList(&checker, folder, number);
    CheckAlpha(&checker, folder);
    CheckPictures(&checker, folder);
    return checker.Result;
}

std::string FindingText(const ListFinding &finding)
{
    std::string where = finding.File;
    if (finding.Line > 0) {
        where += ':';
        where += std::to_string(finding.Line);
    }
    const char *format = finding.Problem ? Tr("%s: %s\n    mend: %s\n") : Tr("%s: note: %s\n    mend: %s\n");
    return Printed(format, where.c_str(), finding.What.c_str(), finding.Mend.c_str());
}

std::string CheckSummary(const std::string &folder, const FolderCheck &check)
{
    // With 5 findings of which 3 are problems, this gives 2, shown as " (2 notes)".
    int notes = static_cast<int>(check.Findings.size()) - check.Problems;
    std::string notesText =
        notes == 0 ? "" : Printed(TrPlural(" (%d note)", " (%d notes)", static_cast<unsigned long>(notes)), notes);
    // Notes alone do not spoil the verdict: the folder still counts as playing as meant, with the
    // notes mentioned at the end. The plural follows the words here and the problems below.
    if (check.Problems == 0)
        return Printed(TrPlural("%s: every game plays as meant, %d word in 30 lists%s\n",
                                "%s: every game plays as meant, %d words in 30 lists%s\n",
                                static_cast<unsigned long>(check.Words)),
                       folder.c_str(), check.Words, notesText.c_str());
    return Printed(TrPlural("%s: %d problem%s: some games would not play as meant\n",
                            "%s: %d problems%s: some games would not play as meant\n",
                            static_cast<unsigned long>(check.Problems)),
                   folder.c_str(), check.Problems, notesText.c_str());
}
