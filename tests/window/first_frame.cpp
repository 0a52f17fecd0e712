// kalundo-first-frame: starts a program and reports how long it took until
// its window was mapped and until the window first showed a given colour
// (the title screen's red), by reading the window back from the X server.
//   kalundo-first-frame [--colour RRGGBB] [--row Y] [--timeout MS] PROGRAM [ARGS]...
// With --row only that row of the window is read each time, which keeps the
// reading from slowing the X server down.
// Prints "mapped MS" and "frame MS" (milliseconds after the fork), then ends
// the program with SIGTERM (the game takes it as a close) and passes on its
// exit status.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

static double NowMs()
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// Windows may vanish or not be viewable yet while we look at them.
static int IgnoreErrors(Display *, XErrorEvent *) { return 0; }

static bool ShowsColour(Display *display, Window window, unsigned long rgb, int row)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    if (row >= attributes.height) return false;
    XImage *image = row >= 0 ? XGetImage(display, window, 0, row, attributes.width, 1, AllPlanes, ZPixmap)
                             : XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image) return false;
    bool found = false;
    for (int y = 0; y < image->height && !found; ++y)
        for (int x = 0; x < image->width && !found; ++x) found = (XGetPixel(image, x, y) & 0xFFFFFF) == rgb;
    XDestroyImage(image);
    return found;
}

int main(int argc, char **argv)
{
    unsigned long colour = 0xAA0000;
    double timeoutMs = 5000;
    int row = -1;
    int first = 1;
    while (first + 1 < argc && argv[first][0] == '-' && argv[first][1] == '-') {
        if (!std::strcmp(argv[first], "--colour")) colour = std::strtoul(argv[first + 1], nullptr, 16);
        else if (!std::strcmp(argv[first], "--timeout")) timeoutMs = std::atof(argv[first + 1]);
        else if (!std::strcmp(argv[first], "--row")) row = std::atoi(argv[first + 1]);
        else break;
        first += 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: kalundo-first-frame [--colour RRGGBB] [--row Y] [--timeout MS] PROGRAM [ARGS]...\n");
        return 64;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "kalundo-first-frame: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    double start = NowMs();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    Window window = 0;
    double mapped = -1, frame = -1;
    while (frame < 0 && NowMs() - start < timeoutMs) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !window) {
                window = event.xmap.window;
                mapped = NowMs() - start;
            }
        }
        if (window && ShowsColour(display, window, colour, row)) frame = NowMs() - start;
        else usleep(500);
        int status;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "kalundo-first-frame: the program ended before its first frame\n");
            return 1;
        }
    }
    std::printf("mapped %.1f\nframe %.1f\n", mapped, frame);
    std::fflush(stdout);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    if (frame < 0) return 1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
