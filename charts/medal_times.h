#pragma once
// The times of a sea's medals, as a chart's map carries them ("silver" and
// "gold", in ticks) once the captain's proof has set them. Bronze needs no
// time: any win earns it.
struct MedalTimes {
    int silverTicks = 0;  // a win in at most this many ticks is silver; 0: no proof
    int goldTicks = 0;    // ... and in at most this many, gold
    bool isProved() const { return goldTicks > 0; }
    bool operator==(const MedalTimes &) const = default;
};

// The most ticks a medal's time may name in a chart: far beyond any voyage a
// proof counts as won, far below any overflow.
constexpr int kMostMedalTicks = 1000000;

// The times as a chart keeps them: gold no later than silver, neither beyond
// kMostMedalTicks; any other times are none (unproved).
inline MedalTimes keptMedalTimes(const MedalTimes &times)
{
    if (times.goldTicks < 1 || times.silverTicks < times.goldTicks || times.silverTicks > kMostMedalTicks)
        return {};
    return times;
}
