#pragma once
// The game's one pseudo-random generator: a 32-bit linear congruential
// generator, so that a seed gives the same sea every time.
#include <cstdint>

class Random {
public:
    explicit Random(std::uint32_t seed = 0) : state_(seed) {}
    void seed(std::uint32_t seed) { state_ = seed; }
    std::uint32_t state() const { return state_; }

    // A uniform integer from 0 to n - 1.
    int uniform(int n)
    {
        state_ = state_ * 134775813u + 1u;
        return int((std::uint64_t(std::uint32_t(n)) * state_) >> 32);
    }

private:
    std::uint32_t state_;
};
