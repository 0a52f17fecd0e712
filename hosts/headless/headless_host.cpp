// The headless host: the game runs against a virtual clock, takes its
// presses from a script, logs its tones, cursor and drawing as they come and
// leaves a PNG of its screen.
#include "hosts/headless/headless.h"
#include <png.h>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/framebuffer.h"
#include "platform/host.h"
#include "platform/graph.h"
#include "platform/press_queue.h"
#include "platform/random.h"

static HeadlessConfig Config;
static size_t NextClick = 0;
static uint64_t VirtualMs = 0;
static std::vector<std::string> Events;  // the latest events, for the tests
static FILE *EventLog = nullptr;         // the --events file, written as the run goes
static bool EventLogFailed = false;      // it could not be opened or a write failed
static bool CursorVisible = false;
static uint32_t SeenVersion = 0;         // the framebuffer as the last event saw it

// One line of the event log: the virtual time, then what happened.
static void LogLine(const std::string &what)
{
    std::string line = std::to_string(VirtualMs) + " " + what;
    if (EventLog && std::fprintf(EventLog, "%s\n", line.c_str()) < 0) EventLogFailed = true;
    // Memory stays flat however long the run: only the latest lines are kept.
    if (Events.size() >= 2 * RecentEventCount) Events.erase(Events.begin(), Events.begin() + RecentEventCount);
    Events.push_back(std::move(line));
}

// "draw" when the screen changed since the last event: logged at the first
// hook the game calls after drawing (a wait, a tone, the cursor, a press
// query, the end), which is where a window shows it.
static void NoteDrawing()
{
    if (FramebufferVersion == SeenVersion) return;
    SeenVersion = FramebufferVersion;
    LogLine("draw");
}

static void LogEvent(const std::string &what)
{
    NoteDrawing();
    LogLine(what);
}

void HeadlessConfigure(const HeadlessConfig &config)
{
    Config = config;
    NextClick = 0;
    if (EventLog) std::fclose(EventLog);
    EventLog = nullptr;
    EventLogFailed = false;
    if (!Config.EventsPath.empty()) {
        EventLog = std::fopen(Config.EventsPath.c_str(), "w");
        EventLogFailed = EventLog == nullptr;
    }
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
    SeenVersion = FramebufferVersion;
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
    NoteDrawing();
    uint64_t endMs = Config.StopAtMs ? Config.StopAtMs : DefaultEndMs;
    if (VirtualMs + ms >= endMs) {
        // The script asked to see the screen at this moment, or the day is
        // over: end the run here.
        VirtualMs = endMs;
        ExitProgram(ScriptEndedStatus);
    }
    VirtualMs += ms;
}
void Sound(uint16_t frequency) { LogEvent("sound " + std::to_string(frequency)); }
void NoSound() { LogEvent("nosound"); }

// The log notes when the cursor appears and when it goes, not every call.
void MouseDriverShowCursor()
{
    if (!CursorVisible) LogEvent("cursor on");
    CursorVisible = true;
}
void MouseDriverHideCursor()
{
    if (CursorVisible) LogEvent("cursor off");
    CursorVisible = false;
}

// Each press query takes the next scripted press.
void HostAwaitInput()
{
    NoteDrawing();
    if (QueuedPresses() != 0) return;
    if (NextClick >= Config.Clicks.size()) {
        // The script is played out and the game wants more: end the run.
        ExitProgram(ScriptEndedStatus);
    }
    uint16_t x = Config.Clicks[NextClick].first, y = Config.Clicks[NextClick].second;
    ++NextClick;
    LogEvent("press " + std::to_string(x) + "," + std::to_string(y));
    PostPress(x, y);
}

// Writes the PNG into an open file; false when a write failed.
static bool WritePng(FILE *file)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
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
    return std::fflush(file) == 0 && !std::ferror(file);
}

bool HeadlessSavePng(const char *path)
{
    // Into what is there already when that is no regular file (a device such
    // as /dev/stdout, a FIFO): it cannot be replaced.
    struct stat there;
    if (stat(path, &there) == 0 && !S_ISREG(there.st_mode)) {
        FILE *file = std::fopen(path, "wb");
        if (!file) return false;
        bool ok = WritePng(file);
        return std::fclose(file) == 0 && ok;
    }
    // Otherwise into a new file beside it, renamed over it once whole, so a
    // failed screenshot leaves no partial file (and an older one as it was).
    // A symbolic link is followed to the file it names.
    char resolved[PATH_MAX];
    std::string target = realpath(path, resolved) ? resolved : path;
    std::string temporary = target + ".XXXXXX";
    int fd = mkstemp(&temporary[0]);
    if (fd < 0) return false;
    // The permissions fopen would have given it.
    mode_t mask = umask(0);
    umask(mask);
    bool ok = fchmod(fd, 0666 & ~mask) == 0;
    FILE *file = fdopen(fd, "wb");
    if (!file) {
        close(fd);
        ok = false;
    } else {
        ok = WritePng(file) && ok;
        ok = std::fclose(file) == 0 && ok;
    }
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) unlink(temporary.c_str());
    return ok;
}

void ExitProgram(int status)
{
    LogEvent("exit " + std::to_string(status));
    bool written = true;
    if (!Config.EventsPath.empty()) {
        bool ok = EventLog && !EventLogFailed;
        if (EventLog) ok = std::fclose(EventLog) == 0 && ok;
        EventLog = nullptr;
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
