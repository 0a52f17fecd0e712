// The bitmap loader: reads an uncompressed 16-colour Windows BMP file straight
// from disk and plots it pixel by pixel, with one colour index left out so the
// figure's pieces can be laid over the gallows and over each other.
#include "image/bitmap.h"
#include <sys/stat.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include "platform/graph.h"
#include "platform/runerror.h"

namespace {

enum : size_t { HeaderBytes = 54, PaletteEntries = 16 };
enum : uint8_t { NoTransparentIndex = 16 };

// The largest width and height the loader draws. Larger (and negative) widths
// and larger heights give no rows at all: nothing of such a file is read past
// its colour table.
enum : int32_t { LargestSide = 32767 };

// The BMP file header and info header as they lie in the first 54 bytes.
struct BitmapHeader {
    uint16_t Signature;      // "BM" read little-endian: 0x4D42
    uint32_t FileSize;
    uint16_t Reserved1;
    uint16_t Reserved2;
    uint32_t DataOffset;     // taken as 118
    uint32_t InfoSize;       // taken as 40
    int32_t Width;           // pixels
    int32_t Height;          // pixels; negative for a top-down picture
    uint16_t Planes;
    uint16_t BitsPerPixel;   // taken as 4
    uint32_t Compression;
    uint32_t ImageSize;
    int32_t XResolution;
    int32_t YResolution;
    uint32_t ColoursUsed;
    uint32_t ColoursImportant;
};

uint16_t Read16(const uint8_t *p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t Read32(const uint8_t *p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

BitmapHeader DecodeHeader(const uint8_t *bytes)
{
    BitmapHeader h;
    h.Signature = Read16(bytes + 0);
    h.FileSize = Read32(bytes + 2);
    h.Reserved1 = Read16(bytes + 6);
    h.Reserved2 = Read16(bytes + 8);
    h.DataOffset = Read32(bytes + 10);
    h.InfoSize = Read32(bytes + 14);
    h.Width = static_cast<int32_t>(Read32(bytes + 18));
    h.Height = static_cast<int32_t>(Read32(bytes + 22));
    h.Planes = Read16(bytes + 26);
    h.BitsPerPixel = Read16(bytes + 28);
    h.Compression = Read32(bytes + 30);
    h.ImageSize = Read32(bytes + 34);
    h.XResolution = static_cast<int32_t>(Read32(bytes + 38));
    h.YResolution = static_cast<int32_t>(Read32(bytes + 42));
    h.ColoursUsed = Read32(bytes + 46);
    h.ColoursImportant = Read32(bytes + 50);
    return h;
}

// One read of exactly `count` bytes. When the file gives fewer, `buffer` (the
// row buffer, or nullptr) is released, the file closed and the run stopped:
// error 100 at the end of the file, the system's number for a read error.
void ReadOrStop(FILE *file, void *into, size_t count, uint8_t *buffer, const char *location)
{
    if (std::fread(into, 1, count, file) == count) return;
    uint16_t number = ReadErrorNumber(file);
    std::free(buffer);
    std::fclose(file);
    RunError(number, location);
}

// Row length in bytes: two pixels a byte, rows padded to four bytes.
uint16_t RowLength(int32_t width)
{
    if (width < 0 || width > LargestSide) return 0;
    return static_cast<uint16_t>(((width + 1) / 2 + 3) & ~3);
}

// A pixel of the picture; coordinates that a 16-bit position cannot hold lie
// far off any screen and are dropped.
void PlotPicturePixel(int32_t x, int32_t y, uint8_t colour)
{
    if (x < INT16_MIN || x > INT16_MAX || y < INT16_MIN || y > INT16_MAX) return;
    PutPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), colour);
}

// Reads the colour table and the pixel rows that follow the header and draws
// the rows upward from line bottomY. The file is left open for the caller.
void DrawBitmapRows(FILE *file, const BitmapHeader &header, int16_t x, int16_t bottomY, const char *location)
{
    if (GetMaxColor() < 15) {
        OutText("This machine does not support 4 bit color.");
        return;
    }

    // Black is written as an all-zero entry; the last such entry is the one
    // left out.
    uint8_t transparent = NoTransparentIndex;
    for (uint8_t i = 0; i < PaletteEntries; ++i) {
        uint8_t entry[4];
        ReadOrStop(file, entry, sizeof entry, nullptr, location);
        if (Read32(entry) == 0) transparent = i;
    }

    uint16_t rowLength = RowLength(header.Width);
    int32_t rows = header.Height > 0 && header.Height <= LargestSide ? header.Height : 0;
    uint8_t *row = static_cast<uint8_t *>(std::malloc(rowLength ? rowLength : 1));

    // The first row of the file is the bottom line of the picture.
    for (int32_t done = 0; done < rows; ++done) {
        int32_t y = bottomY - done;
        ReadOrStop(file, row, rowLength, row, location);
        int32_t column = x;
        for (uint16_t i = 0; i < rowLength; ++i) {
            uint8_t left = row[i] >> 4, right = row[i] & 15;
            if (left != transparent) PlotPicturePixel(column, y, left);
            if (right != transparent) PlotPicturePixel(column + 1, y, right);
            column += 2;
        }
    }
    std::free(row);
}

}  // namespace

void ShowBitmap(Str255 fileName, int16_t x, int16_t bottomY)
{
    char path[256];
    std::memcpy(path, fileName.Chars, fileName.Length);
    path[fileName.Length] = '\0';

    // Pictures are only read. A missing picture, or a folder, a FIFO or a
    // device in its place, is quietly left out.
    FILE *file = OpenForReading(path);
    if (!file) return;
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(file);
        return;
    }

    char location[270];
    std::snprintf(location, sizeof location, "reading %s", path);

    uint8_t bytes[HeaderBytes];
    ReadOrStop(file, bytes, sizeof bytes, nullptr, location);
    BitmapHeader header = DecodeHeader(bytes);

    if (header.Signature != 0x4D42 || header.Reserved1 != 0 || header.Reserved2 != 0 || header.Planes != 1)
        OutText("Not a valid Windows BitMap File.");
    else if (header.Compression != 0)
        OutText("Cannot read compressed files.");
    else
        DrawBitmapRows(file, header, x, bottomY, location);
    std::fclose(file);
}
