#pragma once

#include <compare>

namespace game {

/// A place on the board's grid. Row 0 is the top; the rows above the board are negative. Sorts by column, then row.
struct Cell {
    int col = 0;
    int row = 0;

    auto operator<=>(const Cell&) const = default; // NOLINT(modernize-use-nullptr): misread
};

} // namespace game
