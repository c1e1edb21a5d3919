#pragma once
// The few pieces the sound generator builds its sounds from: noise, filters,
// struck modes, notes, and the finish that every sound gets (fades, its
// loudness, 16-bit samples). Plain doubles at kRate, computed the same way
// on every run.
#include "sound/sound_files.h"

#include <cmath>
#include <cstdint>
#include <vector>

constexpr double kRate = kSoundRate;
constexpr double kPi = 3.14159265358979323846;
// Every part ends on a short fade, so that cutting it off never clicks.
constexpr double kPartRelease = 0.01;

using Samples = std::vector<double>;

inline Samples silence(double seconds)
{
    return Samples(static_cast<size_t>(seconds * kRate), 0.0);
}

// The gain of a raised-cosine rise over `length` seconds, `t` seconds in.
inline double rise(double t, double length)
{
    return t < length ? 0.5 - 0.5 * std::cos(kPi * t / length) : 1.0;
}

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
        case LowPass:
            b0_ = b2_ = (1 - c) / 2 / a0;
            b1_ = (1 - c) / a0;
            break;
        case HighPass:
            b0_ = b2_ = (1 + c) / 2 / a0;
            b1_ = -(1 + c) / a0;
            break;
        case BandPass:
            b0_ = alpha / a0;
            b1_ = 0;
            b2_ = -alpha / a0;
            break;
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

// Adds `part`, scaled by `gain`, into `into` from `at` seconds on.
void mixAt(Samples &into, const Samples &part, double at, double gain = 1.0);

// A struck mode: a sine that rises over `attack` seconds and dies away with
// time constant `decay`; `glide` bends its pitch by that factor a second.
Samples mode(double freq, double decay, double seconds, double attack = 0.001, double glide = 1.0);

// Filtered noise shaped by a fast rise and an exponential decay.
Samples burst(Noise &noise, Biquad filter, double decay, double seconds, double attack = 0.002);

// A held note of a few harmonics (amplitudes in `harmonics`), with a soft
// attack and release, a slow vibrato once it has sounded a while, and its
// pitch bent by `bend` over its length.
Samples note(double freq, double seconds, const std::vector<double> &harmonics, double attack, double release,
             double vibrato = 0.0, double bend = 1.0);

// Fades in and out, scales to that loudness (its loudest 400 ms, in LUFS;
// peaks limited, see sound_synth.cpp) and rounds to 16-bit samples.
std::vector<short> finish(Samples s, double lufs);
