// picture_gen: turns one of the figure's art files (tools/pictures/*.txt) into
// the 16-colour BMP file the game draws.
//   picture_gen ART.txt OUT.bmp
// The art is one text line per pixel row, top row first, one character per
// pixel: '.' (or '0') for colour 0, black, which the game leaves out, and '1'
// to '9', 'a' to 'f' for colours 1 to 15 of the EGA palette. Lines starting
// with '#' are comments. Every row must be as long as the first.
// The BMP is uncompressed, 4 bits a pixel, rows bottom first and padded to
// four bytes; its colour table is the EGA palette with entry 0 all zero.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

static const uint32_t Palette[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// Colour index of an art character, or -1 for a character that is not one.
static int ColourOf(char c)
{
    if (c == '.') return 0;
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

static void Put16(std::vector<uint8_t> &out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

static void Put32(std::vector<uint8_t> &out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Reads the art into rows of colour indices; false with a message on stderr
// when the file is missing or malformed.
static bool ReadArt(const char *path, std::vector<std::vector<uint8_t>> *rows)
{
    FILE *file = std::fopen(path, "r");
    if (!file) {
        std::fprintf(stderr, "picture_gen: cannot open %s\n", path);
        return false;
    }
    char buffer[4096];
    int lineNumber = 0;
    bool ok = true;
    while (ok && std::fgets(buffer, sizeof buffer, file)) {
        ++lineNumber;
        std::string line = buffer;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        std::vector<uint8_t> row;
        for (size_t i = 0; i < line.size(); ++i) {
            int colour = ColourOf(line[i]);
            if (colour < 0) {
                std::fprintf(stderr, "%s:%d: '%c' in column %zu is no colour\n", path, lineNumber, line[i], i + 1);
                ok = false;
                break;
            }
            row.push_back(static_cast<uint8_t>(colour));
        }
        if (ok && !rows->empty() && row.size() != rows->front().size()) {
            std::fprintf(stderr, "%s:%d: row is %zu wide, the first is %zu\n", path, lineNumber, row.size(),
                         rows->front().size());
            ok = false;
        }
        if (ok) rows->push_back(row);
    }
    std::fclose(file);
    if (ok && rows->empty()) {
        std::fprintf(stderr, "%s: no pixel rows\n", path);
        ok = false;
    }
    return ok;
}

static std::vector<uint8_t> EncodeBmp(const std::vector<std::vector<uint8_t>> &rows)
{
    uint32_t width = static_cast<uint32_t>(rows.front().size());
    uint32_t height = static_cast<uint32_t>(rows.size());
    uint32_t rowLength = ((width + 1) / 2 + 3) & ~3u;
    uint32_t imageSize = rowLength * height;
    std::vector<uint8_t> out;
    // File header.
    out.push_back('B');
    out.push_back('M');
    Put32(out, 118 + imageSize);
    Put16(out, 0);
    Put16(out, 0);
    Put32(out, 118);
    // Info header.
    Put32(out, 40);
    Put32(out, width);
    Put32(out, height);
    Put16(out, 1);     // planes
    Put16(out, 4);     // bits per pixel
    Put32(out, 0);     // no compression
    Put32(out, imageSize);
    Put32(out, 2835);  // 72 dots per inch
    Put32(out, 2835);
    Put32(out, 16);    // colours used
    Put32(out, 0);     // all of them important
    // Colour table: blue, green, red, reserved.
    for (uint32_t rgb : Palette) {
        out.push_back(static_cast<uint8_t>(rgb));
        out.push_back(static_cast<uint8_t>(rgb >> 8));
        out.push_back(static_cast<uint8_t>(rgb >> 16));
        out.push_back(0);
    }
    // Pixel rows, the bottom one first.
    for (uint32_t r = height; r-- > 0;) {
        const std::vector<uint8_t> &row = rows[r];
        for (uint32_t i = 0; i < rowLength; ++i) {
            uint8_t left = 2 * i < width ? row[2 * i] : 0;
            uint8_t right = 2 * i + 1 < width ? row[2 * i + 1] : 0;
            out.push_back(static_cast<uint8_t>(left << 4 | right));
        }
    }
    return out;
}

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture_gen ART.txt OUT.bmp\n");
        return 64;
    }
    std::vector<std::vector<uint8_t>> rows;
    if (!ReadArt(argv[1], &rows)) return 65;
    std::vector<uint8_t> bmp = EncodeBmp(rows);
    FILE *out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(bmp.data(), 1, bmp.size(), out) != bmp.size() || std::fclose(out) != 0) {
        std::fprintf(stderr, "picture_gen: cannot write %s\n", argv[2]);
        return 73;
    }
    return 0;
}
