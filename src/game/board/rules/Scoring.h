#pragma once

#include "game/board/rules/Runs.h"
#include "game/core/MatchPoints.h"

#include <span>
#include <vector>

namespace game {

/// Pieces that are scored together: a run, or all that bombs sweep away.
struct Match {
    std::vector<Cell> cells;
    bool bombed = false;
};

/// The runs as matches. When any of them holds a bomb one more match follows, the sweep: every piece on the board,
/// special or not, that is of such a run's kind.
std::vector<Match> collectMatches(const PieceGrid& pieces, std::span<const Run> runs);

/// One record for each match, in the same order; their cells are marked in `cleared`. A cell that is cleared for the
/// first time is credited to the last match that holds it.
MatchPointsList scoreMatches(const PieceGrid& pieces, std::span<const Match> matches, Grid<bool>& cleared);

bool checkMatchForBonus(const PieceGrid& pieces, const Match& match);

} // namespace game
