/*
 * Turns runs into matches and matches into score records. The bombs of one pass share a single
 * sweep, placed after the runs, and scoring relies on that order when it credits cells that
 * several matches hold. The pieces must still be on the grid while this happens, because their
 * special states are read from it.
 */
#include "game/board/rules/Scoring.h"

#include "Constants.h"

#include <algorithm>
#include <bitset>

namespace game {
namespace {

// Goes by the kind alone. A bomb keeps a kind of its own, so the sweep may leave out the very bomb
// that caused it; that bomb's run still lists it.
Match sweep(const PieceGrid& pieces, std::bitset<MAX_TILE_KINDS> kinds) {
    Match match{.bombed = true};
    for (int col = 0; col < pieces.cols(); ++col)
        for (int row = 0; row < pieces.rows(); ++row)
            if (const std::optional<Piece>& piece = pieces[{col, row}]; piece && kinds[piece->kind])
                match.cells.push_back({col, row});
    return match;
}

} // namespace

std::vector<Match> collectMatches(const PieceGrid& pieces, std::span<const Run> runs) {
    std::vector<Match> matches;
    std::bitset<MAX_TILE_KINDS> bombedKinds;
    for (const Run& run : runs) {
        matches.push_back({run.cells});
        if (run.hasBomb)
            bombedKinds.set(run.kind);
    }
    if (bombedKinds.any())
        matches.push_back(sweep(pieces, bombedKinds));
    return matches;
}

MatchPointsList scoreMatches(const PieceGrid& pieces, std::span<const Match> matches, Grid<bool>& cleared) {
    MatchPointsList records(matches.size());
    // Going backward gives a shared cell to the last match that holds it, while `records` keeps
    // the order of the matches.
    for (std::size_t index = matches.size(); index-- > 0;) {
        const Match& match = matches[index];
        MatchPoints& record = records[index];
        record.BasePoints = static_cast<double>(match.cells.size());
        record.Multiplier = checkMatchForBonus(pieces, match) ? Constants::BONUSMULTIPLIER : 1;
        record.MatchCount = static_cast<double>(matches.size());
        for (const Cell cell : match.cells) {
            // The mark must be read before it is set, or no cell would ever count as uncleared.
            record.UnclearedTiles += cleared[cell] ? 0 : 1;
            cleared[cell] = true;
        }
    }
    return records;
}

// Each cell of the match must hold a piece, since the optional is read without a check.
bool checkMatchForBonus(const PieceGrid& pieces, const Match& match) {
    return std::ranges::any_of(match.cells, [&](Cell cell) { return pieces[cell]->special == SPECIALTILE_BONUS; });
}

} // namespace game
