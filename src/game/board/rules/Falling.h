#pragma once

#include "game/core/PlayArea.h"

#include <span>
#include <vector>

namespace game {

struct Fall {
    int fromRow = 0;
    int toRow = 0;

    bool operator==(const Fall&) const = default;
};

/// Where each piece of a column comes to rest. Pieces keep their order and fall past excluded cells.
/// All three lists run from the top down; there must be a playable row for every piece.
std::vector<Fall> settleColumn(std::span<const int> pieceRows, std::span<const int> playableRows);

/// The order in which a new board's pieces drop: from the bottom row up, even rows from the right, odd ones from the
/// left.
std::vector<Cell> dropInOrder(const PlayArea& area);

} // namespace game
