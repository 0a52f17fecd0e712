// kalundo-tones: finds the speaker's tones in a capture of the game's sound
// (raw signed 16-bit mono samples at 48 kHz, as SDL's disk audio driver
// writes them) and checks them against the tones a run should play.
//   kalundo-tones [--ramped] CAPTURE.raw [F:MS | 0:MS | 0:*]...
// Without expectations it lists what it found. With them, the capture from its
// first tone on must hold exactly that sequence: F:MS a tone of F Hz (within
// 1 %) lasting MS ms (within 1 ms), 0:MS a silence of MS ms, 0:* a silence of
// any length, F:MS~ a tone of F Hz lasting MS ms in all, which may be broken
// by one silence of any length (the game's process stopped while it played:
// its two parts add up to MS within 3 ms, for the sound server may drop a
// block as the stream starts again). Silence before the first tone and after
// the last is not listed.
// With --ramped every sound that starts from silence must also fade in over
// its first millisecond, as the speaker starts a tone: a sound whose start
// was cut off on its way begins with a step, which a listener hears as a
// click.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static const double Rate = 48000.0;  // samples per second
static const int Window = 8;         // edges on each side for the local pitch

struct Segment {
    double Start;      // in samples, from the start of the capture
    double Length;     // in samples
    double Frequency;  // Hz; 0 for silence
};

struct Expected {
    double Frequency;  // 0 for silence
    double Ms;         // < 0: any length
    bool Broken;       // the tone may be broken by one silence, its two parts adding up to Ms
};

static std::vector<int16_t> ReadCapture(const char *path)
{
    std::vector<int16_t> samples;
    FILE *file = std::fopen(path, "rb");
    if (!file) return samples;
    int16_t block[4096];
    size_t n;
    while ((n = std::fread(block, sizeof block[0], 4096, file)) > 0) samples.insert(samples.end(), block, block + n);
    std::fclose(file);
    return samples;
}

// Least-squares line t = a + b*k through edges first..last (inclusive).
static void FitLine(const std::vector<double> &edges, size_t first, size_t last, double *a, double *b)
{
    double n = static_cast<double>(last - first + 1), sk = 0, st = 0, skk = 0, skt = 0;
    for (size_t k = first; k <= last; ++k) {
        double kk = static_cast<double>(k);
        sk += kk;
        st += edges[k];
        skk += kk * kk;
        skt += kk * edges[k];
    }
    double d = n * skk - sk * sk;
    *b = d != 0 ? (n * skt - sk * st) / d : 0;
    *a = (st - *b * sk) / n;
}

// One stretch of sound from `start` (its first sample) to `end` (where the
// speaker went off: the fade-out starts there). The pitch may change inside
// it without a gap; the phase runs on across a change, so the sign changes of
// each tone lie on a straight line over their count, and two neighbouring
// tones' lines meet exactly at the change.
static void SplitSound(const std::vector<int16_t> &s, size_t start, size_t end, std::vector<Segment> *out)
{
    std::vector<double> edges;
    for (size_t i = start + 1; i < end; ++i)
        if ((s[i] > 0) != (s[i - 1] > 0)) edges.push_back(static_cast<double>(i));
    if (edges.size() < 2 * Window + 2) {
        double f = edges.size() >= 2 ? Rate / 2 * (edges.size() - 1) / (edges.back() - edges.front()) : 0;
        out->push_back({static_cast<double>(start), static_cast<double>(end - start), f});
        return;
    }
    // The local half period around each edge, from the edges on both sides.
    size_t m = edges.size();
    std::vector<double> half(m);
    for (size_t k = 0; k < m; ++k) {
        size_t lo = k >= Window ? k - Window : 0, hi = k + Window < m ? k + Window : m - 1;
        half[k] = (edges[hi] - edges[lo]) / static_cast<double>(hi - lo);
    }
    // Changes: where the local half period leaves its plateau by more than
    // 1.5 %; the change lies where it crosses halfway to the next plateau.
    std::vector<size_t> cuts;  // the first edge of each tone after the first
    size_t k = 0;
    while (k < m) {
        double plateau = half[k + Window < m ? k + Window : k];
        size_t j = k;
        while (j < m && std::fabs(half[j] - plateau) <= 0.015 * plateau) ++j;
        if (j >= m) break;
        size_t settled = j + 2 * Window < m ? j + 2 * Window : m - 1;
        double next = half[settled], middle = (plateau + next) / 2;
        size_t cut = j;
        while (cut < settled && (half[cut] - middle) * (plateau - middle) > 0) ++cut;
        cuts.push_back(cut);
        k = cut + Window < m ? cut + Window : m;
        if (k < cut + 1) k = cut + 1;
    }
    // A line through each tone's edges, away from the changes.
    std::vector<size_t> firsts = {0}, lasts;
    for (size_t cut : cuts) {
        lasts.push_back(cut - 1);
        firsts.push_back(cut);
    }
    lasts.push_back(m - 1);
    size_t tones = firsts.size();
    std::vector<double> a(tones), b(tones), bounds(tones + 1);
    for (size_t t = 0; t < tones; ++t) {
        size_t first = firsts[t] + (t > 0 ? Window : 0), last = lasts[t] - (t + 1 < tones ? Window : 0);
        if (last <= first + 1) first = firsts[t], last = lasts[t];
        FitLine(edges, first, last, &a[t], &b[t]);
    }
    bounds[0] = static_cast<double>(start);
    bounds[tones] = static_cast<double>(end);
    for (size_t t = 1; t < tones; ++t) {
        double meet = (a[t] - a[t - 1]) / (b[t - 1] - b[t]);
        bounds[t] = a[t - 1] + b[t - 1] * meet;
    }
    for (size_t t = 0; t < tones; ++t) out->push_back({bounds[t], bounds[t + 1] - bounds[t], Rate / 2 / b[t]});
}

// The capture as alternating silences and sounds, the sounds split by pitch.
static std::vector<Segment> FindSegments(const std::vector<int16_t> &s)
{
    std::vector<Segment> segments;
    size_t i = 0, n = s.size();
    while (i < n) {
        size_t j = i;
        if (s[i] == 0) {
            while (j < n && s[j] == 0) ++j;
            segments.push_back({static_cast<double>(i), static_cast<double>(j - i), 0});
            i = j;
            continue;
        }
        int peak = 0;
        while (j < n && s[j] != 0) {
            int level = std::abs(static_cast<int>(s[j]));
            if (level > peak) peak = level;
            ++j;
        }
        // The speaker went off where the level first falls from its peak for
        // good: after the last sample at full level.
        size_t off = j;
        while (off > i && std::abs(static_cast<int>(s[off - 1])) < peak) --off;
        if (off == i || j == n) off = j;  // cut short by the end of the capture
        SplitSound(s, i, off, &segments);
        // The fade-out belongs to the silence that follows.
        if (j < n) {
            size_t k = j;
            while (k < n && s[k] == 0) ++k;
            segments.push_back({static_cast<double>(off), static_cast<double>(k - off), 0});
            j = k;
        }
        i = j;
    }
    return segments;
}

// The samples over which a tone fades in (a millisecond).
static const int RampSamples = 48;

// True when the sound starting at `start` rises to its level over the first
// millisecond: no sample of the fade-in lies above the straight rise from 0
// to the sound's peak by more than a step of it.
static bool Ramped(const std::vector<int16_t> &s, size_t start, int peak)
{
    for (int k = 0; k < RampSamples && start + static_cast<size_t>(k) < s.size(); ++k) {
        int level = std::abs(static_cast<int>(s[start + static_cast<size_t>(k)]));
        if (level * RampSamples > peak * (k + 2)) return false;
    }
    return true;
}

// The sounds of the capture that start with a step instead of a fade-in:
// prints each and returns how many.
static int CountUnramped(const std::vector<int16_t> &s)
{
    int found = 0;
    size_t n = s.size();
    for (size_t i = 0; i < n;) {
        if (s[i] == 0) {
            ++i;
            continue;
        }
        size_t j = i;
        int peak = 0;
        while (j < n && s[j] != 0) {
            int level = std::abs(static_cast<int>(s[j]));
            if (level > peak) peak = level;
            ++j;
        }
        if (i > 0 && !Ramped(s, i, peak)) {
            std::printf("FAIL: the sound at %.2f ms starts with a step (%d, %d, %d of a peak of %d), not a fade-in\n",
                        static_cast<double>(i) * 1000 / Rate, s[i], i + 1 < n ? s[i + 1] : 0, i + 2 < n ? s[i + 2] : 0,
                        peak);
            ++found;
        }
        i = j;
    }
    return found;
}

static bool ParseExpected(const char *text, Expected *e)
{
    char *end = nullptr;
    e->Frequency = std::strtod(text, &end);
    if (end == text || *end != ':' || e->Frequency < 0) return false;
    const char *ms = end + 1;
    if (!std::strcmp(ms, "*")) {
        e->Ms = -1;
        return e->Frequency == 0;
    }
    e->Ms = std::strtod(ms, &end);
    e->Broken = *end == '~' && e->Frequency > 0;
    if (e->Broken) ++end;
    return end != ms && *end == '\0' && e->Ms >= 0;
}

static void Print(const Segment &g)
{
    if (g.Frequency > 0)
        std::printf("tone    at %9.2f ms  %8.2f ms  %7.2f Hz\n", g.Start * 1000 / Rate, g.Length * 1000 / Rate,
                    g.Frequency);
    else
        std::printf("silence at %9.2f ms  %8.2f ms\n", g.Start * 1000 / Rate, g.Length * 1000 / Rate);
}

int main(int argc, char **argv)
{
    bool ramped = argc > 1 && !std::strcmp(argv[1], "--ramped");
    if (ramped) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: kalundo-tones [--ramped] CAPTURE.raw [F:MS | 0:MS | 0:*]...\n");
        return 64;
    }
    std::vector<Expected> expected;
    for (int i = 2; i < argc; ++i) {
        Expected e;
        if (!ParseExpected(argv[i], &e)) {
            std::fprintf(stderr, "kalundo-tones: bad expectation %s\n", argv[i]);
            return 64;
        }
        expected.push_back(e);
    }
    std::vector<int16_t> samples = ReadCapture(argv[1]);
    std::vector<Segment> all = FindSegments(samples);
    // From the first tone to the last.
    size_t first = 0, last = all.size();
    while (first < all.size() && all[first].Frequency == 0) ++first;
    while (last > first && all[last - 1].Frequency == 0) --last;
    std::vector<Segment> found(all.begin() + static_cast<long>(first), all.begin() + static_cast<long>(last));
    std::printf("%zu samples (%.1f ms), %zu segments\n", samples.size(), samples.size() * 1000 / Rate, found.size());
    for (const Segment &g : found) Print(g);
    int failures = ramped ? CountUnramped(samples) : 0;
    if (expected.empty()) return failures ? 1 : 0;

    size_t g = 0;  // the found segment the next expected one is matched with
    size_t i = 0;
    for (; i < expected.size() && g < found.size(); ++i) {
        const Expected &e = expected[i];
        auto pitched = [&](const Segment &f) {
            return e.Frequency == 0 ? f.Frequency == 0
                                    : f.Frequency > 0 && std::fabs(f.Frequency - e.Frequency) <= 0.01 * e.Frequency;
        };
        double ms = found[g].Length * 1000 / Rate;
        if (e.Broken && g + 2 < found.size() && pitched(found[g]) && found[g + 1].Frequency == 0 &&
            pitched(found[g + 2])) {
            double parts = ms + found[g + 2].Length * 1000 / Rate;
            if (std::fabs(parts - e.Ms) > 3.0) {
                std::printf("FAIL: segment %zu at %.2f ms: %.2f Hz broken, its parts %.2f ms in all, expected %g ms\n",
                            g + 1, found[g].Start * 1000 / Rate, found[g].Frequency, parts, e.Ms);
                ++failures;
            }
            g += 3;
            continue;
        }
        bool length = e.Ms < 0 || std::fabs(ms - e.Ms) <= (e.Broken ? 3.0 : 1.0);
        if (!pitched(found[g]) || !length) {
            std::printf("FAIL: segment %zu at %.2f ms: %.2f Hz for %.2f ms, expected %g Hz for %g ms\n", g + 1,
                        found[g].Start * 1000 / Rate, found[g].Frequency, ms, e.Frequency, e.Ms);
            ++failures;
        }
        ++g;
    }
    if (i < expected.size()) {
        std::printf("FAIL: %zu segments found, %zu more expected\n", found.size(), expected.size() - i);
        ++failures;
    }
    if (g < found.size()) {
        std::printf("FAIL: %zu segments found, %zu more than expected\n", found.size(), found.size() - g);
        ++failures;
    }
    if (failures == 0) std::printf("ok: %zu segments as expected\n", g);
    return failures ? 1 : 0;
}
