// The generator's pieces; see sound_synth.h. A finished sound has its
// loudest 400 ms at the loudness asked for; where its peaks would then pass
// kPeakCeiling, a limiter holds them down, by at most kMostLimiting, and
// past that the peak decides.
#include "tools/sound_synth.h"

#include "tools/loudness.h"

#include <algorithm>

namespace {

constexpr double kPeakCeiling = 0.85;        // about -1.4 dBFS
constexpr double kMostLimiting = 0.5;        // -6 dB: more would flatten the sound's attack
constexpr double kLimiterLookahead = 0.002;  // seconds: the gain falls this long before a peak
constexpr double kLimiterRelease = 0.05;     // seconds: and rises again over about this long
constexpr double kFadeIn = 0.002;            // seconds: long enough that no attack clicks
constexpr double kFadeOut = 0.04;

double loudness(const Samples &s)
{
    return loudestLufs(kWeightedPower(s, kRate), kRate);
}

double peakOf(const Samples &s)
{
    double peak = 0;
    for (double x : s)
        peak = std::max(peak, std::fabs(x));
    return peak;
}

// Holds every sample within the ceiling by a gain that glides: the least
// gain any sample near it needs, averaged over the same stretch, so it has
// reached what a peak needs by the peak; then let back up slowly.
Samples limit(Samples s, double ceiling)
{
    const long n = static_cast<long>(s.size()), reach = static_cast<long>(kLimiterLookahead * kRate);
    std::vector<double> needed(s.size()), least(s.size());
    for (long i = 0; i < n; ++i)
        needed[i] = std::min(1.0, ceiling / std::max(std::fabs(s[i]), 1e-12));
    for (long i = 0; i < n; ++i)
        least[i] =
            *std::min_element(needed.begin() + std::max(0L, i - reach), needed.begin() + std::min(n, i + reach + 1));
    const double back = 1 - std::exp(-1 / (kLimiterRelease * kRate));
    double gain = 1;
    for (long i = 0; i < n; ++i) {
        const long a = std::max(0L, i - reach), b = std::min(n, i + reach + 1);
        double sum = 0;
        for (long j = a; j < b; ++j)
            sum += least[j];
        gain = std::min(sum / static_cast<double>(b - a), gain + (1 - gain) * back);
        s[i] *= gain;
    }
    return s;
}

}  // namespace

void mixAt(Samples &into, const Samples &part, double at, double gain)
{
    const size_t start = static_cast<size_t>(at * kRate);
    if (into.size() < start + part.size())
        into.resize(start + part.size(), 0.0);
    for (size_t i = 0; i < part.size(); ++i)
        into[start + i] += gain * part[i];
}

Samples mode(double freq, double decay, double seconds, double attack, double glide)
{
    Samples s = silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        phase += 2 * kPi * freq * std::pow(glide, t) / kRate;
        s[i] = std::sin(phase) * rise(t, attack) * rise(seconds - t, kPartRelease) * std::exp(-t / decay);
    }
    return s;
}

Samples burst(Noise &noise, Biquad filter, double decay, double seconds, double attack)
{
    Samples s = silence(seconds);
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        s[i] = noise.next() * rise(t, attack) * std::exp(-t / decay);
    }
    s = filter.run(s);
    for (size_t i = 0; i < s.size(); ++i)
        s[i] *= rise(seconds - i / kRate, kPartRelease);
    return s;
}

Samples note(double freq, double seconds, const std::vector<double> &harmonics, double attack, double release,
             double vibrato, double bend)
{
    Samples s = silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = i / kRate;
        const double wobble = 1 + vibrato * std::min(1.0, t / 0.3) * std::sin(2 * kPi * 5.0 * t);
        phase += 2 * kPi * freq * wobble * std::pow(bend, t / seconds) / kRate;
        double v = 0;
        for (size_t h = 0; h < harmonics.size(); ++h)
            v += harmonics[h] * std::sin((h + 1) * phase);
        s[i] = v * rise(t, attack) * rise(seconds - t, release);
    }
    return s;
}

std::vector<short> finish(Samples s, double lufs)
{
    for (size_t i = 0; i < s.size(); ++i)
        s[i] *= rise(i / kRate, kFadeIn) * rise((s.size() - 1 - i) / kRate, kFadeOut);
    // At the loudness asked for, with its peaks limited as far as the
    // limiter may; twice, as limiting takes a little loudness away.
    double gain = 1;
    Samples leveled = s;
    for (int pass = 0; pass < 2; ++pass) {
        gain *= std::pow(10.0, (lufs - loudness(leveled)) / 20);
        gain = std::min(gain, kPeakCeiling / (kMostLimiting * peakOf(s)));
        Samples scaled = s;
        for (double &x : scaled)
            x *= gain;
        leveled = limit(scaled, kPeakCeiling);
    }
    std::vector<short> pcm(leveled.size());
    for (size_t i = 0; i < leveled.size(); ++i)
        pcm[i] = static_cast<short>(std::nearbyint(leveled[i] * 32767));  // half to even
    return pcm;
}
