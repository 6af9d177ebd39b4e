/*
 * Places items in a row by dividing the spare width into equal gaps.
 */
#include "game/core/RowLayout.h"

#include <cmath>
#include <numeric>

namespace game {

std::vector<double> rowOffsets(double rowWidth, std::span<const double> widths, RowGaps gaps) {
    const double spare = rowWidth - std::accumulate(widths.begin(), widths.end(), 0.0);
    const int gapCount = 2 * gaps.margin + (static_cast<int>(widths.size()) - 1) * gaps.between;
    // Two items of 30 in a row of 100, with one gap everywhere, leave 40 for three gaps of 13.
    // They start at 13 and 56, and 14 remains on the right. The gap count must not be zero.
    const double gap = std::trunc(spare / gapCount);

    std::vector<double> offsets;
    double left = gaps.margin * gap;
    for (const double width : widths) {
        offsets.push_back(left);
        left += width + gaps.between * gap;
    }
    return offsets;
}

} // namespace game
