// The windowed game's data folder: the current directory when it holds the
// game's files, otherwise the player's own folder when it holds all it needs
// to start a game, otherwise the data installed beside the program.
#include "hosts/common/data_folder.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>
#include "lists/i18n.h"

namespace {

bool IsFile(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

bool HoldsGameFiles(const std::string &folder)
{
    if (IsFile(folder + "/ALPHA.TXT")) return true;
    for (int number = 1; number <= 30; ++number) {
        if (IsFile(folder + "/LISTE" + std::to_string(number) + ".TXT")) return true;
    }
    return false;
}

std::string MissingGameFiles(const std::string &folder)
{
    std::vector<std::string> missing;
    for (int number = 1; number <= 30; ++number) {
        std::string name = "LISTE" + std::to_string(number) + ".TXT";
        if (!IsFile(folder + "/" + name)) missing.push_back(name);
    }
    if (!IsFile(folder + "/ALPHA.TXT")) missing.push_back("ALPHA.TXT");
    std::string text;
    for (size_t i = 0; i < missing.size(); ++i) {
        if (i == 3 && missing.size() > 4) return text + " and " + std::to_string(missing.size() - 3) + " more";
        text += i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ";
        text += missing[i];
    }
    return text;
}

std::string ProgramFolder()
{
    char path[4096];
    ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return std::string();
    std::string program(path, static_cast<size_t>(length));
    size_t slash = program.rfind('/');
    if (slash == std::string::npos) return std::string();
    return program.substr(0, slash);
}

std::string UserDataFolder()
{
    // The XDG base directory rule: a relative path in the variable is ignored.
    const char *data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/kalundo";
    const char *home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share/kalundo";
    return std::string();
}

std::string GameDataFolder(const char *fromProgram)
{
    if (HoldsGameFiles(".")) return ".";
    std::string user = UserDataFolder();
    if (!user.empty() && HoldsGameFiles(user)) {
        // A folder the game would stop in at its start or in some game is
        // passed over, with a word on why.
        std::string missing = MissingGameFiles(user);
        if (missing.empty()) return user;
        std::fprintf(stderr,
                     Tr("kalundo: %s lacks %s, without which a game cannot start: playing the installed words\n"),
                     user.c_str(), missing.c_str());
    }
    std::string folder = ProgramFolder();
    if (folder.empty()) return ".";
    std::string installed = folder + "/" + fromProgram;
    if (HoldsGameFiles(installed)) return installed;
    return ".";
}

void EnterDataFolder(const char *fromProgram)
{
    // When the folder cannot be entered the game stays where it was started,
    // and stops on the first file it cannot read there.
    std::string folder = GameDataFolder(fromProgram);
    if (folder != ".") (void)!chdir(folder.c_str());
}
