#pragma once

#include "game/board/rules/Piece.h"

#include <vector>

namespace game {

/// Three or more pieces in a line that count as one kind.
struct Run {
    std::vector<Cell> cells;
    int kind = 0;
    bool hasBomb = false;
};

/// Append the runs of one line, from the left or from the top.
///
/// A line is read once and never looked back on: wildcards go to the kind before them, or to the first kind after them
/// when there is none. So A W B B is no run, and neither are wildcards alone. Steel and gaps break a line.
void findRunsInRow(const PieceGrid& pieces, int row, std::vector<Run>& runs);
void findRunsInColumn(const PieceGrid& pieces, int col, std::vector<Run>& runs);

/// The runs of the rows, then those of the columns. A piece can lie in one of each.
std::vector<Run> findRuns(const PieceGrid& pieces);

} // namespace game
