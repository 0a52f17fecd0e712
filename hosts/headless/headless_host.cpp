// The headless host: the game runs against a virtual clock, takes its
// presses from a script, records its tones and leaves a PNG of its screen.
#include "hosts/headless/headless.h"
#include <png.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include "platform/framebuffer.h"
#include "platform/host.h"
#include "platform/graph.h"
#include "platform/press_queue.h"
#include "platform/random.h"

static HeadlessConfig Config;
static size_t NextClick = 0;
static uint64_t VirtualMs = 0;
static std::vector<std::string> Events;
static bool CursorVisible = false;

// One line of the event log: the virtual time, then what happened.
static void LogEvent(const std::string &what)
{
    Events.push_back(std::to_string(VirtualMs) + " " + what);
}

void HeadlessConfigure(const HeadlessConfig &config)
{
    Config = config;
    NextClick = 0;
}

void HeadlessReset()
{
    Config = HeadlessConfig();
    NextClick = 0;
    VirtualMs = 0;
    Events.clear();
    CursorVisible = false;
    ClearPresses();
    int16_t driver = 0, mode = 0;
    InitGraph(&driver, &mode, "");
    RandomSeed(1);
}

void HeadlessQueueClick(uint16_t x, uint16_t y) { Config.Clicks.push_back({x, y}); }
uint64_t HeadlessNow() { return VirtualMs; }
const std::vector<std::string> &HeadlessEvents() { return Events; }
bool HeadlessCursorVisible() { return CursorVisible; }

bool HostOpenDisplay(const char ** /*whyNot*/) { return true; }
void HostCloseDisplay() {}
uint64_t HostTimeSeed() { return Config.Seed; }

// Without --stop-at a run ends after a virtual day: a script whose games never
// ask for a click (every secret won at once) would otherwise go on for ever.
static const uint64_t DefaultEndMs = 24ull * 60 * 60 * 1000;

void WaitMs(uint16_t ms)
{
    uint64_t endMs = Config.StopAtMs ? Config.StopAtMs : DefaultEndMs;
    if (VirtualMs + ms >= endMs) {
        // The script asked to see the screen at this moment, or the day is
        // over: end the run here.
        VirtualMs = endMs;
        ExitProgram(3);
    }
    VirtualMs += ms;
}
void Sound(uint16_t frequency) { LogEvent("sound " + std::to_string(frequency)); }
void NoSound() { LogEvent("nosound"); }

void MouseDriverShowCursor() { CursorVisible = true; }
void MouseDriverHideCursor() { CursorVisible = false; }

// Each press query takes the next scripted press.
void HostAwaitInput()
{
    if (QueuedPresses() != 0) return;
    if (NextClick >= Config.Clicks.size()) {
        // The script is played out and the game wants more: end the run.
        ExitProgram(3);
    }
    uint16_t x = Config.Clicks[NextClick].first, y = Config.Clicks[NextClick].second;
    ++NextClick;
    LogEvent("press " + std::to_string(x) + "," + std::to_string(y));
    PostPress(x, y);
}

bool HeadlessSavePng(const char *path)
{
    FILE *file = std::fopen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, ScreenWidth, ScreenHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    static uint8_t row[ScreenWidth * 3];
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) {
            uint32_t rgb = EgaPalette[Framebuffer[y][x] & 15];
            row[3 * x] = static_cast<uint8_t>(rgb >> 16);
            row[3 * x + 1] = static_cast<uint8_t>(rgb >> 8);
            row[3 * x + 2] = static_cast<uint8_t>(rgb);
        }
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

// The harness's status when the event log or the screenshot asked for could
// not be written, whatever the run's own (sysexits' "cannot create").
enum : int { CannotWriteStatus = 73 };

void ExitProgram(int status)
{
    LogEvent("exit " + std::to_string(status));
    bool written = true;
    if (!Config.EventsPath.empty()) {
        FILE *log = std::fopen(Config.EventsPath.c_str(), "w");
        bool ok = log != nullptr;
        if (log) {
            for (const std::string &line : Events) ok = std::fprintf(log, "%s\n", line.c_str()) >= 0 && ok;
            ok = std::fclose(log) == 0 && ok;
        }
        if (!ok) {
            std::fprintf(stderr, "kalundo-sim: cannot write %s\n", Config.EventsPath.c_str());
            written = false;
        }
    }
    if (!Config.ScreenshotPath.empty() && !HeadlessSavePng(Config.ScreenshotPath.c_str())) {
        std::fprintf(stderr, "kalundo-sim: cannot write %s\n", Config.ScreenshotPath.c_str());
        written = false;
    }
    std::fflush(stdout);
    std::exit(written ? status : CannotWriteStatus);
}
