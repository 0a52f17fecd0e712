// Letter picking by mouse: the masked word and the tried letters redrawn, then
// a wait for a left click on an untried letter key or on the end key.
#include "screen/picking.h"
#include "game/game_state.h"
#include "platform/graph.h"
#include "platform/mouse.h"
#include "platform/press_queue.h"
#include "platform/timer.h"
#include "screen/board.h"
#include "text/text.h"

struct HitRect {
    int16_t Left, Right, Top, Bottom;  // inclusive
    uint8_t Code;
};

// The keys' squares in screen pixels, in the order they are tested;
// neighbouring squares share their edge lines and the last one that holds the
// point wins, so a shared edge belongs to the key right of it or below it.
// clang-format off
static const HitRect HitTable[27] = {
    {250, 280, 240, 270, 'A'}, {280, 310, 240, 270, 'B'}, {310, 340, 240, 270, 'C'},
    {340, 370, 240, 270, 'D'}, {370, 400, 240, 270, 'E'}, {400, 430, 240, 270, 'F'},
    {250, 280, 270, 300, 'G'}, {280, 310, 270, 300, 'H'}, {310, 340, 270, 300, 'I'},
    {340, 370, 270, 300, 'J'}, {370, 400, 270, 300, 'K'}, {400, 430, 270, 300, 'L'},
    {250, 280, 300, 330, 'M'}, {280, 310, 300, 330, 'N'}, {310, 340, 300, 330, 'O'},
    {340, 370, 300, 330, 'P'}, {370, 400, 300, 330, 'Q'}, {400, 430, 300, 330, 'R'},
    {250, 280, 330, 360, 'S'}, {280, 310, 330, 360, 'T'}, {310, 340, 330, 360, 'U'},
    {340, 370, 330, 360, 'V'}, {370, 400, 330, 360, 'W'}, {400, 430, 330, 360, 'X'},
    {250, 280, 360, 390, 'Y'}, {280, 310, 360, 390, 'Z'}, {310, 340, 360, 390, EndKey},
};
// clang-format on

// The mouse readings of the run: the latest press query and the point tested.
static uint16_t PressCount, PressX, PressY, HitX, HitY;

void MouseShow() { MouseDriverShowCursor(); }
void MouseHide() { MouseDriverHideCursor(); }
void MouseReadPress(uint16_t *count, uint16_t *x, uint16_t *y) { MouseDriverReadPress(count, x, y); }

uint8_t KeyAt(uint16_t x, uint16_t y, uint8_t keyCode)
{
    for (const HitRect &key : HitTable)
        if (x >= key.Left && x <= key.Right && y >= key.Top && y <= key.Bottom) keyCode = key.Code;
    return keyCode;
}

bool TypedKeyPoint(uint8_t typed, uint16_t *x, uint16_t *y)
{
    uint8_t code = typed >= 'a' && typed <= 'z' ? uint8_t(typed - 'a' + 'A') : typed;
    if (!(code >= 'A' && code <= 'Z') && code != EndKey) return false;
    for (const HitRect &key : HitTable)
        if (key.Code == code) {
            *x = uint16_t((key.Left + key.Right) / 2);
            *y = uint16_t((key.Top + key.Bottom) / 2);
        }
    return true;
}

bool PostTypedKey(uint8_t typed)
{
    uint16_t x = 0, y = 0;
    if (!TypedKeyPoint(typed, &x, &y)) return false;
    PostPress(x, y);
    return true;
}

// The end key always counts; a letter only when it has not been tried.
static bool Acceptable(uint8_t keyCode)
{
    if (keyCode == EndKey) return true;
    return keyCode >= 'A' && keyCode <= 'Z' && !StrContains(Game.Tried, keyCode);
}

void DrawMaskedAndTried()
{
    ClearWordArea();
    DrawGradientText(WordFace, Game.Masked, 0, 0, 2, 2, MaskedWordSpacing);
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    // The line only grows during a game, so it is drawn over itself uncleared.
    DrawSolidText(TextFace, Game.Tried, TriedLettersX, TriedLettersY, 4, TriedLettersSpacing);
}

uint8_t PickLetter()
{
    uint8_t keyCode = 0;
    DrawMaskedAndTried();
    while (!Acceptable(keyCode)) {
        MouseShow();
        do {
            MouseReadPress(&PressCount, &PressX, &PressY);
        } while (PressCount == 0);
        HitX = PressX;
        HitY = PressY;
        keyCode = KeyAt(HitX, HitY, keyCode);
        MouseShow();
    }
    Sound(300);
    WaitMs(300);
    NoSound();
    MouseHide();
    return keyCode;
}
