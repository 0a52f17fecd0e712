// kalundo-lists: checks a folder of the game's data as the game will read it,
// and makes a complete folder for the game from a plain file of words.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include "hosts/common/data_folder.h"
#include "lists/i18n.h"
#include "lists/lists.h"
#include "lists/shipped.h"

// The installed data folder as seen from the program's own folder; the build
// sets it from the install layout, as for the game.
#ifndef KALUNDO_DATA_FROM_PROGRAM
#define KALUNDO_DATA_FROM_PROGRAM "../share/games/kalundo"
#endif
// The installed catalogues of translations (share/locale) as seen from the
// program's own folder, set by the build likewise.
#ifndef KALUNDO_LOCALE_FROM_PROGRAM
#define KALUNDO_LOCALE_FROM_PROGRAM "../share/locale"
#endif
#ifndef KALUNDO_VERSION
#define KALUNDO_VERSION ""
#endif

enum : int { ExitOk = 0, ExitProblems = 1, ExitUsage = 2 };

// The help, in the reader's language.
static const char *Usage()
{
    return Tr(
        "Usage: kalundo-lists check [FOLDER]\n"
        "       kalundo-lists make WORDS FOLDER\n"
        "\n"
        "check  reads the word lists LISTE1.TXT to LISTE30.TXT, ALPHA.TXT and the five\n"
        "       pictures of FOLDER as Kalundo reads them, and lists every problem a game\n"
        "       would meet: its file, its line, what the game does with it, how to mend\n"
        "       it. Without FOLDER, the folder Kalundo would play from here. Exit status\n"
        "       0 when every game plays as meant, 1 otherwise.\n"
        "make   turns WORDS, a text file of words, one a line (any line ends, UTF-8,\n"
        "       small letters and accents welcome: camión, niño), into a folder that\n"
        "       Kalundo plays: the thirty lists, every word as likely to be drawn as any\n"
        "       other, with ALPHA.TXT and the pictures. Blank lines and repeats are\n"
        "       dropped; a space between two parts of a word becomes a -, which needs no\n"
        "       guessing (the game shows it as a dash from the start). A line that cannot\n"
        "       be played is named with its line number and nothing is written. WORDS\n"
        "       may be - for the standard input. FOLDER is made when it does not exist;\n"
        "       its lists are replaced.\n"
        "\n"
        "To play your own words from the menu:\n"
        "  kalundo-lists make words.txt ~/.local/share/kalundo\n"
        "\n"
        "  -h, --help     this help\n"
        "      --version  the version\n");
}

static int Check(const std::string &folder)
{
    struct stat info;
    bool found = stat(folder.c_str(), &info) == 0;
    if (!found || !S_ISDIR(info.st_mode)) {
        std::fprintf(stderr, "kalundo-lists: %s: %s\n", folder.c_str(),
                     found ? Tr("not a folder") : std::strerror(errno));
        return ExitProblems;
    }
    FolderCheck check = CheckFolder(folder);
    for (const ListFinding &finding : check.Findings) std::fputs(FindingText(finding).c_str(), stdout);
    std::fputs(CheckSummary(folder, check).c_str(), stdout);
    return check.Problems == 0 ? ExitOk : ExitProblems;
}

// Reads the words file, or the standard input for "-", up to one byte past
// MostWordFileBytes and no further, so that an endless or huge input costs no
// more time or memory than a word list. *tooLarge is set when it goes on past.
static bool ReadWordFile(const std::string &path, std::string *bytes, bool *tooLarge)
{
    FILE *file = path == "-" ? stdin : std::fopen(path.c_str(), "rb");
    if (!file) return false;
    char buffer[65536];
    size_t n;
    while (bytes->size() <= static_cast<size_t>(MostWordFileBytes) &&
           (n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes->append(buffer, n);
    *tooLarge = bytes->size() > static_cast<size_t>(MostWordFileBytes);
    bool ok = *tooLarge || !std::ferror(file);
    if (file != stdin) std::fclose(file);
    return ok;
}

// The most lines of refusals or notes said at once: a screenful, then how
// many more there are.
enum : size_t { MostReportLines = 20 };

// Writes `lines` to `out`, at most MostReportLines of them and then the
// count of the rest, after "PATH: ".
static void Report(FILE *out, const char *path, const std::vector<std::string> &lines, bool refusals)
{
    for (size_t i = 0; i < lines.size() && i < MostReportLines; ++i) std::fprintf(out, "%s\n", lines[i].c_str());
    if (lines.size() <= MostReportLines) return;
    unsigned long rest = lines.size() - MostReportLines;
    if (refusals)
        std::fprintf(out, TrPlural("%s: \u2026 and %lu more line refused\n", "%s: \u2026 and %lu more lines refused\n", rest),
                     path, rest);
    else
        std::fprintf(out, TrPlural("%s: \u2026 and %lu more note\n", "%s: \u2026 and %lu more notes\n", rest), path, rest);
}

// Makes `folder` and the folders above it that are missing.
static bool MakeFolders(const std::string &folder)
{
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        std::string part = folder.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info;
    if (stat(folder.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

static int Make(const std::string &wordsPath, const std::string &folder)
{
    std::string bytes;
    bool tooLarge = false;
    if (!ReadWordFile(wordsPath, &bytes, &tooLarge)) {
        std::fprintf(stderr, "kalundo-lists: %s: %s\n", wordsPath.c_str(), std::strerror(errno));
        return ExitProblems;
    }
    const char *shownPath = wordsPath == "-" ? Tr("(standard input)") : wordsPath.c_str();
    // A file that is no word list is refused in one line, before it is read as words.
    std::string notText = NotTextReason(bytes);
    if (tooLarge)
        notText = Tr("This is larger than 1 MB, which no word list needs (6000 words take about 60 KB): "
                     "is it the right file?");
    if (!notText.empty()) {
        std::fprintf(stderr, Tr("%s: %s Nothing was written.\n"), shownPath, notText.c_str());
        return ExitProblems;
    }
    MadeLists made = MakeLists(bytes);
    std::vector<std::string> notes;
    for (const std::string &note : made.Notes) notes.push_back(Printed("%s: %s", shownPath, note.c_str()));
    Report(stdout, shownPath, notes, false);
    std::fflush(stdout);
    if (!made.Refused.empty() || !made.Error.empty()) {
        std::vector<std::string> refusals;
        for (const RefusedWord &word : made.Refused)
            refusals.push_back(
                Printed("%s:%d: \"%s\": %s", shownPath, word.Line, word.Text.c_str(), word.Reason.c_str()));
        Report(stderr, shownPath, refusals, true);
        if (!made.Error.empty()) std::fprintf(stderr, "%s: %s\n", shownPath, made.Error.c_str());
        std::fprintf(stderr, Tr("kalundo-lists: nothing was written to %s\n"), folder.c_str());
        return ExitProblems;
    }
    if (!MakeFolders(folder)) {
        std::fprintf(stderr, "kalundo-lists: %s: %s\n", folder.c_str(), std::strerror(errno));
        return ExitProblems;
    }
    std::string error;
    bool ok = WriteListFiles(folder, made, &error);
    for (int i = 0; ok && i < ShippedFileCount; ++i)
        ok = WriteFolderFile(folder, ShippedFiles[i].Name,
                             std::string(reinterpret_cast<const char *>(ShippedFiles[i].Bytes), ShippedFiles[i].Size),
                             &error);
    if (!ok) {
        std::fprintf(stderr, "kalundo-lists: %s\n", error.c_str());
        return ExitProblems;
    }
    size_t count = made.Words.size();
    if (made.Plan.LongLists == 0)
        std::printf(TrPlural("%s: %zu word in 30 lists of %d lines", "%s: %zu words in 30 lists of %d lines", count),
                    folder.c_str(), count, made.Plan.Lines);
    else
        std::printf(TrPlural("%s: %zu word in 30 lists of %d or %d lines",
                             "%s: %zu words in 30 lists of %d or %d lines", count),
                    folder.c_str(), count, made.Plan.Lines, made.Plan.Lines + 1);
    std::printf(
        TrPlural(", %d copy of each word", ", %d copies of each word", static_cast<unsigned long>(made.Plan.Copies)),
        made.Plan.Copies);
    std::printf("; %s\n", SpreadText(made.Spread).c_str());
    // What was written is read back as the game reads it.
    FolderCheck check = CheckFolder(folder);
    for (const ListFinding &finding : check.Findings) std::fputs(FindingText(finding).c_str(), stdout);
    if (check.Problems == 0)
        std::printf(Tr("%s: read back as the game reads it, every game plays as meant\n"), folder.c_str());
    else
        std::fputs(CheckSummary(folder, check).c_str(), stdout);
    return check.Problems == 0 ? ExitOk : ExitProblems;
}

int main(int argc, char **argv)
{
    std::string programFolder = ProgramFolder();
    UseReadersLanguage(programFolder.empty() ? "" : programFolder + "/" + KALUNDO_LOCALE_FROM_PROGRAM);
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "-h" || command == "--help") {
        std::fputs(Usage(), stdout);
        return ExitOk;
    }
    if (command == "--version") {
        std::printf("kalundo-lists %s\n", KALUNDO_VERSION);
        return ExitOk;
    }
    if (command == "check" && argc <= 3) return Check(argc == 3 ? argv[2] : GameDataFolder(KALUNDO_DATA_FROM_PROGRAM));
    if (command == "make" && argc == 4) return Make(argv[2], argv[3]);
    std::fputs(Usage(), stderr);
    return ExitUsage;
}
