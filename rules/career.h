#pragma once
// The career: the shipped seas in order of difficulty, which of them are
// open and what opens the others. The first kOpenAtStart are open; each
// sea that holds a medal opens one more, the next in the order. A sea that
// holds a medal is open however it was won (free play sails any sea).
#include "rules/medal.h"

#include <optional>
#include <vector>

constexpr int kOpenAtStart = 3;

// The maps in career order: by their difficulty marks, the fewest first;
// seas of equal marks, and those without marks (last), keep the chart's order.
std::vector<int> careerOrder(const std::vector<std::optional<int>> &marksByMap);

struct CareerPlace {
    bool open = false;
    int medalsToOpen = 0;  // a locked sea: how many more seas must hold a medal before it opens
};

// Each sea's place, given the medal each holds, both in career order.
std::vector<CareerPlace> careerPlaces(const std::vector<Medal> &medals);

// The better of two medals: what a sea keeps when it is won again.
inline Medal betterMedal(Medal a, Medal b)
{
    return a > b ? a : b;
}
