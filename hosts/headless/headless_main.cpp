// kalundo-sim: runs the whole game headless, with scripted clicks, a virtual
// clock, a recorded event log and a screenshot of the final screen.
//   kalundo-sim [--data DIR] [--seed N] [--click X,Y]... [--screenshot FILE.png] [--events FILE]
//               [--stop-at MS]
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include "game/driver.h"
#include "hosts/headless/headless.h"

// A decimal number of digits only (no sign, no spaces) up to `largest`.
static bool ParseNumber(const char *text, uint64_t largest, uint64_t *number)
{
    if (*text < '0' || *text > '9') return false;
    uint64_t value = 0;
    for (const char *c = text; *c; ++c) {
        if (*c < '0' || *c > '9') return false;
        unsigned digit = static_cast<unsigned>(*c - '0');
        if (value > (largest - digit) / 10) return false;
        value = value * 10 + digit;
    }
    *number = value;
    return true;
}

// "X,Y", a point of the 640x480 screen: x 0..639, y 0..479, as the mouse
// driver reports presses.
static bool ParseClick(const char *text, std::pair<uint16_t, uint16_t> *click)
{
    const char *comma = std::strchr(text, ',');
    if (!comma) return false;
    std::string first(text, static_cast<size_t>(comma - text));
    uint64_t x = 0, y = 0;
    if (!ParseNumber(first.c_str(), 639, &x) || !ParseNumber(comma + 1, 479, &y)) return false;
    *click = {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
    return true;
}

static bool ParseArgs(int argc, char **argv, HeadlessConfig *config)
{
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
        bool takesValue = !std::strcmp(arg, "--data") || !std::strcmp(arg, "--seed") || !std::strcmp(arg, "--click") ||
                          !std::strcmp(arg, "--screenshot") || !std::strcmp(arg, "--events") ||
                          !std::strcmp(arg, "--stop-at");
        if (!takesValue) {
            std::fprintf(stderr, "kalundo-sim: unknown argument %s\n", arg);
            return false;
        }
        if (!value) {
            std::fprintf(stderr, "kalundo-sim: %s needs a value\n", arg);
            return false;
        }
        if (!*value) {
            std::fprintf(stderr, "kalundo-sim: %s needs a value, not an empty one\n", arg);
            return false;
        }
        ++i;
        if (!std::strcmp(arg, "--data")) {
            config->DataDir = value;
        } else if (!std::strcmp(arg, "--seed") || !std::strcmp(arg, "--stop-at")) {
            uint64_t number = 0;
            if (!ParseNumber(value, UINT64_MAX, &number)) {
                std::fprintf(stderr, "kalundo-sim: %s wants a whole number from 0 to %llu, not %s\n", arg,
                             static_cast<unsigned long long>(UINT64_MAX), value);
                return false;
            }
            (!std::strcmp(arg, "--seed") ? config->Seed : config->StopAtMs) = number;
        } else if (!std::strcmp(arg, "--click")) {
            std::pair<uint16_t, uint16_t> click;
            if (!ParseClick(value, &click)) {
                std::fprintf(stderr, "kalundo-sim: --click wants X,Y on the screen (X 0..639, Y 0..479), not %s\n",
                             value);
                return false;
            }
            config->Clicks.push_back(click);
        } else if (!std::strcmp(arg, "--screenshot")) {
            config->ScreenshotPath = value;
        } else {
            config->EventsPath = value;
        }
    }
    return true;
}

// Output paths are taken relative to where the harness was started, not to
// the data folder the game runs in.
static std::string Absolute(const std::string &path, const std::string &startDir)
{
    if (path.empty() || path[0] == '/') return path;
    return startDir + "/" + path;
}

int main(int argc, char **argv)
{
    // A closed stderr (a pipe whose reader has gone) must not end the run in
    // the middle of an error stop: the event log and the screenshot are
    // still written and the status is still the error's number.
    std::signal(SIGPIPE, SIG_IGN);
    HeadlessConfig config;
    if (!ParseArgs(argc, argv, &config)) {
        std::fprintf(stderr,
                     "usage: kalundo-sim [--data DIR] [--seed N] [--click X,Y]... [--screenshot FILE.png] [--events FILE]\n"
                     "                   [--stop-at MS]\n");
        return UsageStatus;
    }
    char cwd[4096];
    std::string startDir = getcwd(cwd, sizeof cwd) ? cwd : ".";
    config.ScreenshotPath = Absolute(config.ScreenshotPath, startDir);
    config.EventsPath = Absolute(config.EventsPath, startDir);
    if (chdir(config.DataDir.c_str()) != 0) {
        std::fprintf(stderr, "kalundo-sim: cannot enter the data folder %s\n", config.DataDir.c_str());
        return NoDataFolderStatus;
    }
    HeadlessConfigure(config);
    KalundoMain();
}
