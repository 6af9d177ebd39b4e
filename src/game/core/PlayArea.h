#pragma once

#include "game/core/BoundaryList.h"
#include "game/core/Grid.h"

#include <vector>

namespace game {

/// The sides of a cell that lie on the outline of the board.
struct OuterSides {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
};

/// A rectangle of cells less the ones that a shape excludes.
class PlayArea {
public:
    PlayArea() = default;
    PlayArea(int cols, int rows, const Shape& excluded);

    int cols() const { return _playable.cols(); }
    int rows() const { return _playable.rows(); }
    /// False outside the rectangle too.
    bool isPlayable(Cell cell) const { return _playable.get(cell); }
    /// The playable cells in reading order.
    const std::vector<Cell>& cells() const { return _cells; }
    OuterSides outerSides(Cell cell) const;

private:
    Grid<bool> _playable;
    std::vector<Cell> _cells;
};

} // namespace game
