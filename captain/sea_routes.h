#pragma once
// The still sea as the reference captain reads it before it sails: the
// ports and rocks that lie where the chart put them, and a field over the
// sea that gives, from any point, the cost of the best route to the nearest
// port and to the second nearest (so the port just left can be passed
// over). Everything here depends on the chart only, not on the seed, so one
// SeaRoutes serves every voyage on its sea.
#include "sea/world.h"

#include <algorithm>
#include <vector>

// The captain weighs everything in ticks of clean sailing at full speed:
// one such tick moves the ship one pixel and raises the reputation sum 20
// above the winning average (gain 120 at speed 5 with a sound hull).
constexpr double kCleanTickSurplus = 20;

// What one tick of contact with an object costs, in ticks of clean sailing:
// the tick's lost gain (a hazard stops it), the penalty, and the hull, each
// point of which costs kRepairRate money, money that would have bought as
// much fuel, which carries the ship half a tick.
double contactCost(double damage, double penalty, bool stopsGain);

class SeaRoutes {
public:
    struct Rock {
        double x, y, half;  // centre and half side
        double cost;        // a tick of contact, as contactCost
    };
    struct Port {
        int object;  // index in the sea's objects
        double x, y, half;
    };
    // The best route from a point to a port other than the one excepted.
    struct Route {
        int port = -1;                 // object index; -1 when no still port is left
        double cost = kUnreachable;    // in ticks, rocks weighed in
        double length = kUnreachable;  // in pixels
    };
    static constexpr double kUnreachable = 1e9;
    // The field's grid: a node every 4 pixels over the whole sea.
    static constexpr int kCell = 4;

    explicit SeaRoutes(const World &world);

    // Whether the world holds the same still islands and rocks.
    bool sameSea(const World &world) const;

    const std::vector<Rock> &rocks() const { return rocks_; }
    const std::vector<Port> &ports() const { return ports_; }

    // Interpolated cost of the best route from (x, y) to a still port other
    // than `except`; outside the sea the way back in is added.
    double costToPort(double x, double y, int except) const;
    // The route from the grid point nearest (x, y).
    Route routeFrom(double x, double y, int except) const;
    // The heading (whole degrees) that follows that route a few grid
    // points ahead; -1 where it has none (in a port, or no route).
    int headingFrom(double x, double y, int except) const { return labelAt(nodeNear(x, y), except).heading; }

private:
    struct Label {
        double cost = kUnreachable, length = kUnreachable;
        int port = -1;     // index into ports_
        int object = -1;   // that port's index in the sea's objects
        int parent = -1;   // the next node on the way to the port
        int heading = -1;  // toward a node some steps on along the way
    };
    struct Node {
        Label best[2];  // from two different ports, the cheaper first
    };
    static std::vector<double> signatureOf(const World &world);
    void buildField();
    // The label of a node for a voyage that may not dock at `except`.
    const Label &labelAt(int node, int except) const
    {
        const Node &n = nodes_[std::size_t(node)];
        return n.best[0].object == except ? n.best[1] : n.best[0];
    }
    int nodeNear(double x, double y) const
    {
        // Rounded to the nearest node; the clamp comes first, so the sum is never negative.
        const int i = int(std::clamp(x / kCell, 0.0, columns_ - 1.0) + 0.5);
        const int j = int(std::clamp(y / kCell, 0.0, rows_ - 1.0) + 0.5);
        return j * columns_ + i;
    }
    void aimAlongRoutes();

    std::vector<Rock> rocks_;
    std::vector<Port> ports_;
    std::vector<double> signature_;
    int columns_ = 0, rows_ = 0;
    std::vector<Node> nodes_;
};
