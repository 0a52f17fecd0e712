// kalundo-audio-clock: watches a sound capture grow while the game writes it,
// and the X server's mouse presses, and prints when each happened, so that
// sample positions in the capture can be set against the clicks in time.
//   kalundo-audio-clock FILE
//   kalundo-audio-clock - FILE
// Prints "WALL_MS grew BYTES" (CLOCK_REALTIME milliseconds, the file's new
// size) each time the size changes, and "WALL_MS press" when a mouse button
// goes down anywhere on the display (seen as an XInput2 raw event, which
// reaches every client that asks, beside the window the press is for).
// Ends when the file has not grown for 2 s. The file's growth is noticed
// through inotify the moment a write lands, and the presses as they come.
// With "-" the capture comes on standard input (from parec, recording a sound
// server's monitor) and is written to FILE, "WALL_MS grew BYTES" printed as
// each read of it arrives; it ends when the input does.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <ctime>

static double NowMs()
{
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// Asks for raw button presses on the whole display; null without one.
static Display *WatchPresses(int *opcode)
{
    Display *display = XOpenDisplay(nullptr);
    int event, error, major = 2, minor = 0;
    if (!display || !XQueryExtension(display, "XInputExtension", opcode, &event, &error) ||
        XIQueryVersion(display, &major, &minor) != Success) {
        std::fprintf(stderr, "kalundo-audio-clock: no XInput2 on the display: presses are not timed\n");
        return display;
    }
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask = {XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(display, DefaultRootWindow(display), &mask, 1);
    XFlush(display);
    return display;
}

// Prints a press when the X server's raw events hold one.
static void TakePresses(Display *display, int opcode)
{
    while (display && XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.xcookie.type == GenericEvent && event.xcookie.extension == opcode &&
            event.xcookie.evtype == XI_RawButtonPress) {
            std::printf("%.3f press\n", NowMs());
            std::fflush(stdout);
        }
    }
}

// The capture from standard input into `path`, each read timed.
static int RecordInput(const char *path, Display *display, int opcode)
{
    FILE *out = std::fopen(path, "wb");
    if (!out) {
        std::perror("kalundo-audio-clock");
        return 1;
    }
    long long size = 0;
    for (;;) {
        struct pollfd ready[2] = {{0, POLLIN, 0}, {display ? ConnectionNumber(display) : -1, POLLIN, 0}};
        poll(ready, 2, 100);
        TakePresses(display, opcode);
        if (!(ready[0].revents & (POLLIN | POLLHUP))) continue;
        char block[65536];
        ssize_t got = read(0, block, sizeof block);
        if (got <= 0) break;
        double now = NowMs();
        std::fwrite(block, 1, static_cast<size_t>(got), out);
        size += got;
        std::printf("%.3f grew %lld\n", now, size);
        std::fflush(stdout);
    }
    std::fclose(out);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc != 2 && !(argc == 3 && !std::strcmp(argv[1], "-"))) {
        std::fprintf(stderr, "usage: kalundo-audio-clock FILE | - FILE\n");
        return 64;
    }
    int opcode = 0;
    Display *display = WatchPresses(&opcode);
    if (argc == 3) return RecordInput(argv[2], display, opcode);
    int watch = inotify_init1(IN_NONBLOCK);
    if (watch < 0 || inotify_add_watch(watch, argv[1], IN_MODIFY) < 0) {
        std::perror("kalundo-audio-clock: inotify");
        return 1;
    }
    long long size = -1;
    double changed = NowMs();
    for (;;) {
        struct pollfd ready[2] = {{watch, POLLIN, 0}, {display ? ConnectionNumber(display) : -1, POLLIN, 0}};
        poll(ready, 2, 100);
        char events[4096];
        while (read(watch, events, sizeof events) > 0) {
        }
        TakePresses(display, opcode);
        struct stat info;
        double now = NowMs();
        if (stat(argv[1], &info) == 0 && info.st_size != size) {
            size = info.st_size;
            changed = now;
            std::printf("%.3f grew %lld\n", now, size);
            std::fflush(stdout);
        }
        if (now - changed > 2000) return 0;
    }
}
