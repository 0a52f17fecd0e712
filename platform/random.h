// The run's one random generator (PCG32), shared by the word choice and the
// dither of gradient text.
#pragma once
#include <cstdint>

// Seeds the generator from the time of day (from --seed in the harness).
// Called once per run, after the board has been drawn.
void Randomize();
// Seeds the generator with a fixed value; for tests and the harness.
void RandomSeed(uint64_t seed);
// For hosts whose tests replay a harness game and so fix the seed by a test
// hook: `fixed` as a decimal number when it is one whole, otherwise (null,
// empty or anything else) the time of day in nanoseconds. Called from
// HostTimeSeed.
uint64_t SeedOrTimeOfDay(const char *fixed);
// A uniform integer 0 <= r < n, without modulo bias; 0 when n is 0.
uint16_t Random(uint16_t n);
