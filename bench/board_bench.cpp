// The cost of the redraw that starts every guess: the word area and the tried
// letters.
#include <benchmark/benchmark.h>
#include "game/game_state.h"
#include "platform/headless.h"
#include "screen/picking.h"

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
