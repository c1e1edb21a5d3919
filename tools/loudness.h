#pragma once
// How loud a sound is heard: K-weighted power after ITU-R BS.1770, and the
// loudest 400 ms of it in LUFS. The sound generator levels its sounds by it;
// the sound tests measure what the player sends to the speakers with it.
#include <algorithm>
#include <cmath>
#include <vector>

// Each sample's K-weighted power (the ear's weighting: a shelf above 1.7 kHz
// and a high pass at 38 Hz), at any rate.
inline std::vector<double> kWeightedPower(const std::vector<double> &s, double rate)
{
    constexpr double pi = 3.14159265358979323846;
    const double k = std::tan(pi * 1681.974450955533 / rate), q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1 + k / q + k * k;
    const double sb[] = {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0};
    const double sa[] = {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    const double hk = std::tan(pi * 38.13547087602444 / rate), hq = 0.5003270373238773;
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
    return power;
}

// The loudest 400 ms of a power (summed over the channels), in LUFS.
inline double loudestLufs(const std::vector<double> &power, double rate)
{
    const size_t window = static_cast<size_t>(0.4 * rate);
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        sum += power[i];
        if (i >= window)
            sum -= power[i - window];
        loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    return -0.691 + 10 * std::log10(loudest);
}
