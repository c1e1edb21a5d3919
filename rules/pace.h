#pragma once
// The game's pace: one tick every 200 ms, and the helm's steps within it.
// The voyage takes no helm step beyond the rule here, however fast the
// window's keys and clicks come, so the voyage files it writes keep it; their
// reader holds each file to it, and so no voyage is written that cannot be read.

// One game tick every 200 ms: the pace of the whole game.
constexpr int kTickIntervalMs = 200;
constexpr int kTicksPerSecond = 1000 / kTickIntervalMs;
// Each step of a held helm turns the ship by this many degrees, and the
// helm waits this long between two steps.
constexpr int kHelmStep = 3;
constexpr int kHelmPauseMs = 55;
// The most helm steps one tick can hold: the helm steps, lets the events run
// and waits kHelmPauseMs, so a 200 ms tick holds at most four pauses, and one
// step more when the tick comes late. However fast keys or clicks come, the
// helm never steps more often than this in one tick: a step that would go
// beyond it waits for the next tick.
constexpr int kMostHelmStepsATick = kTickIntervalMs / kHelmPauseMs + 2;
// Voyage files of format 1 were written while quick presses could outrun the
// helm's pace, with a dozen steps and more in one tick. They are the players'
// own voyages and are read as they were sailed, up to a whole turn in one
// tick, which no hand gives and which keeps a made-up file from spinning the
// ship.
constexpr int kMostHelmStepsATickOfFormat1 = 360 / kHelmStep;

// The most helm steps a tick the voyage file of this format may hold.
constexpr int mostHelmStepsATick(int fileFormat)
{
    return fileFormat <= 1 ? kMostHelmStepsATickOfFormat1 : kMostHelmStepsATick;
}

// Counts the helm's steps tick by tick against the most one tick may hold.
class HelmTally {
public:
    explicit constexpr HelmTally(int most = kMostHelmStepsATick) : most_(most) {}

    // Whether one more step at this tick keeps the pace.
    constexpr bool hasRoom(int tick) const { return tick != tick_ || steps_ < most_; }
    // A step was taken at this tick.
    constexpr void count(int tick)
    {
        steps_ = tick == tick_ ? steps_ + 1 : 1;
        tick_ = tick;
    }
    // A new game: its ticks count from 0 again.
    constexpr void reset() { *this = HelmTally(most_); }
    constexpr int most() const { return most_; }
    // Another most from now on; the steps of the tick now still count.
    constexpr void setMost(int most) { most_ = most; }

private:
    int most_;
    int tick_ = -1;  // the tick of the last step counted
    int steps_ = 0;  // steps counted in it
};
