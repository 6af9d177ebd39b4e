/*
 * Marks the excluded cells first and then lists what is left, so the grid and the list agree.
 * Repeated exclusions do no harm.
 */
#include "game/core/PlayArea.h"

namespace game {

PlayArea::PlayArea(int cols, int rows, const Shape& excluded) : _playable(cols, rows, true) {
    for (const Cell cell : excluded)
        if (_playable.contains(cell))
            _playable[cell] = false;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col)
            if (isPlayable({col, row}))
                _cells.push_back({col, row});
}

// Neighbours outside the rectangle and excluded ones both count as outside, so holes within the
// board get an outline too.
OuterSides PlayArea::outerSides(Cell cell) const {
    return {.left = !isPlayable({cell.col - 1, cell.row}),
            .right = !isPlayable({cell.col + 1, cell.row}),
            .top = !isPlayable({cell.col, cell.row - 1}),
            .bottom = !isPlayable({cell.col, cell.row + 1})};
}

} // namespace game
