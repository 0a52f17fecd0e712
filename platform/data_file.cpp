// Opening a data file for reading: only regular files (and folders, which
// fail at their first read) are opened, so a FIFO or a device can neither
// hold the game at its open nor feed it for ever.
#include "platform/data_file.h"
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Closes `fd` and gives nullptr with errno set to `error`.
static FILE *Refuse(int fd, int error)
{
    close(fd);
    errno = error;
    return nullptr;
}

FILE *OpenForReading(const char *name)
{
    // Opened without waiting, so a FIFO with no writer cannot hold the game
    // at its open; what it turns out to be decides whether it is a data file.
    int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info;
    if (fstat(fd, &info) != 0) return Refuse(fd, errno);
    // A FIFO or a device would block the game or feed it for ever.
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) return Refuse(fd, ENOENT);
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return Refuse(fd, errno);
    FILE *file = fdopen(fd, "rb");
    if (!file) return Refuse(fd, errno);
    return file;
}
