// How fast the font engine draws the board's texts: the 26 key labels, the
// "Marca" and "Letras" labels, the title and a 12-letter masked word, in
// microseconds per drawing, with pixels plotted per microsecond.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/framebuffer.h"
#include "platform/graph.h"
#include "hosts/headless/headless.h"
#include "text/text.h"

namespace {

// Pixels a drawing leaves on a fresh black screen: the pixels it plotted, as
// none of these texts draws over itself.
template <typename Draw>
long PixelsOf(Draw draw)
{
    HeadlessReset();
    draw();
    long lit = 0;
    for (int y = 0; y < ScreenHeight; ++y) {
        for (int x = 0; x < ScreenWidth; ++x) lit += Framebuffer[y][x] != 0;
    }
    return lit;
}

template <typename Draw>
void Run(benchmark::State &state, Draw draw)
{
    long pixels = PixelsOf(draw);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        draw();
        benchmark::ClobberMemory();
    }
    double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    state.counters["pixels"] = static_cast<double>(pixels);
    state.counters["pixels_per_us"] = us > 0 ? static_cast<double>(pixels) * state.iterations() / us : 0;
}

// The keyboard's letters: three rows of keys 35 pixels apart from (250, 240),
// each label at the key's left edge + 10 and top edge + 5.
void DrawKeyLabels()
{
    for (int k = 0; k < 26; ++k) {
        uint8_t letter[1] = {static_cast<uint8_t>('A' + k)};
        int16_t x = static_cast<int16_t>(250 + (k % 9) * 35 + 10);
        int16_t y = static_cast<int16_t>(240 + (k / 9) * 35 + 5);
        DrawSolidText(TextFace, MakeStrBytes(letter, 1), x, y, 4, 2);
    }
}

void KeyLabels(benchmark::State &state) { Run(state, DrawKeyLabels); }

void Marca(benchmark::State &state)
{
    Run(state, [] { DrawSolidText(LabelFace, MakeStr("Marca"), 562, 399, 2, 2); });
}

void Letras(benchmark::State &state)
{
    Run(state, [] { DrawSolidText(TextFace, MakeStr("Letras"), 250, 405, 2, 4); });
}

void Title(benchmark::State &state)
{
    Run(state, [] { DrawSolidText(TitleFace, MakeStr("Kalundo"), 250, 0, 4, 3); });
}

// The masked word as letter picking shows it, inside the word area.
void MaskedWord(benchmark::State &state)
{
    Run(state, [] {
        SetViewPort(250, 130, GetMaxX(), 200, false);
        DrawGradientText(WordFace, MakeStr("P-----------"), 0, 0, 2, 2, 4);
        SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    });
}

void WholeBoard(benchmark::State &state)
{
    Run(state, [] {
        DrawKeyLabels();
        DrawSolidText(LabelFace, MakeStr("Marca"), 562, 399, 2, 2);
        DrawSolidText(TextFace, MakeStr("Letras"), 250, 405, 2, 4);
        DrawSolidText(TitleFace, MakeStr("Kalundo"), 250, 0, 4, 3);
        SetViewPort(250, 130, GetMaxX(), 200, false);
        DrawGradientText(WordFace, MakeStr("P-----------"), 0, 0, 2, 2, 4);
        SetViewPort(0, 0, GetMaxX(), GetMaxY(), true);
    });
}

}  // namespace

BENCHMARK(KeyLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(Marca)->Unit(benchmark::kMicrosecond);
BENCHMARK(Letras)->Unit(benchmark::kMicrosecond);
BENCHMARK(Title)->Unit(benchmark::kMicrosecond);
BENCHMARK(MaskedWord)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeBoard)->Unit(benchmark::kMicrosecond);
