#pragma once

#include "platform/base/Random.h"
#include "tools/autoplay/BoardView.h"

#include <vector>

namespace bot {

/// A drag from one cell into its neighbour.
struct Swap {
    game::Cell from;
    game::Cell to;
    /// The uncleared cells that its runs and their sweep would clear, cascades aside.
    int newCells = 0;
};

/// Every swap that makes a run on a settled board.
std::vector<Swap> findSwaps(const BoardView& board);

/// A swap that clears the most new cells; when none clears any, mostly one near an uncleared cell.
/// None on a board without a move.
std::optional<Swap> chooseSwap(const BoardView& board, base::RandomSequence& random);

} // namespace bot
