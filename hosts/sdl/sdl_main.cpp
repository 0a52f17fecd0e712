// kalundo: the game in a window, with sound. The game takes no arguments; the
// program answers --help and --version before anything of SDL is touched. It
// reads its data files from the current directory when that holds them,
// otherwise from the data folder installed with it. Here too the host's start
// and end: the display opened and closed, the seed, and the end of the run.
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "game/driver.h"
#include "hosts/common/data_folder.h"
#include "hosts/sdl/sdl_host.h"
#include "lists/i18n.h"
#include "platform/host.h"
#include "platform/random.h"

// KALUNDO_DATA_FROM_PROGRAM and KALUNDO_LOCALE_FROM_PROGRAM, the installed data
// folder and catalogues of translations as seen from the program's own folder,
// come from the build's install layout (packaging/packaging.cmake).
#if !defined(KALUNDO_DATA_FROM_PROGRAM) || !defined(KALUNDO_LOCALE_FROM_PROGRAM)
#error "the build names the installed data and translations (packaging/packaging.cmake)"
#endif

// The help, in the reader's language.
static const char *Usage()
{
    return Tr("Usage: kalundo\n"
              "       kalundo --help | --version\n"
              "\n"
              "Opens the hangman game in a window and plays it until the key Fin (or Esc)\n"
              "ends the run or the window is closed. It reads its word lists, ALPHA.TXT and\n"
              "its pictures from the current directory when that holds them, otherwise from\n"
              "~/.local/share/kalundo, otherwise from the folder installed with it.\n"
              "\n"
              "  -h, --help     this help\n"
              "      --version  the version\n");
}

bool HostOpenDisplay(const char **whyNot)
{
    if (!OpenWindow(whyNot)) return false;
    StartSignalThread();
    OpenSpeaker();
    return true;
}

void CloseEverything()
{
    CloseSpeaker();
    CloseWindow();
    // SDL's video and event subsystems are not shut down: that would close the
    // X connection on which SDL's event wait sends itself a wake-up message,
    // and one sent just before the window went comes back as an X error
    // there, which Xlib answers by ending the process with status 1. The
    // process ends right after this, and the X server takes down what a
    // departed client leaves. The audio subsystem goes, unless its device
    // was abandoned (its shutdown would wait for the stuck thread).
    if (!SoundDeviceAbandoned()) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void HostCloseDisplay()
{
    LetLastToneOut();
    CloseEverything();
}

uint64_t HostTimeSeed()
{
    // A test hook, not a setting: the window tests replay a harness game in the
    // real window, so they fix the seed with KALUNDO_SEED (a decimal number).
    // Players never set it, and the game reads no other configuration.
    return SeedOrTimeOfDay(std::getenv("KALUNDO_SEED"));
}

void ExitProgram(int status)
{
    std::fflush(stdout);
    // An error stop leaves its message on the screen until the player closes
    // the window, presses a key or clicks.
    if (status != 0 && WindowIsOpen()) AwaitDismissal();
    CloseEverything();
    if (SoundDeviceAbandoned()) {
        // The ordinary exit flushes every open stream, the stuck device's
        // own among them, and would hang in its write.
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(status);
    }
    std::exit(status);
}

int main(int argc, char **argv)
{
    // What the game says around the board (its help, the sound's notes) in
    // the reader's language; the board itself is the game's.
    std::string programFolder = ProgramFolder();
    UseReadersMessages(programFolder.empty() ? "" : programFolder + "/" + KALUNDO_LOCALE_FROM_PROGRAM);
    if (argc > 1) {
        bool help = !std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help");
        bool version = !std::strcmp(argv[1], "--version");
        if (argc == 2 && help) {
            std::fputs(Usage(), stdout);
            return 0;
        }
        if (argc == 2 && version) {
            std::printf("kalundo %s\n", KALUNDO_VERSION);
            return 0;
        }
        // The first argument not taken: after --help or --version, the next.
        std::fprintf(stderr, Tr("kalundo: unknown argument %s\n"), argv[help || version ? 2 : 1]);
        std::fputs(Usage(), stderr);
        return 2;
    }
    // A closed stderr (a pipe whose reader has gone) must not end the run in
    // the middle of an error stop: the message stays on the screen, and the
    // write that fails is simply lost.
    std::signal(SIGPIPE, SIG_IGN);
    EnterDataFolder(KALUNDO_DATA_FROM_PROGRAM);
    KalundoMain();
}
