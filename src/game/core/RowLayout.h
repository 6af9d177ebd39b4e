#pragma once

#include <span>
#include <vector>

namespace game {

/// How a row shares out its spare room, counted in equal gaps.
struct RowGaps {
    int margin;
    int between;
};

/// The left edges of items of these widths in a row. A gap is whole points; what is left over widens the right margin.
std::vector<double> rowOffsets(double rowWidth, std::span<const double> widths, RowGaps gaps);

} // namespace game
