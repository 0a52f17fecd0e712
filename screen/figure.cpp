// The left strip's picture, one piece per wrong guess: the gallows drawn with
// bars and lines, then the hanged figure's five pictures; and the title screen
// that opens the run with the head under the big title and the start-up tune.
#include "screen/figure.h"
#include "image/bitmap.h"
#include "platform/graph.h"
#include "platform/timer.h"
#include "text/text.h"

void DrawGallows()
{
    SetFillStyle(1, 8);
    Bar(10, 10, 25, GetMaxY());  // the post
    Bar(10, 5, 160, 15);         // the beam
    SetColor(6);
    SetLineStyle(0, 0, 3);
    Line(20, 200, 140, 5);  // the brace from the post to the beam
    Line(19, 199, 139, 5);
    Line(140, 15, 140, 95);  // the rope
    Line(141, 15, 141, 95);
    Line(10, 200, 25, 200);  // the band where the brace meets the post
    Line(10, 199, 25, 199);
}

// Each piece is placed by its bottom-left corner; the pictures are drawn so
// that they meet there.
void DrawHead() { ShowBitmap(MakeStr("tete.bmp"), 25, 162); }
void DrawBody() { ShowBitmap(MakeStr("corps.bmp"), 100, 278); }
void DrawArm1() { ShowBitmap(MakeStr("bras1.bmp"), 26, 278); }
void DrawArm2() { ShowBitmap(MakeStr("bras2.bmp"), 178, 275); }
void DrawLegs() { ShowBitmap(MakeStr("jambe.bmp"), 25, 435); }

void ShowSplash()
{
    ClearDevice();
    DrawSolidText(TitleFace, MakeStr("KALUNDO"), 201, 101, 4, 4);
    ShowBitmap(MakeStr("tete.bmp"), 190, 290);

    // The start-up tune: a short trill, then two low notes.
    Sound(950);
    WaitMs(100);
    Sound(900);
    WaitMs(100);
    Sound(950);
    WaitMs(300);
    Sound(300);
    WaitMs(200);
    NoSound();
    WaitMs(25);
    Sound(300);
    WaitMs(200);
    WaitMs(100);
    NoSound();
    WaitMs(1500);

    ClearDevice();
}
