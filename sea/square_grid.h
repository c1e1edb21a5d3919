#pragma once
// A uniform grid of cells over the sea that remembers, for each cell, the
// squares that reach into it: asked about a point, it hands back only the
// squares that may hold it, so a contact test need not look at every object.
// The cells at the edges stand for everything beyond them, so a point or a
// square off the sea is found as well.
#include <algorithm>
#include <cmath>
#include <vector>

class SquareGrid {
public:
    // Side of a cell in pixels, about a small rock: smaller cells hand back
    // fewer squares that do not hold the point, at more cells per square.
    static constexpr int kCell = 8;

    // An empty grid over a width x height sea.
    SquareGrid(int width, int height);

    void clear();
    // The square of half side `half` centred on (x, y), known by `index`.
    // Indices are added in ascending order, and each cell keeps that order.
    // A square that holds no point (half 0 or less, a centre not finite)
    // is not kept.
    void add(int index, double x, double y, double half);

    // The indices of every square that may hold (px, py), in ascending
    // order; it holds some that do not, which the exact test weeds out.
    // Nothing for a point that is not finite: no square holds it.
    const std::vector<int> &near(double px, double py) const
    {
        if (!std::isfinite(px) || !std::isfinite(py))
            return kNone;
        return cells_[std::size_t(cellOf(py, rows_) * columns_ + cellOf(px, columns_))];
    }

private:
    // Clamped before the conversion: far off the sea is the edge cell.
    static int cellOf(double v, int cells) { return int(std::clamp(std::floor(v / kCell), 0.0, double(cells - 1))); }

    int columns_, rows_;
    std::vector<std::vector<int>> cells_;
    static const std::vector<int> kNone;
};
