// The run's one random generator (PCG32), shared by the word choice and the
// dither of gradient text.
#pragma once
#include <cstdint>

// Seeds the generator from the time of day (from --seed in the harness).
// Called once per run, after the board has been drawn.
void Randomize();
// Seeds the generator with a fixed value; for tests and the harness.
void RandomSeed(uint64_t seed);
// A uniform integer 0 <= r < n, without modulo bias; 0 when n is 0.
uint16_t Random(uint16_t n);
