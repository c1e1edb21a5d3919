// The generator's pieces; see sound_synth.h. A finished sound has its
// loudest 400 ms at kTargetLufs, unless its peak would then pass
// kPeakCeiling: then the peak decides.
#include "tools/sound_synth.h"

#include <algorithm>

namespace {

constexpr double kTargetLufs = -18.0;
constexpr double kPeakCeiling = 0.85;  // about -1.4 dBFS
constexpr double kFadeIn = 0.002;      // seconds: long enough that no attack clicks
constexpr double kFadeOut = 0.04;

// The loudest 400 ms, K-weighted (ITU-R BS.1770), in LUFS.
double loudestLufs(const Samples &s)
{
    const double k = std::tan(kPi * 1681.974450955533 / kRate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    const double sb[] = {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0};
    const double sa[] = {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    const double hk = std::tan(kPi * 38.13547087602444 / kRate), hq = 0.5003270373238773;
    const double h0 = 1 + hk / hq + hk * hk;
    const double ha[] = {2 * (hk * hk - 1) / h0, (1 - hk / hq + hk * hk) / h0};
    std::vector<double> power(s.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0, u1 = 0, u2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double y = sb[0] * s[i] + sb[1] * x1 + sb[2] * x2 - sa[0] * y1 - sa[1] * y2;
        const double u = y - 2 * y1 + y2 - ha[0] * u1 - ha[1] * u2;
        x2 = x1, x1 = s[i], y2 = y1, y1 = y, u2 = u1, u1 = u;
        power[i] = u * u;
    }
    const size_t window = static_cast<size_t>(0.4 * kRate);
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        sum += power[i];
        if (i >= window)
            sum -= power[i - window];
        loudest = std::max(loudest, sum / window);
    }
    return -0.691 + 10 * std::log10(loudest);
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

Samples note(double freq, double seconds, const std::vector<double> &harmonics, double attack,
             double release, double vibrato, double bend)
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

std::vector<short> finish(Samples s)
{
    for (size_t i = 0; i < s.size(); ++i)
        s[i] *= rise(i / kRate, kFadeIn) * rise((s.size() - 1 - i) / kRate, kFadeOut);
    double gain = std::pow(10.0, (kTargetLufs - loudestLufs(s)) / 20);
    double peak = 0;
    for (double x : s)
        peak = std::max(peak, std::fabs(x));
    gain = std::min(gain, kPeakCeiling / peak);
    std::vector<short> pcm(s.size());
    for (size_t i = 0; i < s.size(); ++i)
        pcm[i] = static_cast<short>(std::nearbyint(s[i] * gain * 32767));  // half to even
    return pcm;
}
