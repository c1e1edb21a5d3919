/*
 * Sorts maps by their marks, and works out from the medals won which places are open.
 */
#include "rules/career.h"

#include <algorithm>
#include <numeric>

std::vector<int> careerOrder(const std::vector<std::optional<int>> &marksByMap)
{
    std::vector<int> maps(marksByMap.size());
    std::iota(maps.begin(), maps.end(), 0);
    const auto key = [&](int map) {
        const std::optional<int> &marks = marksByMap[size_t(map)];
        // False sorts before true, so maps without marks go last: marks {3, none, 1} give 2, 0, 1.
        return std::pair{!marks.has_value(), marks.value_or(0)};
    };
    std::stable_sort(maps.begin(), maps.end(), [&](int a, int b) { return key(a) < key(b); });
    return maps;
}

std::vector<CareerPlace> careerPlaces(const std::vector<Medal> &medals)
{
    const int won = int(std::count_if(medals.begin(), medals.end(), [](Medal m) { return m != Medal::None; }));
    const int opened = kOpenAtStart + won;  // the first this many are open
    std::vector<CareerPlace> places;
    for (int place = 0; place < int(medals.size()); ++place) {
        const bool open = place < opened || medals[size_t(place)] != Medal::None;
        // With opened at 4, an unwon place 5 needs 5 - 4 + 1 = 2 more medals.
        places.push_back({open, open ? 0 : place - opened + 1});
    }
    return places;
}
