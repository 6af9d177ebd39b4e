#pragma once

#include "game/core/Cell.h"

#include <string_view>
#include <vector>

namespace game {

/// A board's shape: the cells of its grid that are *not* played. Cells outside the grid have no effect.
using Shape = std::vector<Cell>;

namespace BoundaryList {

/// The shape that a level's "boundary" key names. An unknown key, or a drawing that does not exist for that number of
/// columns, excludes nothing.
Shape forKey(std::string_view key, int maxRows, int maxCols);

/// The entries that are (column, row) pairs of whole numbers; the others name no cell.
Shape CreateFromArray(const std::vector<std::vector<double>>& entries);
/// A cross whose arms are `minDim` + 1 cells wide.
Shape CreateCross(int maxRows, int maxCols, int minDim);
/// A staircase is cut from each corner, leaving `minDim` cells of the top row.
Shape CreateCornerCut(int maxRows, int maxCols, int minDim);

Shape CreateStar10();
Shape CreateStar12();
Shape CreatePyramid10();
Shape CreatePyramid12();
Shape createBigX10();
Shape createBigX12();
Shape createDiamond10();
Shape createDiamond12();
Shape createDoughnut();
Shape createDravinHead();

} // namespace BoundaryList
} // namespace game
