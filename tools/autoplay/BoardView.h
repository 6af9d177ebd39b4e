#pragma once

#include "game/board/rules/Piece.h"
#include "game/core/PlayArea.h"
#include "platform/display/SceneListing.h"

#include <optional>
#include <span>

namespace bot {

/// The board as a player sees it.
struct BoardView {
    /// The top left corner of the first cell, on the stage.
    display::Point origin;
    double cellSize = 0;
    game::PlayArea area;
    /// The pieces that stand squarely in playable cells. A wildcard's picture hides its kind; it is given as 0.
    game::PieceGrid pieces;
    /// The other pieces: between two cells, outside the shape, or on top of another.
    int strayPieces = 0;
    game::Grid<bool> uncleared;

    /// Exactly one piece in each playable cell, and none elsewhere.
    bool isWhole() const;
    /// Whole, and without a run: nothing more will happen to the pieces until the next move.
    bool isSettled() const;
    int unclearedCount() const;
    display::Point centerOf(game::Cell cell) const;
};

/// None when the scene shows no board.
std::optional<BoardView> readBoard(std::span<const display::SceneItem> scene);

} // namespace bot
