// Synthesises the game's sounds and writes them as 16-bit mono WAV files:
//   make_sounds OUTPUT_FOLDER
// The output is committed under sound/sounds; run this again only to change
// a sound. Everything is computed from fixed seeds, so every run writes the
// same bytes. Each sound fades in and out (no clicks) and is scaled to one
// loudness, its loudest 400 ms at kTargetLufs, unless its peak would then
// pass kPeakCeiling.
#include "sound/sound_files.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kRate = kSoundRate;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTargetLufs = -18.0;
constexpr double kPeakCeiling = 0.85;  // about -1.4 dBFS
constexpr double kFadeIn = 0.002;      // seconds: long enough that no attack clicks
constexpr double kFadeOut = 0.04;

using Samples = std::vector<double>;

Samples silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.0); }

// The gain of a raised-cosine rise over `length` seconds, `t` seconds in.
double rise(double t, double length) { return t < length ? 0.5 - 0.5 * std::cos(kPi * t / length) : 1.0; }

// Every part ends on a short fade, so that cutting it off never clicks.
constexpr double kPartRelease = 0.01;

// splitmix64: the noise must not depend on the standard library's distributions.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    double next()  // uniform in [-1, 1)
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / 4503599627370496.0 - 1.0;
    }
    double between(double lo, double hi) { return lo + (next() + 1.0) * 0.5 * (hi - lo); }

private:
    std::uint64_t state_;
};

// A second-order filter after the RBJ cookbook.
class Biquad {
public:
    enum Kind { LowPass, HighPass, BandPass };
    Biquad(Kind kind, double freq, double q) { set(kind, freq, q); }
    void set(Kind kind, double freq, double q)
    {
        const double w = 2 * kPi * freq / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
        const double a0 = 1 + alpha;
        a1_ = -2 * c / a0;
        a2_ = (1 - alpha) / a0;
        switch (kind) {
        case LowPass: b0_ = b2_ = (1 - c) / 2 / a0; b1_ = (1 - c) / a0; break;
        case HighPass: b0_ = b2_ = (1 + c) / 2 / a0; b1_ = -(1 + c) / a0; break;
        case BandPass: b0_ = alpha / a0; b1_ = 0; b2_ = -alpha / a0; break;
        }
    }
    double operator()(double x)
    {
        const double y = b0_ * x + z1_;
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return y;
    }
    Samples run(Samples s)
    {
        for (double &x : s)
            x = (*this)(x);
        return s;
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
};

void mixAt(Samples &into, const Samples &part, double at, double gain = 1.0)
{
    const size_t start = static_cast<size_t>(at * kRate);
    if (into.size() < start + part.size())
        into.resize(start + part.size(), 0.0);
    for (size_t i = 0; i < part.size(); ++i)
        into[start + i] += gain * part[i];
}

// A struck mode: a sine that rises over `attack` seconds and dies away with
// time constant `decay`; `glide` bends its pitch by that factor a second.
Samples mode(double freq, double decay, double seconds, double attack = 0.001, double glide = 1.0)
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

// Filtered noise shaped by a fast rise and an exponential decay.
Samples burst(Noise &noise, Biquad filter, double decay, double seconds, double attack = 0.002)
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

// A held note of a few harmonics (amplitudes in `harmonics`), with a soft
// attack and release and a slow vibrato once it has sounded a while.
Samples note(double freq, double seconds, const std::vector<double> &harmonics, double attack,
             double release, double vibrato = 0.0, double bend = 1.0)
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

Samples docking()
{
    // A small bell, then coins dropping into a purse.
    Samples s = silence(1.45);
    const double ratios[] = {1.0, 2.0, 2.41, 3.0, 4.16, 5.43};
    const double amps[] = {1.0, 0.5, 0.3, 0.22, 0.12, 0.06};
    const double decays[] = {0.42, 0.32, 0.25, 0.18, 0.12, 0.08};
    for (int k = 0; k < 6; ++k)
        mixAt(s, mode(659.3 * ratios[k], decays[k], 1.45, 0.003), 0.0, amps[k]);
    Noise noise(11);
    const double coinTimes[] = {0.36, 0.47, 0.55, 0.68};
    for (double at : coinTimes) {
        const double detune = noise.between(0.97, 1.03);
        const double partials[] = {2630, 3910, 5270, 6880};
        for (int k = 0; k < 4; ++k)
            mixAt(s, mode(partials[k] * detune, 0.07 - 0.012 * k, 0.3, 0.0015), at, 0.16 / (1 + 0.4 * k));
    }
    return s;
}

Samples buyFuel()
{
    // Fuel poured from a can: a soft rushing stream and glugs that rise in
    // pitch as the tank fills, with a few small bubbles between them.
    Noise noise(23);
    Samples stream = silence(1.1);
    Biquad band(Biquad::BandPass, 1100, 0.6), soft(Biquad::LowPass, 3500, 0.7);
    for (size_t i = 0; i < stream.size(); ++i) {
        const double t = i / kRate;
        const double level = rise(t, 0.12) * rise(1.1 - t, 0.35);
        stream[i] = soft(band(noise.next())) * level;
    }
    Samples s = silence(1.1);
    mixAt(s, stream, 0.0, 0.3);
    double at = 0.05;
    for (int k = 0; k < 8; ++k) {
        const double freq = 260 + 32 * k + noise.between(-15, 15);
        mixAt(s, mode(freq, 0.035, 0.2, 0.004, 25.0), at, noise.between(0.8, 1.0));
        mixAt(s, mode(noise.between(700, 1300), 0.015, 0.08, 0.002, 20.0), at + noise.between(0.03, 0.07), 0.25);
        at += noise.between(0.09, 0.13);
    }
    return s;
}

Samples repair()
{
    // Three knocks of a hammer on planking, the last a little firmer.
    Samples s = silence(0.85);
    Noise noise(37);
    const double modes[] = {185, 462, 1040, 2270};
    const double amps[] = {1.0, 0.7, 0.38, 0.18};
    const double decays[] = {0.06, 0.04, 0.022, 0.012};
    for (int knock = 0; knock < 3; ++knock) {
        const double at = knock * 0.24, pitch = 1.0 + 0.02 * (knock % 2), gain = knock == 2 ? 1.0 : 0.8;
        for (int k = 0; k < 4; ++k)
            mixAt(s, mode(modes[k] * pitch, decays[k], 0.3), at, gain * amps[k]);
        mixAt(s, burst(noise, Biquad(Biquad::BandPass, 2500, 1.0), 0.006, 0.05), at, gain * 0.5);
    }
    return s;
}

Samples rockContact()
{
    // A dull thump of the hull and a short gritty scrape along the rock.
    Noise noise(41);
    Samples s = silence(0.55);
    mixAt(s, mode(110, 0.05, 0.3, 0.004), 0.0, 0.5);
    Samples scrape = silence(0.5);
    Biquad band(Biquad::BandPass, 900, 0.7), soft(Biquad::LowPass, 4500, 0.7);
    Biquad grain(Biquad::LowPass, 45, 0.7);
    for (size_t i = 0; i < scrape.size(); ++i) {
        const double t = i / kRate;
        const double rough = 0.55 + 2.5 * std::fabs(grain(noise.next()));
        const double level = rise(t, 0.015) * rise(0.5 - t, kPartRelease) * std::exp(-t / 0.18);
        scrape[i] = soft(band(noise.next())) * rough * level;
    }
    mixAt(s, scrape, 0.005, 1.4);
    for (int k = 0; k < 9; ++k)
        mixAt(s, burst(noise, Biquad(Biquad::BandPass, noise.between(1200, 2400), 1.2), 0.004, 0.03),
              noise.between(0.01, 0.3), 0.35 * std::exp(-k * 0.15));
    return s;
}

Samples cloudEntry()
{
    // Thunder: a soft crack, then a rumble that rolls a few times and dies away.
    Noise noise(53);
    Samples s = silence(1.5);
    mixAt(s, burst(noise, Biquad(Biquad::BandPass, 1400, 0.6), 0.08, 0.4, 0.025), 0.0, 0.3);
    Samples rumble = silence(1.45);
    Biquad low(Biquad::LowPass, 220, 0.7), mid(Biquad::BandPass, 450, 0.7);
    const double rolls[] = {1.7, 2.9, 4.3};
    double phases[3];
    for (double &phase : phases)
        phase = noise.between(0, 2 * kPi);
    double brown = 0;
    for (size_t i = 0; i < rumble.size(); ++i) {
        const double t = i / kRate;
        brown = 0.995 * brown + 0.1 * noise.next();
        double rolling = 1.0;
        for (int k = 0; k < 3; ++k)
            rolling += 0.25 * std::sin(2 * kPi * rolls[k] * t + phases[k]);
        const double level = rise(t, 0.12) * rise(1.45 - t, kPartRelease) * std::exp(-t / 0.45) * rolling;
        rumble[i] = (low(brown) + 0.3 * mid(noise.next())) * level;
    }
    mixAt(s, rumble, 0.03, 1.0);
    return s;
}

// A soft chime: a sine with a little of its octave and twelfth, dying away.
Samples chime(double freq, double seconds)
{
    Samples s = mode(freq, 0.22, seconds, 0.006);
    mixAt(s, mode(2 * freq, 0.1, seconds, 0.004), 0.0, 0.2);
    mixAt(s, mode(3 * freq, 0.06, seconds, 0.003), 0.0, 0.06);
    return s;
}

Samples fuelLow()
{
    // A high-low chime, twice.
    Samples s = silence(1.05);
    for (int k = 0; k < 2; ++k) {
        mixAt(s, chime(880.0, 0.5), k * 0.38);
        mixAt(s, chime(659.3, 0.5), k * 0.38 + 0.19);
    }
    return s;
}

Samples wreck()
{
    // Timber cracking and breaking, then the splash of the pieces.
    Noise noise(67);
    Samples s = silence(1.5);
    mixAt(s, mode(72, 0.1, 0.5, 0.006), 0.0, 0.6);
    for (int k = 0; k < 8; ++k) {
        const double at = k == 0 ? 0.0 : noise.between(0.02, 0.4);
        const double gain = k == 0 ? 1.0 : noise.between(0.45, 0.8);
        mixAt(s, burst(noise, Biquad(Biquad::BandPass, noise.between(900, 2200), 0.9), 0.012, 0.1), at, gain);
        mixAt(s, mode(noise.between(160, 420), 0.05, 0.25), at, gain * 0.6);
    }
    Samples splash = silence(1.1);
    Biquad high(Biquad::HighPass, 350, 0.7), soft(Biquad::LowPass, 5000, 0.7);
    for (size_t i = 0; i < splash.size(); ++i) {
        const double t = i / kRate;
        const double level = rise(t, 0.03) * rise(1.1 - t, kPartRelease) * std::exp(-t / 0.28);
        splash[i] = soft(high(noise.next())) * level;
    }
    mixAt(s, splash, 0.32, 0.55);
    for (int k = 0; k < 8; ++k)
        mixAt(s, mode(noise.between(700, 1400), 0.018, 0.1, 0.002, 4.0), noise.between(0.55, 1.2), 0.2);
    return s;
}

Samples emptyTank()
{
    // The engine coughs ever slower and stops.
    Noise noise(79);
    Samples s = silence(1.35);
    const double gaps[] = {0.075, 0.08, 0.085, 0.095, 0.11, 0.2, 0.09, 0.15, 0.22, 0.3};
    double at = 0.0, gain = 1.0;
    for (double gap : gaps) {
        mixAt(s, mode(66, 0.045, 0.2, 0.004), at, gain);
        mixAt(s, burst(noise, Biquad(Biquad::LowPass, 520, 0.8), 0.03, 0.15, 0.003), at, gain * 1.4);
        at += gap;
        gain *= 0.88;
    }
    return s;
}

Samples lostReputation()
{
    // Four falling notes, the last one sagging.
    const std::vector<double> mellow = {1.0, 0.45, 0.2, 0.08};
    Samples s = silence(1.9);
    const double pitches[] = {392.0, 349.2, 311.1};
    for (int k = 0; k < 3; ++k)
        mixAt(s, note(pitches[k], 0.3, mellow, 0.02, 0.08), k * 0.28);
    mixAt(s, note(293.7, 1.0, mellow, 0.02, 0.45, 0.006, 0.97), 0.84);
    return s;
}

Samples won()
{
    // A rising arpeggio that ends on a held major chord.
    const std::vector<double> brass = {1.0, 0.6, 0.4, 0.22, 0.12, 0.06};
    Samples s = silence(2.05);
    const double pitches[] = {523.3, 659.3, 784.0};
    for (int k = 0; k < 3; ++k) {
        mixAt(s, note(pitches[k], 0.14, brass, 0.012, 0.05), k * 0.13);
        mixAt(s, note(pitches[k], 1.35, brass, 0.03, 0.5, 0.004), 0.39, 0.35);
    }
    mixAt(s, note(1046.5, 1.6, brass, 0.015, 0.55, 0.005), 0.39, 0.8);
    return s;
}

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

// Fades, the common loudness, and 16-bit samples rounded half to even.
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
        pcm[i] = static_cast<short>(std::nearbyint(s[i] * gain * 32767));
    return pcm;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    Samples (*const makers[kSoundCount])() = {docking, buyFuel, repair, rockContact, cloudEntry,
                                              fuelLow, wreck, emptyTank, lostReputation, won};
    for (int i = 0; i < kSoundCount; ++i) {
        const std::string path = std::string(argv[1]) + "/" + kSoundFiles[i];
        const std::vector<short> pcm = finish(makers[i]());
        SF_INFO info{};
        info.samplerate = kSoundRate;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE *file = sf_open(path.c_str(), SFM_WRITE, &info);
        const bool written = file && sf_write_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size()))
                                         == static_cast<sf_count_t>(pcm.size());
        if (!file || !written || sf_close(file) != 0) {
            std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), sf_strerror(file));
            return 1;
        }
    }
    return 0;
}
