// `kalundo-lists check` on the pictures: each drawn by the game's own loader
// on the null host's device, as the figure draws it, so that a picture the
// game cannot read (cut short, not a BMP, compressed) is named before a game
// stops on it. Only the program does this; the page plays the shipped pictures.
#include "lists/picture_check.h"

#include <csetjmp>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include "hosts/null/null_host.h"
#include "image/bitmap.h"
#include "lists/i18n.h"
#include "lists/lists.h"
#include "platform/graph.h"

namespace {

std::jmp_buf Stopped;

// What the game meets drawing the picture `name` of the current folder:
// 0 when it draws it (or leaves it out, missing), -1 when it writes a message
// in its place, else the number of the error that stops the run.
int DrawAsTheGameDoes(const char *name)
{
    static bool deviceOpen = false;
    if (!deviceOpen) {
        int16_t driver = 0, mode = 0;
        InitGraph(&driver, &mode, "");
        deviceOpen = true;
    }
    // The device as the game leaves it before a picture: whole screen, clip
    // on, the position at the top-left corner, where a message would start.
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    MoveTo(0, 0);
    // The error stop's own line on stderr is the game's, not this check's.
    std::fflush(stderr);
    int savedStderr = dup(2);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) dup2(null, 2);
    NullHostRunEnded = &Stopped;
    int stopped = setjmp(Stopped);
    if (stopped == 0) ShowBitmap(MakeStr(name), 190, 290);
    NullHostRunEnded = nullptr;
    std::fflush(stderr);
    if (savedStderr >= 0) {
        dup2(savedStderr, 2);
        close(savedStderr);
    }
    if (null >= 0) close(null);
    if (stopped) return stopped == 256 ? 0 : stopped;
    return GetX() != 0 ? -1 : 0;
}

}  // namespace

void CheckPicturesAsTheGameDraws(const std::string &folder, FolderCheck *check)
{
    int here = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (here < 0 || chdir(folder.c_str()) != 0) {
        if (here >= 0) close(here);
        return;
    }
    for (int i = 0; i < 5; ++i) {
        int met = DrawAsTheGameDoes(PictureNames[i]);
        if (met == 0) continue;
        std::string what =
            met < 0 ? Tr("the game cannot read this picture (it is no uncompressed 16-colour BMP): it writes a "
                         "message in its place")
                    : Printed(Tr("the game cannot read this picture: drawing it stops the run with \"Runtime error "
                                 "%03d\""),
                              met);
        check->Findings.push_back({PictureNames[i], 0, true, what,
                                   Tr("copy it from the game's installed data folder (kalundo-lists make writes "
                                      "it too)")});
        ++check->Problems;
    }
    // Back where the program started; should that folder be gone, nothing more is read there.
    (void)!fchdir(here);
    close(here);
}
