#include "charts/sea_survey.h"

#include <algorithm>
#include <cmath>

namespace {

// How far a point lies from an object's square: the ship docks as soon as
// its centre is inside.
double distanceToSquare(double px, double py, const SeaObject &o)
{
    const double h = o.side / 2.0;
    const double dx = std::max(0.0, std::fabs(px - o.x) - h), dy = std::max(0.0, std::fabs(py - o.y) - h);
    return std::hypot(dx, dy);
}

class Notes {
public:
    explicit Notes(SeaSurvey &survey) : survey_(survey) {}
    void add(SurveyNote note)
    {
        if (note.kind != kind_) {
            kind_ = note.kind;
            count_ = 0;
        }
        if (++count_ > kMostNotesOfAKind)
            ++survey_.unlisted;
        else
            survey_.notes.push_back(note);
    }
    // Whether a note of this kind would still be listed.
    bool listing(SurveyNote::Kind kind) const { return kind != kind_ || count_ < kMostNotesOfAKind; }

private:
    SeaSurvey &survey_;
    SurveyNote::Kind kind_ = SurveyNote::Kind::FewIslands;
    int count_ = 0;
};

// The islands in the sea that a chain of hops reaches: the first from the
// start to any island but the home port (index 0), the others between
// islands, the ship leaving each from its centre.
std::vector<bool> reached(const World &world, const std::vector<int> &ports)
{
    std::vector<bool> seen(ports.size(), false);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < ports.size(); ++i)
        if (ports[i] != 0 && distanceToSquare(kStartX, kStartY, *world.objects[std::size_t(ports[i])]) < kFirstHop) {
            seen[i] = true;
            open.push_back(i);
        }
    while (!open.empty()) {
        const SeaObject &from = *world.objects[std::size_t(ports[open.back()])];
        open.pop_back();
        for (std::size_t j = 0; j < ports.size(); ++j)
            if (!seen[j] && distanceToSquare(from.x, from.y, *world.objects[std::size_t(ports[j])]) < kFullHop) {
                seen[j] = true;
                open.push_back(j);
            }
    }
    return seen;
}

}  // namespace

SeaSurvey surveySea(const World &world)
{
    SeaSurvey survey;
    Notes notes(survey);
    std::vector<int> ports, rocks;
    for (std::size_t i = 0; i < world.objects.size(); ++i) {
        const SeaObject &o = *world.objects[i];
        if (o.kind == SeaObject::Kind::Island)
            ++survey.islands;
        const bool ground = o.kind == SeaObject::Kind::Island || o.kind == SeaObject::Kind::Rock;
        if (!ground || !o.liesInSea())
            continue;
        (o.kind == SeaObject::Kind::Island ? ports : rocks).push_back(int(i));
    }
    if (survey.islands < 2)
        notes.add({SurveyNote::Kind::FewIslands});

    survey.reachSurveyed = ports.size() <= std::size_t(kMostSurveyedPorts);
    if (survey.reachSurveyed && survey.islands >= 2) {
        const std::vector<bool> seen = reached(world, ports);
        if (std::none_of(seen.begin(), seen.end(), [](bool s) { return s; }))
            notes.add({SurveyNote::Kind::NoFirstHop, -1, -1, kStartX, kStartY});
        else
            for (std::size_t i = 0; i < ports.size(); ++i)
                if (!seen[i]) {
                    const SeaObject &o = *world.objects[std::size_t(ports[i])];
                    notes.add({SurveyNote::Kind::OutOfReach, ports[i], -1, o.x, o.y});
                }
    }

    // Which whole points of the sea some rock covers, counted over the
    // sea's grid by differences, so that any number of islands and rocks
    // is surveyed in one pass over each.
    const int w = kSeaSize.width() + 1, h = kSeaSize.height() + 1;
    std::vector<int> cover(std::size_t(w + 1) * std::size_t(h + 1), 0);
    auto at = [&](int i, int j) -> int & { return cover[std::size_t(j) * std::size_t(w + 1) + std::size_t(i)]; };
    for (int r : rocks) {
        const SeaObject &o = *world.objects[std::size_t(r)];
        const double half = o.side / 2.0;
        const int i0 = std::max(0, int(std::floor(o.x - half)) + 1),
                  i1 = std::min(w - 1, int(std::ceil(o.x + half)) - 1);
        const int j0 = std::max(0, int(std::floor(o.y - half)) + 1),
                  j1 = std::min(h - 1, int(std::ceil(o.y + half)) - 1);
        if (i0 > i1 || j0 > j1)
            continue;
        ++at(i0, j0);
        --at(i1 + 1, j0);
        --at(i0, j1 + 1);
        ++at(i1 + 1, j1 + 1);
    }
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            at(i, j) += (i ? at(i - 1, j) : 0) + (j ? at(i, j - 1) : 0) - (i && j ? at(i - 1, j - 1) : 0);
    for (int p : ports) {
        const SeaObject &o = *world.objects[std::size_t(p)];
        // The chart places islands on whole points.
        if (o.x != std::floor(o.x) || o.y != std::floor(o.y) || at(int(o.x), int(o.y)) == 0)
            continue;
        int over = -1;
        if (notes.listing(SurveyNote::Kind::UnderRock))
            for (int r : rocks)
                if (world.objects[std::size_t(r)]->covers(o.x, o.y)) {
                    over = r;
                    break;
                }
        notes.add({SurveyNote::Kind::UnderRock, p, over, o.x, o.y});
    }

    for (std::size_t i = 0; i < world.objects.size(); ++i) {
        const SeaObject &o = *world.objects[i];
        if ((o.kind == SeaObject::Kind::Island || o.kind == SeaObject::Kind::Rock) && !o.liesInSea())
            notes.add({SurveyNote::Kind::Outside, int(i), -1, o.x, o.y});
    }
    return survey;
}
