/*
 * Works out where the pieces of one column land, and the order in which a whole board's pieces
 * drop. Both are plain calculations that move nothing themselves.
 */
#include "game/board/rules/Falling.h"

#include <cassert>

namespace game {

std::vector<Fall> settleColumn(std::span<const int> pieceRows, std::span<const int> playableRows) {
    assert(pieceRows.size() <= playableRows.size());
    // The pieces fill the lowest playable rows. Pieces in rows 0 and 2 with rows 0 to 3 playable
    // go to 2 and 3. A piece that stays put still gets an entry, with equal rows.
    const std::span<const int> targets = playableRows.last(pieceRows.size());
    std::vector<Fall> falls(pieceRows.size());
    for (std::size_t index = 0; index < falls.size(); ++index)
        falls[index] = {pieceRows[index], targets[index]};
    return falls;
}

std::vector<Cell> dropInOrder(const PlayArea& area) {
    std::vector<Cell> order;
    for (int row = area.rows() - 1; row >= 0; --row)
        for (int step = 0; step < area.cols(); ++step)
            if (const Cell cell{row % 2 == 0 ? area.cols() - 1 - step : step, row}; area.isPlayable(cell))
                order.push_back(cell);
    return order;
}

} // namespace game
