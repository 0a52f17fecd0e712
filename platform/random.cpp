// The run's random generator: PCG32 (O'Neill's permuted congruential
// generator, XSH-RR variant), with unbiased draws below a bound.
#include "platform/random.h"
#include <cstdlib>
#include <ctime>
#include "platform/host.h"

static uint64_t PcgState = 0x853c49e6748fea9bULL;
static const uint64_t PcgIncrement = 0xda3e39cb94b95bdbULL;

static uint32_t PcgNext()
{
    uint64_t old = PcgState;
    PcgState = old * 6364136223846793005ULL + PcgIncrement;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

void RandomSeed(uint64_t seed)
{
    PcgState = 0;
    PcgNext();
    PcgState += seed;
    PcgNext();
}

uint64_t SeedOrTimeOfDay(const char *fixed)
{
    if (fixed && *fixed) {
        char *end = nullptr;
        unsigned long long seed = std::strtoull(fixed, &end, 10);
        if (*end == '\0') return seed;
    }
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<uint64_t>(now.tv_sec) * 1000000000ull + static_cast<uint64_t>(now.tv_nsec);
}

void Randomize()
{
    RandomSeed(HostTimeSeed());
}

uint16_t Random(uint16_t n)
{
    if (n == 0) return 0;
    // Reject the few lowest outputs that would make r % n favour small values.
    uint32_t threshold = (0u - static_cast<uint32_t>(n)) % n;
    for (;;) {
        uint32_t r = PcgNext();
        if (r >= threshold) return static_cast<uint16_t>(r % n);
    }
}
