// A cascade: check, score, remove, refill, fall, and check again, until no run is left.

#include "game/Events.h"
#include "game/Global.h"
#include "game/board/BoardEffects.h"
#include "game/board/BoardSounds.h"
#include "game/board/Pools.h"
#include "game/board/TileBox2.h"
#include "game/board/rules/Dealing.h"
#include "game/board/rules/Falling.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// The middle of the box around the cells, of which there must be at least one. For columns 2 to 4
// in row 1 at size 50, x is (2 + 4 + 1) * 50 / 2 = 175 and y is (1 + 1 + 1) * 50 / 2 = 75.
display::Point centerOf(const Match& match, double tileSize) {
    const auto [left, right] = std::ranges::minmax(match.cells, {}, &Cell::col);
    const auto [top, bottom] = std::ranges::minmax(match.cells, {}, &Cell::row);
    return {(left.col + right.col + 1) * tileSize / 2, (top.row + bottom.row + 1) * tileSize / 2};
}

} // namespace

void TileBox2::checkForMatches() {
    if (_isPaused || _isStopped)
        return;
    const PieceGrid board = pieces();
    const std::vector<Run> runs = findRuns(board);
    if (runs.empty())
        queue(CHECK_LEVEL_COMPLETE);
    else
        recordMatches(board, collectMatches(board, runs));
}

void TileBox2::recordMatches(const PieceGrid& board, const std::vector<Match>& matches) {
    // Input stays off for the whole cascade, until a check finds no run and the level is not yet
    // complete.
    disableDragging();
    const MatchPointsList records = scoreMatches(board, matches, _clearedTiles);
    showMatches(matches, records);
    removeMatchedTiles(matches);
    // The removals are counted by now, so a shuffle that a listener asks for waits until the board
    // is still.
    dispatch(events::DATA, records);
    markNewBgTilesFulfilled();
    boardSounds::playRemovedSFX(std::ranges::any_of(matches, &Match::bombed),
                                std::ranges::any_of(records, &MatchPoints::hasBonus));
}

void TileBox2::showMatches(const std::vector<Match>& matches, const MatchPointsList& records) {
    // Counting down inside the condition keeps the unsigned index from wrapping below zero.
    // Matches and records pair up by index.
    for (std::size_t index = matches.size(); index-- > 0;)
        _effects->executeMatchAnimation(centerOf(matches[index], _tileSize), records[index].score(), _tileSize);

    const display::Point center{std::floor(_area.cols() * _tileSize / 2), std::floor(_area.rows() * _tileSize / 2)};
    if (records.size() > 1)
        _effects->executeComboAnimation(center, static_cast<int>(records.size()));
    else if (records.front().hasBonus())
        _effects->executeBonusAnimation(center);
}

void TileBox2::removeMatchedTiles(const std::vector<Match>& matches) {
    std::vector<int> removedInColumn(_area.cols());
    // The sweep comes last and goes first, so that a piece that also lies in a run blows up with the others.
    std::for_each(matches.rbegin(), matches.rend(), [&](const Match& match) {
        for (const Cell cell : match.cells) {
            // A cell shared by two runs counts once. A run over columns 2 to 4 in row 4 and one
            // down column 3 from row 4 to 6 remove 1, 3 and 1 pieces, not 1, 4 and 1. The refill
            // relies on these counts.
            if (Tile& tile = *getTileAt(cell); !tile.isRemoving()) {
                ++_tilesRemoving;
                ++removedInColumn[cell.col];
                tile.removeTile(*_removeAnimBase, match.bombed);
            }
        }
    });
    for (int col = _area.cols() - 1; col >= 0; --col)
        if (removedInColumn[col] > 0)
            autoFillTiles(removedInColumn[col], col);
}

void TileBox2::autoFillTiles(int tileCount, int col) {
    // The new pieces stack up just above the column's top cell, where the mask hides them.
    Cell cell = getTileColumn(col).front()->cell();
    for (const Piece piece : dealColumn(Global::Data().CurrentLevel(), tileCount, base::Random::current())) {
        // Above a top cell in row 0, three new pieces stand in rows -1, -2 and -3. They stay there
        // until delayedCollapseEmptyTiles() moves them.
        --cell.row;
        addTile(piece, cell, cell);
    }
}

void TileBox2::markNewBgTilesFulfilled() {
    for (const auto& background : _tilebgs)
        if (_clearedTiles[background->cell()])
            background->markAsFulfilled();
    // Flattened anew, so that the papers just hidden vanish from the layer's picture.
    _bgTileBase->flatten();
}

void TileBox2::tileRemoved(Tile& tile) {
    tile.removeFromParent();
    if (!tile.isRemoving())
        return; // It has only faded, at the end of the level.
    --_tilesRemoving;
    base::trace("tileRemoved:", _tilesRemoving);
    if (_tilesRemoving == 0) {
        // Removed pieces must leave the list before the columns settle, or they would still take
        // up rows. The check queued last waits for the falls to end.
        clearRemovedTiles();
        delayedCollapseEmptyTiles();
        queue(CHECK_FOR_MATCHES);
    }
}

void TileBox2::clearRemovedTiles() {
    base::trace("[clearRemovedTiles]");
    for (auto& tile : _tiles)
        if (tile->isRemoving())
            TilePool.dispose(std::move(tile));
    std::erase(_tiles, nullptr);
}

void TileBox2::delayedCollapseEmptyTiles() {
    std::vector<int> pieceRows;
    std::vector<int> playableRows;
    for (int col = 0; col < _area.cols(); ++col) {
        const std::vector<Tile*> column = getTileColumn(col);
        pieceRows.clear();
        for (const Tile* tile : column)
            pieceRows.push_back(tile->cell().row);
        playableRows.clear();
        for (int row = 0; row < _area.rows(); ++row)
            if (_area.isPlayable({col, row}))
                playableRows.push_back(row);

        // Removals and refills match in number, so there is a playable row for each piece. If rows
        // 2 and 3 of 0 to 4 were cleared, the pieces at -2, -1, 0 and 1 each fall two rows and the
        // one at 4 stays.
        const std::vector<Fall> falls = settleColumn(pieceRows, playableRows);
        for (std::size_t index = 0; index < falls.size(); ++index)
            column[index]->move(0, falls[index].toRow - falls[index].fromRow);
    }
}

void TileBox2::checkLevelComplete() {
    if (!std::ranges::all_of(_area.cells(), [this](Cell cell) -> bool { return _clearedTiles[cell]; })) {
        enableDragging();
        return;
    }
    _levelComplete = true;
    // Stops before the event, so that a listener which starts the board again is not overruled.
    stop();
    dispatch(events::NEXT_LEVEL);
}

} // namespace game
