// kalundo-lists: checks a folder of the game's data as the game will read it,
// and makes a complete folder for the game from a plain file of words.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "hosts/common/data_folder.h"
#include "lists/i18n.h"
#include "lists/lists.h"
#include "lists/picture_check.h"
#include "lists/shipped.h"

// KALUNDO_DATA_FROM_PROGRAM and KALUNDO_LOCALE_FROM_PROGRAM, the installed data
// folder and catalogues of translations as seen from the program's own folder,
// come from the build's install layout (packaging/packaging.cmake).
#if !defined(KALUNDO_DATA_FROM_PROGRAM) || !defined(KALUNDO_LOCALE_FROM_PROGRAM)
#error "the build names the installed data and translations (packaging/packaging.cmake)"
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
        "       kalundo-lists make [--force] WORDS FOLDER\n"
        "       kalundo-lists remove [FOLDER]\n"
        "\n"
        "check  reads the word lists LISTE1.TXT to LISTE30.TXT, ALPHA.TXT and the five\n"
        "       pictures of FOLDER as Kalundo reads them, and lists every problem a game\n"
        "       would meet: its file, its line, what the game does with it, how to mend\n"
        "       it. Without FOLDER, the folder Kalundo would play from here. Exit status\n"
        "       0 when every game plays as meant, 1 otherwise.\n"
        "make   turns WORDS, a text file of words, one a line (any editor's plain text:\n"
        "       UTF-8, UTF-16, Windows' Latin; small letters and accents welcome: camión,\n"
        "       niño), into a folder that Kalundo plays: the thirty lists, every word as\n"
        "       likely to be drawn as any other, with ALPHA.TXT and the pictures. Blank\n"
        "       lines and repeats are dropped; a space between two parts of a word becomes\n"
        "       a -, which needs no guessing; a TAB, ; or , ends the word (a spreadsheet's\n"
        "       first column). What the board plays otherwise than written (Ñ as N,\n"
        "       accents taken off) is said. A line that cannot be played is named with its\n"
        "       line number and nothing is written. WORDS may be - for the standard input.\n"
        "       The new FOLDER is written beside the old one and put in its place only\n"
        "       when whole. A FOLDER that holds files other than those make writes is\n"
        "       left alone, unless --force: then make's files are written among them.\n"
        "remove takes out of FOLDER (the player's own, ~/.local/share/kalundo, when\n"
        "       not given) exactly the files make writes, and the folder when that\n"
        "       leaves it empty, and says what the game will play next.\n"
        "\n"
        "To play your own words from the menu, and the usual words again:\n"
        "  kalundo-lists make words.txt ~/.local/share/kalundo\n"
        "  kalundo-lists remove\n"
        "\n"
        "  -h, --help     this help\n"
        "      --version  the version\n");
}

// The most findings printed at once: a screenful (each takes two lines),
// then how many more there are; the summary counts them all.
enum : size_t { MostFindingsShown = 10 };

static void PrintFindings(const FolderCheck &check)
{
    for (size_t i = 0; i < check.Findings.size() && i < MostFindingsShown; ++i)
        std::fputs(FindingText(check.Findings[i]).c_str(), stdout);
    if (check.Findings.size() > MostFindingsShown) {
        unsigned long rest = check.Findings.size() - MostFindingsShown;
        std::printf(TrPlural("\u2026 and %lu more finding\n", "\u2026 and %lu more findings\n", rest), rest);
    }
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
    CheckPicturesAsTheGameDraws(folder, &check);
    PrintFindings(check);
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

// The names of every file make writes: the thirty lists, then ALPHA.TXT and
// the pictures. Nothing else in a folder is make's.
static std::vector<std::string> MadeFileNames()
{
    std::vector<std::string> names;
    for (int number = 1; number <= ListCount; ++number) names.push_back(ListFileName(number));
    for (int i = 0; i < ShippedFileCount; ++i) names.push_back(ShippedFiles[i].Name);
    return names;
}

static bool IsMadeFileName(const std::string &name)
{
    for (const std::string &made : MadeFileNames())
        if (made == name) return true;
    return false;
}

// The entries of `folder` that make did not write, in the folder's order.
static bool ForeignEntries(const std::string &folder, std::vector<std::string> *foreign)
{
    DIR *dir = opendir(folder.c_str());
    if (!dir) return false;
    while (dirent *entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        struct stat info;
        bool plain = lstat((folder + "/" + name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
        if (!plain || !IsMadeFileName(name)) foreign->push_back(name);
    }
    closedir(dir);
    return true;
}

// Writes `bytes` as a new file folder/name, never through a link and never
// over a file that is there; false with errno set.
static bool WriteNewFile(const std::string &folder, const std::string &name, const std::string &bytes)
{
    int fd = open((folder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            int error = errno;
            close(fd);
            errno = error;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    if (fsync(fd) != 0 && errno != EINVAL) {
        int error = errno;
        close(fd);
        errno = error;
        return false;
    }
    return close(fd) == 0;
}

// Removes make's files from `folder` (never anything else) and, when
// `andFolder` is set, the folder when that leaves it empty. The number of
// files removed; *emptied when the folder went too.
static int RemoveMadeFiles(const std::string &folder, bool *emptied, bool andFolder = true)
{
    int removed = 0;
    for (const std::string &name : MadeFileNames()) {
        std::string path = folder + "/" + name;
        struct stat info;
        if (lstat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) && unlink(path.c_str()) == 0) ++removed;
    }
    *emptied = andFolder && rmdir(folder.c_str()) == 0;
    return removed;
}

// The folder `path` names, with the folders above it made when missing; its
// last part stays as it is (it may not exist yet).
static std::string ParentFolder(const std::string &path)
{
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Writes the made lists and the shipped files into a new folder beside
// `folder` and puts it in place only when all of it is written: a failure
// leaves `folder` as it was and no half folder. A folder of make's own files
// (or none) is replaced whole; one that holds other files too (with --force)
// gets make's files moved in one by one, each whole. False with *error set.
static bool PutFolderInPlace(const std::string &folder, const MadeLists &made, bool foreignThere, std::string *error)
{
    std::string parent = ParentFolder(folder);
    if (!MakeFolders(parent)) {
        *error = Printed("%s: %s", parent.c_str(), std::strerror(errno));
        return false;
    }
    std::string fresh = parent + "/.kalundo-lists-XXXXXX";
    if (!mkdtemp(&fresh[0])) {
        *error = Printed("%s: %s", parent.c_str(), std::strerror(errno));
        return false;
    }
    // mkdtemp's folder is the user's alone; the folder it stands for is as any other.
    mode_t mask = umask(0);
    umask(mask);
    chmod(fresh.c_str(), 0777 & ~mask);
    bool ok = true;
    for (int list = 0; ok && list < ListCount; ++list)
        ok = WriteNewFile(fresh, ListFileName(list + 1), ListFileBytes(made.Lists[list]));
    for (int i = 0; ok && i < ShippedFileCount; ++i)
        ok = WriteNewFile(fresh, ShippedFiles[i].Name,
                          std::string(reinterpret_cast<const char *>(ShippedFiles[i].Bytes), ShippedFiles[i].Size));
    bool emptied = false;
    if (!ok) {
        *error = Printed(Tr("%s: %s: nothing was changed where the game looks"), folder.c_str(), std::strerror(errno));
        RemoveMadeFiles(fresh, &emptied);
        return false;
    }
    struct stat info;
    bool there = stat(folder.c_str(), &info) == 0;
    if (there && foreignThere) {
        for (const std::string &name : MadeFileNames())
            if (std::rename((fresh + "/" + name).c_str(), (folder + "/" + name).c_str()) != 0) {
                *error = Printed("%s: %s", (folder + "/" + name).c_str(), std::strerror(errno));
                RemoveMadeFiles(fresh, &emptied);
                return false;
            }
        rmdir(fresh.c_str());
        return true;
    }
    if (there) {
        chmod(fresh.c_str(), info.st_mode & 07777);
        // Both folders swapped in one step, so the game never finds none.
        if (renameat2(AT_FDCWD, fresh.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) == 0) {
            RemoveMadeFiles(fresh, &emptied);
            return true;
        }
        // A file system that cannot swap: the old folder aside, the new one
        // in its place, the old one removed.
        std::string old = fresh + "-old";
        if ((errno != EINVAL && errno != ENOSYS) || std::rename(folder.c_str(), old.c_str()) != 0) {
            *error = Printed("%s: %s", folder.c_str(), std::strerror(errno));
            RemoveMadeFiles(fresh, &emptied);
            return false;
        }
        if (std::rename(fresh.c_str(), folder.c_str()) != 0) {
            *error = Printed("%s: %s", folder.c_str(), std::strerror(errno));
            std::rename(old.c_str(), folder.c_str());
            RemoveMadeFiles(fresh, &emptied);
            return false;
        }
        RemoveMadeFiles(old, &emptied);
        return true;
    }
    if (std::rename(fresh.c_str(), folder.c_str()) != 0) {
        *error = Printed("%s: %s", folder.c_str(), std::strerror(errno));
        RemoveMadeFiles(fresh, &emptied);
        return false;
    }
    return true;
}

static int Make(const std::string &wordsPath, std::string folder, bool force)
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
    // A link to a folder stands for that folder: it is the one replaced.
    struct stat info;
    if (lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char *real = realpath(folder.c_str(), nullptr);
        if (real) folder = real;
        std::free(real);
    }
    bool there = stat(folder.c_str(), &info) == 0;
    if (there && !S_ISDIR(info.st_mode)) {
        std::fprintf(stderr, Tr("kalundo-lists: %s is a file, not a folder: nothing was written\n"), folder.c_str());
        return ExitProblems;
    }
    std::vector<std::string> foreign;
    if (there && !ForeignEntries(folder, &foreign)) {
        std::fprintf(stderr, "kalundo-lists: %s: %s\n", folder.c_str(), std::strerror(errno));
        return ExitProblems;
    }
    if (!foreign.empty() && !force) {
        std::string names;
        for (size_t i = 0; i < foreign.size() && i < 3; ++i) names += (i ? ", " : "") + ShownBytes(foreign[i]);
        if (foreign.size() > 3) names += ", \u2026";
        std::fprintf(stderr,
                     Tr("kalundo-lists: %s holds files that kalundo-lists did not write (%s): nothing was written. "
                        "Make the lists into a folder of their own, or add --force to write them beside those "
                        "files.\n"),
                     folder.c_str(), names.c_str());
        return ExitProblems;
    }
    std::string error;
    if (!PutFolderInPlace(folder, made, !foreign.empty(), &error)) {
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
    CheckPicturesAsTheGameDraws(folder, &check);
    PrintFindings(check);
    if (check.Problems == 0)
        std::printf(Tr("%s: read back as the game reads it, every game plays as meant\n"), folder.c_str());
    else
        std::fputs(CheckSummary(folder, check).c_str(), stdout);
    return check.Problems == 0 ? ExitOk : ExitProblems;
}

// What the game started from the menu (in no folder of its data) plays now.
static void SayWhatTheGamePlays()
{
    std::string user = UserDataFolder();
    if (!user.empty() && HoldsGameFiles(user) && MissingGameFiles(user).empty()) {
        std::printf(Tr("Started from the menu, Kalundo plays the words of %s.\n"), user.c_str());
        return;
    }
    std::string program = ProgramFolder();
    std::string installed = program.empty() ? "" : program + "/" + KALUNDO_DATA_FROM_PROGRAM;
    if (!installed.empty() && HoldsGameFiles(installed)) {
        char *real = realpath(installed.c_str(), nullptr);
        std::printf(Tr("Started from the menu, Kalundo plays its installed words (%s).\n"), real ? real : installed.c_str());
        std::free(real);
    } else {
        std::printf(Tr("Kalundo finds no installed words here: started from the menu, it stops with "
                       "\"Runtime error 002\".\n"));
    }
}

static int Remove(const std::string &folder)
{
    struct stat info;
    if (folder.empty() || stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        std::fprintf(stderr, Tr("kalundo-lists: %s: no such folder: nothing was removed\n"),
                     folder.empty() ? Tr("(no home folder)") : folder.c_str());
        return ExitProblems;
    }
    bool emptied = false;
    int removed = RemoveMadeFiles(folder, &emptied, false);
    if (removed > 0) emptied = rmdir(folder.c_str()) == 0;
    if (removed == 0)
        std::printf(Tr("%s holds no file that kalundo-lists make writes: nothing was removed.\n"), folder.c_str());
    else if (emptied)
        std::printf(TrPlural("%s: removed %d file that kalundo-lists make writes, and the folder.\n",
                             "%s: removed the %d files that kalundo-lists make writes, and the folder.\n",
                             static_cast<unsigned long>(removed)),
                    folder.c_str(), removed);
    else
        std::printf(TrPlural("%s: removed %d file that kalundo-lists make writes; the folder stays, with the "
                             "files of others.\n",
                             "%s: removed the %d files that kalundo-lists make writes; the folder stays, with the "
                             "files of others.\n",
                             static_cast<unsigned long>(removed)),
                    folder.c_str(), removed);
    SayWhatTheGamePlays();
    return ExitOk;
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
    bool force = argc > 2 && std::string(argv[2]) == "--force";
    if (command == "make" && argc == 4 + force) return Make(argv[2 + force], argv[3 + force], force);
    if (command == "remove" && argc <= 3) return Remove(argc == 3 ? argv[2] : UserDataFolder());
    std::fputs(Usage(), stderr);
    return ExitUsage;
}
