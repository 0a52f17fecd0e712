// The game driver: opens the screen, shows the title screen, draws the board
// once, then plays games until the end key or a one-line list ends the run.
#include "game/driver.h"
#include <cstdio>
#include "game/game_state.h"
#include "game/play.h"
#include "game/word_lists.h"
#include "platform/graph.h"
#include "platform/random.h"
#include "platform/system.h"
#include "platform/timer.h"
#include "screen/board.h"
#include "screen/figure.h"
#include "text/text.h"

GameState Game;

int16_t ScoreTextX(int16_t score)
{
    if (score >= 0 && score <= 9) return 589;
    if (score >= 10 && score <= 99) return 582;
    if (score >= 100 && score <= 999) return 578;
    if (score >= 1000 && score <= 9999) return 572;
    if (score >= -9 && score <= -1) return 582;
    if (score >= -99 && score <= -10) return 578;
    if (score >= -999 && score <= -100) return 572;
    return -1;
}

static void StartUp()
{
    InitGraph(&Game.GraphDriver, &Game.GraphMode, "c:\\tp\\bgi");
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    ShowSplash();
    Game.Score = 0;
    Game.WordsLeft = WordTableSize;
    Game.KeepPlaying = true;
    DrawBoard();
    Randomize();
}

void DrawBoard()
{
    DrawSolidText(LabelFace, MakeStr("Marca"), 562, 399, 2, 2);
    DrawSolidText(TextFace, MakeStr("Letras"), 250, 405, 2, 4);
    DrawKeyboard(250, 240);
    DrawTitle();
}

void DrawScore()
{
    DrawScoreBox();
    char text[8];
    std::snprintf(text, sizeof text, "%d", Game.Score);
    Game.ScoreText = MakeStr(text);
    int16_t x = ScoreTextX(Game.Score);
    if (x >= 0) DrawSolidText(TextFace, Game.ScoreText, x, 424, 4, 2);
}

static void EndOfGame()
{
    CloseWordList();
    WaitMs(1000);
    SetViewPort(0, 0, 249, GetMaxY(), false);
    ClearViewPort();  // the gallows and the figure
    // The tried letters, not their label: the whole line, since a long game's
    // letters run on past x 550, but around the score box (560, 420)-(630, 450),
    // which stays whole on the last screen of the run: left of it, under it,
    // and right of it.
    SetViewPort(250, 431, 559, GetMaxY(), false);
    ClearViewPort();
    SetViewPort(560, 451, GetMaxX(), GetMaxY(), false);
    ClearViewPort();
    SetViewPort(631, 431, GetMaxX(), 450, false);
    ClearViewPort();
    SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
}

void KalundoMain()
{
    StartUp();
    while (Game.WordsLeft != 0 && Game.KeepPlaying) {
        DrawScore();
        LoadWordList();
        ChooseSecret();
        PlayGame();
        EndOfGame();
    }
    WaitMs(200);
    CloseGraph();
    ClrScr();
    ExitProgram(0);
}
