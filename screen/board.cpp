// The board's fixed pieces: raised keys, the keyboard labelled from ALPHA.TXT,
// the title and the score box.
#include "screen/board.h"
#include <cerrno>
#include <cstdio>
#include "platform/graph.h"
#include "platform/runerror.h"
#include "screen/key_labels.h"
#include "text/text.h"

// The score box's corners, set at every draw.
static int16_t ScoreBoxLeft, ScoreBoxTop, ScoreBoxRight, ScoreBoxBottom;

// A light grey face with a three-pixel white band along the top and left edges
// and a dark grey one along the bottom and right, crossed at the top-left and
// bottom-right corners by light grey diagonals.
static void DrawRaisedBox(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    SetFillStyle(1, 7);
    Bar(x1, y1, x2, y2);
    SetColor(15);
    SetLineStyle(0, 1, 1);
    for (int16_t i = 0; i <= 2; ++i) {
        Line(x1, y1 + i, x2, y1 + i);
        Line(x1 + i, y1, x1 + i, y2);
    }
    // Each inner dark line starts one pixel further in, so the bands meet on a
    // three-step diagonal at the top-right and bottom-left corners.
    SetColor(8);
    Line(x1, y2, x2, y2);
    Line(x1 + 1, y2 - 1, x2, y2 - 1);
    Line(x1 + 2, y2 - 2, x2, y2 - 2);
    Line(x2, y1, x2, y2);
    Line(x2 - 1, y1 + 1, x2 - 1, y2);
    Line(x2 - 2, y1 + 2, x2 - 2, y2);
    SetColor(7);
    Line(x1, y1, x1 + 2, y1 + 2);
    Line(x2, y2, x2 - 2, y2 - 2);
}

void DrawBevelButton(int16_t x, int16_t y)
{
    DrawRaisedBox(x, y, x + 30, y + 30);
}

// Reads ALPHA.TXT's labels into positions 1..28; a file that cannot be opened,
// read or closed stops the run.
static void ReadAlphaFile(uint8_t labels[KeyLabelBufferSize + 1])
{
    FILE *file = OpenForReading("ALPHA.TXT");
    if (!file) RunError(OpenErrorNumber(errno), "opening ALPHA.TXT");
    bool failed = false;
    ReadKeyLabels(file, labels, &failed);
    if (failed) RunError(ReadErrorNumber(file), "reading ALPHA.TXT");
    if (std::fclose(file) != 0) RunError(OpenErrorNumber(errno), "closing ALPHA.TXT");
}

void DrawKeyboard(int16_t x0, int16_t y0)
{
    uint8_t labels[KeyLabelBufferSize + 1];
    ReadAlphaFile(labels);
    // Column by column, top to bottom: the key drawn later paints its white
    // bands over the shared edge line of the key drawn before.
    for (int16_t c = 0; c < 6; ++c)
        for (int16_t r = 0; r < 4; ++r) DrawBevelButton(x0 + 30 * c, y0 + 30 * r);
    for (int16_t c = 0; c < 3; ++c) DrawBevelButton(x0 + 30 * c, y0 + 120);
    int k = 1;
    for (int16_t r = 0; r < 4; ++r)
        for (int16_t c = 0; c < 6; ++c, ++k)
            DrawSolidText(TextFace, MakeStrBytes(&labels[k], 1), x0 + 30 * c + 10, y0 + 5 + 30 * r, 4, 2);
    DrawSolidText(TextFace, MakeStrBytes(&labels[25], 1), x0 + 10, y0 + 125, 4, 2);
    DrawSolidText(TextFace, MakeStrBytes(&labels[26], 1), x0 + 40, y0 + 125, 4, 2);
    DrawGradientText(CaptionFace, MakeStr("Fin"), x0 + 64, y0 + 126, 0, 0, 1);
}

void DrawTitle()
{
    DrawSolidText(TitleFace, MakeStr("Kalundo"), 250, 0, 4, 3);
}

void ClearWordArea()
{
    SetViewPort(WordAreaLeft, WordAreaTop, GetMaxX(), WordAreaBottom, false);
    ClearViewPort();
    SetViewPort(WordAreaLeft, WordTextTop, GetMaxX(), WordAreaBottom, false);
}

void DrawScoreBox()
{
    ScoreBoxLeft = ScoreBoxX1;
    ScoreBoxTop = ScoreBoxY1;
    ScoreBoxRight = ScoreBoxX2;
    ScoreBoxBottom = ScoreBoxY2;
    DrawRaisedBox(ScoreBoxLeft, ScoreBoxTop, ScoreBoxRight, ScoreBoxBottom);
    SetTextStyle(SmallFont, 0, 7);
    SetColor(1);
}
