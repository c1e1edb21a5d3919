#pragma once
// The seas of a chart file as the medals and the career look them up: each
// map's name, marks, key and medal times, read and described once. The
// game's own chart does not change while the game runs: one read of it
// serves every win, hall, logbook and career after it.
#include "charts/medal_times.h"

#include <QString>
#include <exception>
#include <optional>
#include <vector>

struct ChartSea {
    int map = 0;
    QString name;              // as the map carries it; empty when it has none
    std::optional<int> marks;  // its difficulty, one to five, or none
    QString seaKey;            // seaHash of the map; empty when it cannot be built
    MedalTimes times;          // its silver and gold from its proof
};

class ChartSeas {
public:
    // Reads the file; a chart that cannot be read holds no seas and keeps
    // the error its reading threw.
    static ChartSeas read(const QString &path);

    // Every map in the chart's order.
    const std::vector<ChartSea> &seas() const { return seas_; }
    // Throws the error the chart's reading threw, if it did.
    void throwIfUnread() const;

private:
    std::vector<ChartSea> seas_;
    std::exception_ptr unread_;
};
