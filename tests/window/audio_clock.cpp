// kalundo-audio-clock: watches a sound capture grow while the game writes it,
// and the X server's mouse presses, and prints when each happened, so that
// sample positions in the capture can be set against the clicks in time.
//   kalundo-audio-clock FILE
// Prints "WALL_MS grew BYTES" (CLOCK_REALTIME milliseconds, the file's new
// size) each time the size changes, and "WALL_MS press" when a mouse button
// goes down anywhere on the display (seen as an XInput2 raw event, which
// reaches every client that asks, beside the window the press is for).
// Ends when the file has not grown for 2 s. The file's growth is noticed
// through inotify the moment a write lands, and the presses as they come.
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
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

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kalundo-audio-clock FILE\n");
        return 64;
    }
    int opcode = 0;
    Display *display = WatchPresses(&opcode);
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
        while (display && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.xcookie.type == GenericEvent && event.xcookie.extension == opcode &&
                event.xcookie.evtype == XI_RawButtonPress) {
                std::printf("%.3f press\n", NowMs());
                std::fflush(stdout);
            }
        }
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
