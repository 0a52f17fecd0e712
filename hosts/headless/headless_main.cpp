// kalundo-sim: runs the whole game headless, with scripted clicks, a virtual
// clock, a recorded event log and a screenshot of the final screen.
//   kalundo-sim [--data DIR] [--seed N] [--click X,Y]... [--screenshot FILE.png] [--events FILE]
//               [--stop-at MS]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include "game/driver.h"
#include "hosts/headless/headless.h"

// "X,Y" with both in 0..65535.
static bool ParseClick(const char *text, std::pair<uint16_t, uint16_t> *click)
{
    char *end = nullptr;
    long x = std::strtol(text, &end, 10);
    if (end == text || *end != ',') return false;
    const char *rest = end + 1;
    long y = std::strtol(rest, &end, 10);
    if (end == rest || *end != '\0' || x < 0 || y < 0 || x > 65535 || y > 65535) return false;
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
        ++i;
        if (!std::strcmp(arg, "--data")) {
            config->DataDir = value;
        } else if (!std::strcmp(arg, "--seed") || !std::strcmp(arg, "--stop-at")) {
            char *end = nullptr;
            uint64_t number = std::strtoull(value, &end, 10);
            if (end == value || *end) {
                std::fprintf(stderr, "kalundo-sim: %s wants a number, not %s\n", arg, value);
                return false;
            }
            (!std::strcmp(arg, "--seed") ? config->Seed : config->StopAtMs) = number;
        } else if (!std::strcmp(arg, "--click")) {
            std::pair<uint16_t, uint16_t> click;
            if (!ParseClick(value, &click)) {
                std::fprintf(stderr, "kalundo-sim: --click wants X,Y, not %s\n", value);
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
    HeadlessConfig config;
    if (!ParseArgs(argc, argv, &config)) {
        std::fprintf(stderr,
                     "usage: kalundo-sim [--data DIR] [--seed N] [--click X,Y]... [--screenshot FILE.png] [--events FILE]\n"
                     "                   [--stop-at MS]\n");
        return 64;
    }
    char cwd[4096];
    std::string startDir = getcwd(cwd, sizeof cwd) ? cwd : ".";
    config.ScreenshotPath = Absolute(config.ScreenshotPath, startDir);
    config.EventsPath = Absolute(config.EventsPath, startDir);
    if (chdir(config.DataDir.c_str()) != 0) {
        std::fprintf(stderr, "kalundo-sim: cannot enter the data folder %s\n", config.DataDir.c_str());
        return 66;
    }
    HeadlessConfigure(config);
    KalundoMain();
}
