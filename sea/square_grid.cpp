#include "sea/square_grid.h"

const std::vector<int> SquareGrid::kNone;

namespace {

// Squares are entered a pixel wider than they are, so that the grid never
// misses a point the exact test would find, whatever the rounding of x - h.
constexpr double kSlack = 1;

}  // namespace

SquareGrid::SquareGrid(int width, int height)
    : columns_(std::max(1, (width + kCell - 1) / kCell)), rows_(std::max(1, (height + kCell - 1) / kCell)),
      cells_(std::size_t(columns_) * std::size_t(rows_))
{
}

void SquareGrid::clear()
{
    for (auto &cell : cells_)
        cell.clear();
}

void SquareGrid::add(int index, double x, double y, double half)
{
    if (!(half > 0) || !std::isfinite(x) || !std::isfinite(y))
        return;
    const double reach = half + kSlack;
    const int left = cellOf(x - reach, columns_), right = cellOf(x + reach, columns_);
    const int top = cellOf(y - reach, rows_), bottom = cellOf(y + reach, rows_);
    for (int j = top; j <= bottom; ++j)
        for (int i = left; i <= right; ++i)
            cells_[std::size_t(j * columns_ + i)].push_back(index);
}
