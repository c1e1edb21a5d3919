// Synthesises the game's sounds and writes them as 16-bit mono WAV files:
//   make_sounds OUTPUT_FOLDER
// The output is committed under sound/sounds; run this again only to change
// a sound. Everything is computed from fixed seeds, so every run writes the
// same bytes. Each sound fades in and out (no clicks) and is leveled to the
// loudness of its kind (below; tools/sound_synth.cpp).
#include "tools/sound_synth.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// How loud each kind of sound is heard (its loudest 400 ms, LUFS): the
// rewards stand out, the warnings are clear, the port's everyday sounds stay
// behind them; 3 LU apart, a step every ear hears.
constexpr double kReward = -15.0;
constexpr double kWarning = -18.0;
constexpr double kEveryday = -21.0;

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
        const double bubble = noise.between(700, 1300), after = noise.between(0.03, 0.07);
        mixAt(s, mode(bubble, 0.015, 0.08, 0.002, 20.0), at + after, 0.25);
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
    for (int k = 0; k < 9; ++k) {
        const double pitch = noise.between(1200, 2400), at = noise.between(0.01, 0.3);
        const Samples crunch = burst(noise, Biquad(Biquad::BandPass, pitch, 1.2), 0.004, 0.03);
        mixAt(s, crunch, at, 0.35 * std::exp(-k * 0.15));
    }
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
        const double crack = noise.between(900, 2200), timber = noise.between(160, 420);
        mixAt(s, burst(noise, Biquad(Biquad::BandPass, crack, 0.9), 0.012, 0.1), at, gain);
        mixAt(s, mode(timber, 0.05, 0.25), at, gain * 0.6);
    }
    Samples splash = silence(1.1);
    Biquad high(Biquad::HighPass, 350, 0.7), soft(Biquad::LowPass, 5000, 0.7);
    for (size_t i = 0; i < splash.size(); ++i) {
        const double t = i / kRate;
        const double level = rise(t, 0.03) * rise(1.1 - t, kPartRelease) * std::exp(-t / 0.28);
        splash[i] = soft(high(noise.next())) * level;
    }
    mixAt(s, splash, 0.32, 0.55);
    for (int k = 0; k < 8; ++k) {
        const double drop = noise.between(700, 1400), at = noise.between(0.55, 1.2);
        mixAt(s, mode(drop, 0.018, 0.1, 0.002, 4.0), at, 0.2);
    }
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

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    // In the order of Sound.
    const struct {
        Samples (*make)();
        double lufs;
    } sounds[kSoundCount] = {
        {docking, kReward},         {buyFuel, kEveryday}, {repair, kEveryday}, {rockContact, kWarning},
        {cloudEntry, kWarning},     {fuelLow, kWarning},  {wreck, kWarning},   {emptyTank, kWarning},
        {lostReputation, kWarning}, {won, kReward},
    };
    for (int i = 0; i < kSoundCount; ++i) {
        const std::string path = std::string(argv[1]) + "/" + kSoundFiles[i];
        const std::vector<short> pcm = finish(sounds[i].make(), sounds[i].lufs);
        SF_INFO info{};
        info.samplerate = kSoundRate;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE *file = sf_open(path.c_str(), SFM_WRITE, &info);
        const bool written = file && sf_write_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size())) ==
                                         static_cast<sf_count_t>(pcm.size());
        if (!file || !written || sf_close(file) != 0) {
            std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), sf_strerror(file));
            return 1;
        }
    }
    return 0;
}
