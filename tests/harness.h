// Helpers for the tests: running kalundo-sim on a fixture data folder and
// reading back its exit status, event log and screenshot.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Seconds a kalundo-sim run may take before it is stopped (exit status 124).
enum : int { SimTimeLimitSeconds = 60 };
// kalundo-sim's status when its clicks run out or --stop-at comes (HACKING.md).
enum : int { SimScriptEnded = 79 };

struct SimRun {
    int ExitStatus;                   // the program's own exit status; 124 when stopped
    bool TimedOut;                    // the run did not end within SimTimeLimitSeconds
    std::vector<std::string> Events;  // the event log's tones, presses and end, one line each
    std::vector<std::string> AllEvents;  // every line of it, "draw" and the cursor's too
    std::vector<uint8_t> Screen;      // 640*480 palette indices from the screenshot
    std::string Output;               // stdout and stderr together
    std::string ScreenshotPath;       // where the screenshot was written
};

// A fresh empty folder under the build tree for one test's data files.
std::string MakeFixtureDir(const std::string &name);
// Writes `bytes` to dir/name.
void WriteFile(const std::string &dir, const std::string &name, const std::string &bytes);
// Copies the shipped data folder (lists, ALPHA.TXT, pictures) into dir.
void CopyShippedData(const std::string &dir);
// Runs kalundo-sim on `dataDir` with the seed and clicks given, stopping it
// after SimTimeLimitSeconds; Output then says so.
SimRun RunSim(const std::string &dataDir, uint64_t seed, const std::vector<std::pair<int, int>> &clicks,
              const std::vector<std::string> &extraArgs = {});
// Reads a 640x480 PNG (of any colour type: libpng hands it over as RGB) back
// into palette indices 0..15, 255 for a pixel of a colour outside the EGA
// palette; empty when the file cannot be read or is not 640x480.
std::vector<uint8_t> ReadScreenPng(const std::string &path);
// The palette index at (x, y) of a screen read back.
inline uint8_t ScreenAt(const std::vector<uint8_t> &screen, int x, int y) { return screen[y * 640 + x]; }
// The centre of a key by the board's rule: key k (0 for A) of the first 24 at
// (265 + 30*(k%6), 255 + 30*(k/6)); Y, Z and the end key ('.') on row 5.
std::pair<int, int> KeyCentre(char key);
// Clicks for a string of keys: letters A to Z, '.' for the end key, '*' for a
// click beside the keys (500, 300).
std::vector<std::pair<int, int>> KeyClicks(const std::string &keys);
// Events without their time stamps ("sound 300", "nosound", "press 265,255", ...).
std::vector<std::string> EventsWithoutTimes(const std::vector<std::string> &events);
