// The headless host's own controls, for the kalundo-sim harness and the
// tests: a virtual clock, scripted left-button presses, recorded tones and
// PNG screenshots. Nothing here exists in the windowed game.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct HeadlessConfig {
    std::string DataDir = ".";         // current directory for the run
    uint64_t Seed = 1;                 // what Randomize seeds with
    std::vector<std::pair<uint16_t, uint16_t>> Clicks;  // one press per query, in order
    std::string ScreenshotPath;        // written when the run ends; empty: none
    std::string EventsPath;            // event log written when the run ends; empty: none
    uint64_t StopAtMs = 0;             // the run ends (status 3) when a wait reaches this time;
                                       // 0: after a virtual day (86400000 ms)
};

// Takes the harness's settings; called once before the game starts.
void HeadlessConfigure(const HeadlessConfig &config);
// For tests: a fresh black screen with the device as InitGraph leaves it,
// virtual time 0, no clicks, an empty event log, the generator seeded with 1.
void HeadlessReset();
// Adds one scripted press at screen pixel (x, y).
void HeadlessQueueClick(uint16_t x, uint16_t y);
// Virtual milliseconds since the start (or the last reset).
uint64_t HeadlessNow();
// The event log so far, one line per event: "T sound F", "T nosound",
// "T press X,Y", "T exit C", with T in virtual milliseconds.
const std::vector<std::string> &HeadlessEvents();
// Whether the mouse cursor is currently shown.
bool HeadlessCursorVisible();
// Writes the 640x480 screen in the EGA palette to a PNG file; false on failure.
bool HeadlessSavePng(const char *path);
