// specimen: draws the game's five faces onto one sheet for reviewing the glyph
// art: every code that has a glyph, the composed accented letters in words,
// the board's own texts, at actual size and three times enlarged.
//
//   build/specimen [docs/specimen.png]
//
// Each face is drawn on the headless screen, a page at a time, in white; the
// dark grey lines mark each line's y (the capital top row) and the baseline,
// and each line of single glyphs starts with its first code (in LabelFace).
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "hosts/headless/headless.h"
#include "text/glyph_table.h"
#include "text/text.h"

namespace {

struct FaceSheet {
    const GlyphTable *Face;
    int16_t Baseline;    // capital bottom row, from y
    int16_t LineHeight;  // from one line's y to the next
    int16_t Spacing;
    const char *Words[4];  // composed words, code page 850
};

// "\x81" u diaeresis, "\x84" a diaeresis, "\x86" a ring, "\x89" e diaeresis,
// "\x8B" i diaeresis, "\x8E" A diaeresis, "\x91" ae, "\x94" o diaeresis,
// "\x99" O diaeresis, "\x9A" U diaeresis, "\x9B" o slash, "\xD3" E diaeresis,
// "\xD8" I diaeresis, "\xE1" sharp s.
const FaceSheet Sheets[] = {
    {&CaptionFace, 15, 30, 2,
     {"M\x81ller \x8Erger \x91" "ble \x9Bre", "\x99l \x9A" "bel \xD3" "lla \xD8le", "na\x8Bve No\x89l \x86r Stra\xE1" "e",
      "Fin 0123456789 Kalundo"}},
    {&WordFace, 23, 44, 3,
     {"M\x81ller \x8Erger \x91" "ble", "\x9Bre \x99l \x9A" "bel", "\xD3lla \xD8le na\x8Bve", "No\x89l \x86r 1234"}},
    {&LabelFace, 13, 22, 2,
     {"M\x81ller \x84rger \x91" "ble \x9Bre", "na\x8Bve No\x89l \x86r Stra\xE1" "e", "Marca 0123456789", ""}},
    {&TextFace, 19, 30, 2,
     {"M\x81ller \x84rger \x91" "ble \x9Bre", "na\x8Bve No\x89l \x86r Stra\xE1" "e", "Letras 0123456789 ABCXYZ", ""}},
    {&TitleFace, 49, 70, 3, {"M\x81ller \x91" "ble", "na\x8Bve \x86r", "Kalundo KALUNDO", ""}},
};

// A text in any face, through the entry of the face's format (its Format
// tells its type: faces.cpp checks that).
void DrawText(const GlyphTable &face, const Str255 &text, int16_t x, int16_t y, int16_t colour, int16_t spacing)
{
    if (face.Format == GlyphFormat::Gradient)
        DrawGradientText(static_cast<const GradientFace &>(face), text, x, y, colour, colour, spacing);
    else
        DrawSolidText(static_cast<const SolidFace &>(face), text, x, y, colour, spacing);
}

int GlyphWidth(const GlyphTable &face, uint8_t code)
{
    return LookupGlyph(face, code).At(3) - (face.Format == GlyphFormat::Gradient ? 97 : 65) + 1;
}

void Guides(int16_t y, int16_t baseline)
{
    SetColor(8);
    SetLineStyle(0, 1, 1);
    Line(0, y, 639, y);
    Line(0, static_cast<int16_t>(y + baseline), 639, static_cast<int16_t>(y + baseline));
}

// One line of a sheet: single glyphs by code, or one text.
struct SheetLine {
    std::vector<uint8_t> Codes;   // each drawn alone, so accented letters show composed
    std::string Text;             // drawn as one text when Codes is empty
    bool Dithered;                // the text in a gradient from colour 14 to 4
};

const int16_t LineLeft = 40, LineRight = 636, PageTop = 24;

std::vector<SheetLine> LayOut(const FaceSheet &sheet)
{
    const GlyphTable &face = *sheet.Face;
    std::vector<SheetLine> lines(1);
    int x = LineLeft;
    for (int code = 0; code < 256; ++code) {
        uint8_t c = static_cast<uint8_t>(code);
        if (!HasGlyph(face, c)) continue;
        int w = GlyphWidth(face, c);
        if (x + w > LineRight) {
            lines.emplace_back();
            x = LineLeft;
        }
        lines.back().Codes.push_back(c);
        x += w + sheet.Spacing + 2;
    }
    for (const char *words : sheet.Words) {
        if (words[0] != '\0') lines.push_back({{}, words, false});
    }
    // The dither the gradient faces can do, though the board never asks.
    if (face.Format == GlyphFormat::Gradient) lines.push_back({{}, "Kalundo 14 to 4", true});
    return lines;
}

// Draws lines [first, end) of a sheet on a fresh screen, as many as fit from
// `first`; returns the line after the last one drawn and the rows used.
size_t DrawPage(const FaceSheet &sheet, const std::vector<SheetLine> &lines, size_t first, int *rows)
{
    const GlyphTable &face = *sheet.Face;
    HeadlessReset();
    DrawSolidText(LabelFace, MakeStr(face.Name), 4, 4, 7, 1);
    int16_t y = PageTop + 8;
    size_t k = first;
    for (; k < lines.size() && y + sheet.LineHeight <= ScreenHeight; ++k) {
        const SheetLine &line = lines[k];
        Guides(y, sheet.Baseline);
        if (!line.Codes.empty()) {
            DrawSolidText(LabelFace, MakeStr(std::to_string(line.Codes[0]).c_str()), 2, y, 7, 0);
            int16_t x = LineLeft;
            for (uint8_t c : line.Codes) {
                uint8_t one[1] = {c};
                DrawText(face, MakeStrBytes(one, 1), x, y, 15, 0);
                x = static_cast<int16_t>(x + GlyphWidth(face, c) + sheet.Spacing + 2);
            }
        } else if (line.Dithered) {
            DrawGradientText(static_cast<const GradientFace &>(face), MakeStr(line.Text.c_str()), LineLeft, y, 14, 4,
                             sheet.Spacing);
        } else {
            DrawText(face, MakeStr(line.Text.c_str()), LineLeft, y, 15, sheet.Spacing);
        }
        y = static_cast<int16_t>(y + sheet.LineHeight);
    }
    *rows = y - sheet.LineHeight + sheet.Baseline + 14;
    if (*rows > ScreenHeight) *rows = ScreenHeight;
    return k;
}

struct Canvas {
    int Width, Height;
    std::vector<uint8_t> Rgb;
};

// Copies screen rows 0..rows-1 onto the canvas at (x0, y0), each pixel as a
// scale x scale block.
void Paste(Canvas &canvas, int rows, int x0, int y0, int scale)
{
    for (int sy = 0; sy < rows; ++sy) {
        for (int sx = 0; sx < ScreenWidth; ++sx) {
            uint32_t rgb = EgaPalette[Framebuffer[sy][sx] & 15];
            for (int dy = 0; dy < scale; ++dy) {
                for (int dx = 0; dx < scale; ++dx) {
                    int cx = x0 + sx * scale + dx, cy = y0 + sy * scale + dy;
                    if (cx >= canvas.Width || cy >= canvas.Height) continue;
                    uint8_t *p = &canvas.Rgb[(static_cast<size_t>(cy) * canvas.Width + cx) * 3];
                    p[0] = static_cast<uint8_t>(rgb >> 16);
                    p[1] = static_cast<uint8_t>(rgb >> 8);
                    p[2] = static_cast<uint8_t>(rgb);
                }
            }
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    const char *path = argc > 1 ? argv[1] : "docs/specimen.png";
    // First pass: how tall each page is.
    struct Page {
        int Sheet;
        size_t First;
        int Rows;
    };
    std::vector<Page> pages;
    int total = 0;
    for (int k = 0; k < 5; ++k) {
        std::vector<SheetLine> lines = LayOut(Sheets[k]);
        for (size_t first = 0; first < lines.size();) {
            Page page = {k, first, 0};
            first = DrawPage(Sheets[k], lines, first, &page.Rows);
            pages.push_back(page);
            total += page.Rows * 4;  // actual size, then three times
        }
    }

    Canvas canvas = {3 * ScreenWidth, total, {}};
    canvas.Rgb.assign(static_cast<size_t>(canvas.Width) * canvas.Height * 3, 0x20);
    int top = 0;
    for (const Page &page : pages) {
        int rows = 0;
        DrawPage(Sheets[page.Sheet], LayOut(Sheets[page.Sheet]), page.First, &rows);
        std::printf("%s: rows %d to %d, enlarged from %d\n", Sheets[page.Sheet].Face->Name, top, top + rows - 1,
                    top + rows);
        Paste(canvas, rows, 0, top, 1);
        Paste(canvas, rows, 0, top + rows, 3);
        top += rows * 4;
    }
    CloseGraph();

    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.Width);
    image.height = static_cast<png_uint_32>(canvas.Height);
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path, 0, canvas.Rgb.data(), canvas.Width * 3, nullptr)) {
        std::fprintf(stderr, "specimen: cannot write %s: %s\n", path, image.message);
        return 1;
    }
    std::printf("specimen: %s, %d x %d\n", path, canvas.Width, canvas.Height);
    return 0;
}
