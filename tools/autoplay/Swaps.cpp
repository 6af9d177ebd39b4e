/*
 * Finds the swaps that a board allows and picks the one to play. findSwaps() tries each pair of
 * neighbours on a copy of the pieces, keeps those that make a run, and notes how many uncleared
 * cells each would clear. chooseSwap() takes the highest count, and falls back on the distance to
 * uncleared cells when no swap clears any. The board itself is not changed, and chance enters
 * through the caller's random sequence alone.
 */
#include "tools/autoplay/Swaps.h"

#include "game/board/rules/Scoring.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace bot {
namespace {

using game::Cell;

/// Always playing next to a stubborn cell can go round in circles.
constexpr double CHANCE_OF_ANY_SWAP = 0.2;

bool canMove(const game::PieceGrid& pieces, Cell cell) {
    const std::optional<game::Piece> piece = pieces.get(cell);
    return piece && game::isMovable(piece->special);
}

/// The runs of the lines through the two cells; a settled board has none elsewhere.
std::vector<game::Run> runsThrough(const game::PieceGrid& pieces, Cell from, Cell to) {
    // Needs `from` left of or above `to`. A swap along a row then searches that row and two
    // columns, a swap along a column two rows and that column.
    std::vector<game::Run> runs;
    for (int row = from.row; row <= to.row; ++row)
        game::findRunsInRow(pieces, row, runs);
    for (int col = from.col; col <= to.col; ++col)
        game::findRunsInColumn(pieces, col, runs);
    return runs;
}

int countNewCells(const BoardView& board, const game::PieceGrid& pieces, const std::vector<game::Run>& runs) {
    // A copy to tick cells off in, so that a cell shared by two matches counts once.
    game::Grid<bool> uncleared = board.uncleared;
    int count = 0;
    for (const game::Match& match : game::collectMatches(pieces, runs)) {
        for (const Cell cell : match.cells) {
            const bool kindIsHidden = match.bombed && game::checkSpecialMatchAll(pieces[cell]->special);
            if (uncleared[cell] && !kindIsHidden) {
                uncleared[cell] = false;
                ++count;
            }
        }
    }
    return count;
}

// In steps along rows and columns, from the nearer end of the swap. With nothing left uncleared it
// is the largest int for every swap.
int distanceToUncleared(const BoardView& board, const Swap& swap) {
    int nearest = std::numeric_limits<int>::max();
    for (const Cell cell : board.area.cells())
        if (board.uncleared[cell])
            for (const Cell end : {swap.from, swap.to})
                nearest = std::min(nearest, std::abs(cell.col - end.col) + std::abs(cell.row - end.row));
    return nearest;
}

} // namespace

std::vector<Swap> findSwaps(const BoardView& board) {
    std::vector<Swap> swaps;
    game::PieceGrid pieces = board.pieces;
    for (const Cell from : board.area.cells()) {
        // Looking right and down alone meets each pair once, and gives the order that
        // runsThrough() needs.
        for (const Cell to : {Cell{from.col + 1, from.row}, Cell{from.col, from.row + 1}}) {
            if (!canMove(pieces, from) || !canMove(pieces, to))
                continue;
            std::swap(pieces[from], pieces[to]);
            if (const std::vector<game::Run> runs = runsThrough(pieces, from, to); !runs.empty())
                swaps.push_back({from, to, countNewCells(board, pieces, runs)});
            // Undone whether or not there was a run, as the next pair must be tried on the board
            // as it stands.
            std::swap(pieces[from], pieces[to]);
        }
    }
    return swaps;
}

std::optional<Swap> chooseSwap(const BoardView& board, base::RandomSequence& random) {
    std::vector<Swap> swaps = findSwaps(board);
    if (swaps.empty())
        return std::nullopt;
    // max() and min() return the first of equals, so shuffling beforehand is what makes the choice
    // among them random.
    random.shuffle(swaps);
    const Swap best = std::ranges::max(swaps, {}, &Swap::newCells);
    // When the best count is 0 all swaps are equal, and `best` is simply the first of the shuffled
    // ones.
    if (best.newCells > 0 || random.next() < CHANCE_OF_ANY_SWAP)
        return best;
    return std::ranges::min(swaps, {}, [&](const Swap& swap) { return distanceToUncleared(board, swap); });
}

} // namespace bot
