/*
 * Sorts the still objects into ports and rocks, then floods a grid outward from every port at
 * once, so that a node learns its cheapest way to two different ports. The constructor builds the
 * field in a fixed order: rocks raise the cost of their nodes, the flood sets costs and parents,
 * and a last pass turns parents into headings. Queries afterwards only read it, taking a node's
 * second label when its first belongs to the excepted port.
 */
#include "captain/sea_routes.h"

#include "rules/voyage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <queue>

namespace {

// Routes keep this far from a rock's square: the helm turns in steps, and
// the ship's centre must stay out of the square.
constexpr double kRockMargin = 3;

// An island or rock that never moves: still, and in the sea, so never re-rolled.
bool isStillGround(const SeaObject &o)
{
    return o.speed == 0 && o.liesInSea() && (o.kind == SeaObject::Kind::Island || o.kind == SeaObject::Kind::Rock);
}

}  // namespace

double contactCost(double damage, double penalty, bool stopsGain)
{
    // A tick without gain is 100 below the winning average instead of 20 above.
    const double lostGain = stopsGain ? kWinningAverage + kCleanTickSurplus : 0;
    // One money buys one fuel (kFuelPrice for kFuelPortion), which carries the
    // ship half a tick at full speed.
    const double moneyInTicks = double(kFuelPortion) / kFuelPrice / 2;
    const double hull = damage * kRepairRate * moneyInTicks;
    // With no penalty or damage a hazard costs 120 / 20 = 6 ticks. The floor at zero matters to
    // the flood, which needs steps that never lower the cost.
    return std::max(0.0, (lostGain + penalty) / kCleanTickSurplus + hull);
}

SeaRoutes::SeaRoutes(const World &world) : signature_(signatureOf(world))
{
    for (std::size_t i = 0; i < world.objects.size(); ++i) {
        const SeaObject &o = *world.objects[i];
        if (!isStillGround(o))
            continue;
        // An island without a side still counts as a port, while a rock without one is dropped.
        if (o.kind == SeaObject::Kind::Island)
            ports_.push_back({int(i), o.x, o.y, o.side / 2.0});
        else if (o.side > 0)
            rocks_.push_back({o.x, o.y, o.side / 2.0, contactCost(o.damage, o.penalty, true)});
    }
    buildField();
}

std::vector<double> SeaRoutes::signatureOf(const World &world)
{
    std::vector<double> s;
    for (std::size_t i = 0; i < world.objects.size(); ++i) {
        const SeaObject &o = *world.objects[i];
        // The index is part of the signature because ports keep it as their object number: the
        // same islands in another order need a new field.
        if (isStillGround(o))
            s.insert(s.end(), {double(i), double(o.kind), o.x, o.y, double(o.side), o.damage, o.penalty});
    }
    return s;
}

bool SeaRoutes::sameSea(const World &world) const
{
    return signatureOf(world) == signature_;
}

void SeaRoutes::buildField()
{
    // Rounded up, plus one, so the last node lies on or past the edge: a width of 10 gives nodes
    // at 0, 4, 8 and 12.
    columns_ = (kSeaSize.width() + kCell - 1) / kCell + 1;
    rows_ = (kSeaSize.height() + kCell - 1) / kCell + 1;
    nodes_.assign(std::size_t(columns_) * std::size_t(rows_), Node{});

    // What crossing each node costs, rocks and their margin weighed in.
    std::vector<double> hazard(nodes_.size(), 0.0);
    for (const Rock &r : rocks_) {
        const double reach = r.half + kRockMargin;
        // Only nodes inside the widened square count: a rock at 50 with reach 13 spans 37 to 63,
        // so columns 10 to 15. Overlapping rocks add up.
        const int i0 = std::max(0, int(std::ceil((r.x - reach) / kCell)));
        const int i1 = std::min(columns_ - 1, int(std::floor((r.x + reach) / kCell)));
        const int j0 = std::max(0, int(std::ceil((r.y - reach) / kCell)));
        const int j1 = std::min(rows_ - 1, int(std::floor((r.y + reach) / kCell)));
        for (int j = j0; j <= j1; ++j)
            for (int i = i0; i <= i1; ++i)
                hazard[std::size_t(j * columns_ + i)] += r.cost;
    }

    // Dijkstra from every port at once; each node keeps the first two ports
    // that reach it. Ties fall by node and port, so the field is the same on
    // every build.
    struct Item {
        double cost, length;
        int node, port, parent;
        bool operator>(const Item &o) const
        {
            if (cost != o.cost)
                return cost > o.cost;
            if (node != o.node)
                return node > o.node;
            return port > o.port;
        }
    };
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> open;
    for (std::size_t p = 0; p < ports_.size(); ++p) {
        const Port &port = ports_[p];
        const double inner = std::max(0.0, port.half - 1);
        bool any = false;
        for (int j = 0; j < rows_; ++j)
            for (int i = 0; i < columns_; ++i)
                if (std::fabs(i * kCell - port.x) < inner && std::fabs(j * kCell - port.y) < inner) {
                    open.push({0, 0, j * columns_ + i, int(p), -1});
                    any = true;
                }
        // A small port may hold no node: at 6 with inner 1, nodes 4 and 8 are both too far. It
        // then starts from the nearest one, or no route would lead to it.
        if (!any) {
            const int i = std::clamp(int(std::lround(port.x / kCell)), 0, columns_ - 1);
            const int j = std::clamp(int(std::lround(port.y / kCell)), 0, rows_ - 1);
            open.push({0, 0, j * columns_ + i, int(p), -1});
        }
    }
    const int di[8] = {1, -1, 0, 0, 1, 1, -1, -1}, dj[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (!open.empty()) {
        const Item item = open.top();
        open.pop();
        Node &n = nodes_[std::size_t(item.node)];
        // Items come out cheapest first, so a later arrival from the same port is no better, and a
        // third port is never needed since only one can be excepted.
        if (n.best[1].port >= 0 || n.best[0].port == item.port)
            continue;
        n.best[n.best[0].port < 0 ? 0 : 1] = {item.cost,   item.length,
                                              item.port,   ports_[std::size_t(item.port)].object,
                                              item.parent, -1};
        const int i = item.node % columns_, j = item.node / columns_;
        for (int k = 0; k < 8; ++k) {
            const int ni = i + di[k], nj = j + dj[k];
            if (ni < 0 || nj < 0 || ni >= columns_ || nj >= rows_)
                continue;
            const int next = nj * columns_ + ni;
            const Node &m = nodes_[std::size_t(next)];
            if (m.best[1].port >= 0 || m.best[0].port == item.port)
                continue;
            const double step = k < 4 ? kCell : kCell * std::numbers::sqrt2;
            // Half of each end's hazard is charged per pixel: a straight step from a clear node to
            // one of cost 6 weighs 1 + 3 = 4, so it adds 16 to the cost but 4 to the length.
            const double weight = 1 + (hazard[std::size_t(item.node)] + hazard[std::size_t(next)]) / 2;
            open.push({item.cost + step * weight, item.length + step, next, item.port, item.node});
        }
    }
    aimAlongRoutes();
}

void SeaRoutes::aimAlongRoutes()
{
    // Aiming a few nodes ahead smooths the grid's eight directions.
    constexpr int kAhead = 3;
    for (int node = 0; node < int(nodes_.size()); ++node)
        for (Label &l : nodes_[std::size_t(node)].best) {
            // The nodes a port starts from have no parent and keep heading -1, which tells the
            // caller to find its own way in.
            if (l.port < 0 || l.parent < 0)
                continue;
            int ahead = node;
            for (int k = 0; k < kAhead; ++k) {
                const Node &a = nodes_[std::size_t(ahead)];
                // The walk must stay with one port. A parent always holds a label for it, since
                // the flood labelled the parent before stepping on from there.
                const Label &same = a.best[0].port == l.port ? a.best[0] : a.best[1];
                if (same.parent < 0)
                    break;
                ahead = same.parent;
            }
            const double dx = (ahead % columns_ - node % columns_), dy = (ahead / columns_ - node / columns_);
            const double degrees = std::atan2(-dy, dx) * 180 / std::numbers::pi;
            // Rows grow downward, hence -dy above. Three columns right and one row down is about
            // -18.4 degrees, rounded to the helm step of 3 as -18, then wrapped to 342.
            l.heading = (int(std::lround(degrees / kHelmStep)) * kHelmStep % 360 + 360) % 360;
        }
}

double SeaRoutes::costToPort(double x, double y, int except) const
{
    const double maxX = (columns_ - 1) * kCell, maxY = (rows_ - 1) * kCell;
    const double cx = std::clamp(x, 0.0, maxX), cy = std::clamp(y, 0.0, maxY);
    const double outside = std::hypot(x - cx, y - cy);
    const double gx = cx / kCell, gy = cy / kCell;
    // Stopping one short of the last node keeps i + 1 and j + 1 on the grid; at the far edge the
    // fraction becomes 1 instead.
    const int i = std::min(int(gx), columns_ - 2), j = std::min(int(gy), rows_ - 2);
    const double fx = gx - i, fy = gy - j;
    auto at = [&](int a, int b) { return labelAt(b * columns_ + a, except).cost; };
    const double top = at(i, j) * (1 - fx) + at(i + 1, j) * fx;
    const double bottom = at(i, j + 1) * (1 - fx) + at(i + 1, j + 1) * fx;
    return top * (1 - fy) + bottom * fy + outside;
}

SeaRoutes::Route SeaRoutes::routeFrom(double x, double y, int except) const
{
    const Label &l = labelAt(nodeNear(x, y), except);
    // Empty when the excepted port is the only one, or there is none.
    if (l.port < 0)
        return {};
    return {ports_[std::size_t(l.port)].object, l.cost, l.length};
}
