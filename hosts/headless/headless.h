// The headless host's own controls, for the kalundo-sim harness and the
// tests: a virtual clock, scripted left-button presses, an event log (tones,
// cursor, drawing, presses), PNG screenshots and the harness's exit statuses.
// Nothing here exists in the windowed game.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct HeadlessConfig {
    std::string DataDir = ".";         // current directory for the run
    uint64_t Seed = 1;                 // what Randomize seeds with
    std::vector<std::pair<uint16_t, uint16_t>> Clicks;  // one press per query, in order
    std::string ScreenshotPath;        // written when the run ends; empty: none
    std::string EventsPath;            // event log, written line by line as the run goes; empty: none
    uint64_t StopAtMs = 0;             // the run ends (ScriptEndedStatus) when a wait reaches this
                                       // time; 0: after a virtual day (86400000 ms)
};

// The harness's own exit statuses, apart from the game's (0, 1, and the error
// stops' numbers, which lie in 1..63 or are 100).
enum : int {
    UsageStatus = 64,          // a malformed command line (sysexits' EX_USAGE)
    NoDataFolderStatus = 66,   // the data folder cannot be entered (EX_NOINPUT)
    CannotWriteStatus = 73,    // the event log or screenshot could not be written (EX_CANTCREAT)
    ScriptEndedStatus = 79,    // the clicks ran out, --stop-at or the virtual day came
};

// Takes the harness's settings and opens the event log; called once before
// the game starts. A log that cannot be opened fails the run at its end.
void HeadlessConfigure(const HeadlessConfig &config);
// For tests: a fresh black screen with the device as InitGraph leaves it,
// virtual time 0, no clicks, an empty event log, the generator seeded with 1.
void HeadlessReset();
// Adds one scripted press at screen pixel (x, y).
void HeadlessQueueClick(uint16_t x, uint16_t y);
// Virtual milliseconds since the start (or the last reset).
uint64_t HeadlessNow();
// The latest events in memory (at least the last RecentEventCount, all of them
// in a short run), one line per event: "T draw", "T cursor on", "T cursor off",
// "T sound F", "T nosound", "T press X,Y", "T exit C", with T in virtual
// milliseconds. The event log file holds every one.
enum : size_t { RecentEventCount = 4096 };
const std::vector<std::string> &HeadlessEvents();
// Whether the mouse cursor is currently shown.
bool HeadlessCursorVisible();
// Writes the 640x480 screen in the EGA palette to a PNG file; false on failure.
bool HeadlessSavePng(const char *path);
