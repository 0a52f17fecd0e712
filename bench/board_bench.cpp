// The cost of the redraw that starts every guess: the word area and the tried
// letters.
#include <benchmark/benchmark.h>
#include "game/driver.h"
#include "game/game_state.h"
#include "hosts/headless/headless.h"
#include "platform/graph.h"
#include "screen/board.h"
#include "screen/picking.h"
#include "text/text.h"
#include <unistd.h>

static void BM_PickLetterRedraw(benchmark::State &state)
{
    HeadlessReset();
    Game = GameState();
    Game.Masked = MakeStr("MA-IP-S--D--");
    Game.Tried = MakeStr("AEIOUSPDRT");
    for (auto _ : state) DrawMaskedAndTried();
    state.SetLabel("12-letter masked word, 10 tried letters");
}
BENCHMARK(BM_PickLetterRedraw)->Unit(benchmark::kMicrosecond);

// The whole start-up board drawn into the framebuffer: the labels, the
// keyboard with its labels read from ALPHA.TXT, the title, and the score box
// with the first score.
static void BM_StartupBoard(benchmark::State &state)
{
    HeadlessReset();
    if (chdir(KALUNDO_DATA_DIR) != 0) {
        state.SkipWithError("cannot enter the data folder");
        return;
    }
    Game = GameState();
    for (auto _ : state) {
        ClearDevice();
        DrawBoard();
        DrawScore();
    }
}
BENCHMARK(BM_StartupBoard)->Unit(benchmark::kMicrosecond);
