// Test helpers: fixture folders, kalundo-sim runs and screenshots read back.
#include "tests/harness.h"
#include <png.h>
#include <cstring>
#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "platform/framebuffer.h"

namespace fs = std::filesystem;

std::string MakeFixtureDir(const std::string &name)
{
    fs::path dir = fs::path(KALUNDO_BINARY_DIR) / "test-fixtures" / name;
    // Emptying the folder first keeps files of an earlier run out of this one. Two calls with the
    // same name share one folder, and the second wipes what the first put there.
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

void WriteFile(const std::string &dir, const std::string &name, const std::string &bytes)
{
    std::ofstream out(fs::path(dir) / name, std::ios::binary);
    out << bytes;
}

void CopyShippedData(const std::string &dir)
{
    // Only plain files directly in data are copied, and they replace files of the same name, so a
    // test writes its own lists after this call, not before.
    for (const auto &entry : fs::directory_iterator(fs::path(KALUNDO_SOURCE_DIR) / "data"))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), fs::path(dir) / entry.path().filename(), fs::copy_options::overwrite_existing);
}

// Inside single quotes a POSIX shell takes every character literally except the quote itself, so
// each one closes the string, adds an escaped quote and reopens it: a'b becomes 'a'\''b'.
static std::string ShellQuote(const std::string &text)
{
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

SimRun RunSim(const std::string &dataDir, uint64_t seed, const std::vector<std::pair<int, int>> &clicks,
              const std::vector<std::string> &extraArgs)
{
    SimRun run;
    // The outputs go beside the data folder, under its name, so the game's folder holds data only.
    // A second run on the same folder writes to the same three paths.
    std::string events = dataDir + "/../" + fs::path(dataDir).filename().string() + ".events";
    run.ScreenshotPath = dataDir + "/../" + fs::path(dataDir).filename().string() + ".png";
    std::string outputPath = dataDir + "/../" + fs::path(dataDir).filename().string() + ".out";
    // Every run has a time limit, so a game that loops for ever fails its test
    // instead of hanging the suite.
    std::string command = "timeout -k 5 " + std::to_string(SimTimeLimitSeconds) + " " + ShellQuote(KALUNDO_SIM) +
                          " --data " + ShellQuote(dataDir) + " --seed " +
                          std::to_string(seed) + " --events " + ShellQuote(events) + " --screenshot " +
                          ShellQuote(run.ScreenshotPath);
    for (auto [x, y] : clicks) command += " --click " + std::to_string(x) + "," + std::to_string(y);
    // These follow the options above, so a repeated option can override one of them. The events
    // and the screenshot are still read back from the default paths.
    for (const std::string &arg : extraArgs) {
        command += ' ';
        command += ShellQuote(arg);
    }
    command += " >" + ShellQuote(outputPath) + " 2>&1";
    int status = std::system(command.c_str());
    run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // timeout gives 124 when its first signal ends the run, and 137 (128 + 9) when the run had to
    // be killed 5 seconds later.
    run.TimedOut = run.ExitStatus == 124 || run.ExitStatus == 137;
    std::ifstream log(events);
    for (std::string line; std::getline(log, line);) {
        run.AllEvents.push_back(line);
        if (line.find(" draw") == std::string::npos && line.find(" cursor ") == std::string::npos)
            run.Events.push_back(line);
    }
    std::stringstream output;
    output << std::ifstream(outputPath).rdbuf();
    run.Output = output.str();
    if (run.TimedOut)
        run.Output += "\nkalundo-sim did not end within " + std::to_string(SimTimeLimitSeconds) +
                      " s and was stopped: the run loops or waits for ever\n";
    run.Screen = ReadScreenPng(run.ScreenshotPath);
    return run;
}

std::vector<uint8_t> ReadScreenPng(const std::string &path)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // The format is set between the two read calls: it makes libpng convert to three bytes a
    // pixel, and PNG_IMAGE_SIZE depends on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (image.width != 640 || image.height != 480 ||
        !png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        // A picture of the wrong size never reaches the finishing call, which would have released
        // libpng's state, so it is freed here.
        png_image_free(&image);
        return {};
    }
    // A pixel that matches no palette entry below keeps 255.
    std::vector<uint8_t> screen(640 * 480, 0xFF);
    for (size_t i = 0; i < screen.size(); ++i) {
        uint32_t colour = (uint32_t(rgb[3 * i]) << 16) | (uint32_t(rgb[3 * i + 1]) << 8) | rgb[3 * i + 2];
        for (uint8_t c = 0; c < 16; ++c)
            if (EgaPalette[c] == colour) screen[i] = c;
    }
    return screen;
}

std::vector<std::string> EventsWithoutTimes(const std::vector<std::string> &events)
{
    std::vector<std::string> out;
    for (const std::string &line : events) {
        // "2525 exit 2" becomes "exit 2"; a line without a space is kept whole.
        size_t space = line.find(' ');
        out.push_back(space == std::string::npos ? line : line.substr(space + 1));
    }
    return out;
}

std::pair<int, int> KeyCentre(char key)
{
    if (key == '.') return {325, 375};
    // H gives k = 7, column 1 of row 1, so (295, 285). Letters must be capitals, as nothing checks
    // the range.
    int k = key - 'A';
    if (k >= 24) return {265 + 30 * (k - 24), 375};
    return {265 + 30 * (k % 6), 255 + 30 * (k / 6)};
}

std::vector<std::pair<int, int>> KeyClicks(const std::string &keys)
{
    std::vector<std::pair<int, int>> clicks;
    for (char c : keys) clicks.push_back(c == '*' ? std::pair<int, int>(500, 300) : KeyCentre(c));
    return clicks;
}
