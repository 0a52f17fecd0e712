// kalundo-damage: counts the drawing done on a window, through the X
// server's DAMAGE extension: every request that draws into it (the game's
// present of a frame is one, even when its pixels do not change) is an event.
//   kalundo-damage WINDOW MS
// Prints the number of drawing events on window WINDOW (a decimal X id, as
// xdotool gives it) during the next MS milliseconds.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>

static double NowMs()
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: kalundo-damage WINDOW MS\n");
        return 64;
    }
    Display *display = XOpenDisplay(nullptr);
    int event, error;
    if (!display || !XDamageQueryExtension(display, &event, &error)) {
        std::fprintf(stderr, "kalundo-damage: no display with the DAMAGE extension\n");
        return 1;
    }
    Window window = static_cast<Window>(std::strtoul(argv[1], nullptr, 10));
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    // A new damage object reports the window's whole area once; that is no
    // drawing.
    double settle = NowMs() + 50;
    for (double now = NowMs(); now < settle; now = NowMs()) {
        struct pollfd ready = {ConnectionNumber(display), POLLIN, 0};
        poll(&ready, 1, static_cast<int>(settle - now) + 1);
        while (XPending(display)) {
            XEvent got;
            XNextEvent(display, &got);
        }
    }
    double end = NowMs() + std::atof(argv[2]);
    long count = 0;
    for (double now = NowMs(); now < end; now = NowMs()) {
        struct pollfd ready = {ConnectionNumber(display), POLLIN, 0};
        poll(&ready, 1, static_cast<int>(end - now) + 1);
        while (XPending(display)) {
            XEvent got;
            XNextEvent(display, &got);
            if (got.type == event + XDamageNotify) ++count;
        }
    }
    std::printf("%ld\n", count);
    return 0;
}
