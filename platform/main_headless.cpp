// kalundo-sim: runs the whole game headless, with scripted clicks, a virtual
// clock, a recorded event log and a screenshot of the final screen.
//   kalundo-sim [--data DIR] [--seed N] [--click X,Y]... [--screenshot FILE.png] [--events FILE]
//               [--stop-at MS]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include "game/driver.h"
#include "platform/headless.h"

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
    if (!HeadlessParseArgs(argc, argv, &config)) {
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
