/*
 * Rebuilds the state of the board from the list of pictures on the stage, using their texture
 * names and places. readBoard() finds the backdrop, which gives the origin, and the first left
 * strip of the frame after it, which gives the cell size. readArea() works out the shape from the
 * strips, and the items between backdrop and frame then fill the grids of that shape. A piece that
 * does not fit a free cell is only counted, and isWhole() and isSettled() build on that count.
 */
#include "tools/autoplay/BoardView.h"

#include "game/board/PiecePictures.h"
#include "game/board/rules/Runs.h"

#include <algorithm>
#include <cmath>

namespace bot {
namespace {

using display::SceneItem;
using game::Cell;

/// How far off its cell's centre a piece may be, in points, and still count as standing there.
constexpr double TOLERANCE = 0.01;

bool shows(const SceneItem& item, std::string_view texturePrefix) {
    return item.caption.kind == display::Caption::Kind::Texture && item.caption.value.starts_with(texturePrefix);
}

bool isBackdrop(const SceneItem& item) {
    return shows(item, "gameboard-bg-360x360") || shows(item, "gameboard-bg-hd");
}

bool isLeftStrip(const SceneItem& item) {
    return shows(item, "gameboard_border_left");
}

bool isRightStrip(const SceneItem& item) {
    return shows(item, "gameboard_border_right");
}

std::optional<game::Piece> pieceShownBy(const SceneItem& item) {
    // The table of names is built once, on the first call. Where several pieces share a picture,
    // the first one entered wins, which is the one with the lowest kind.
    static const auto pictures = [] {
        std::vector<std::pair<std::string, game::Piece>> all;
        for (int special = game::SPECIALTILE_NONE; special <= game::SPECIALTILE_INDESTRUCTIBLE; ++special) {
            for (int kind = 0; kind < game::MAX_TILE_KINDS; ++kind) {
                const game::Piece piece{kind, static_cast<game::SpecialTile>(special)};
                all.emplace_back(game::pictures::nameOf(piece), piece);
            }
        }
        return all;
    }();

    std::string_view name = item.caption.value;
    // The suffix must go first, as it hides the digits before it: "name_04-hd" becomes "name_04"
    // and then "name".
    if (name.ends_with("-hd"))
        name.remove_suffix(3);
    name = name.substr(0, name.find_last_not_of("0123456789_") + 1);
    for (const auto& [picture, piece] : pictures)
        if (picture == name)
            return piece;
    return std::nullopt;
}

Cell cellAt(const BoardView& board, display::Point point) {
    const display::Point offset = point - board.origin;
    // Rounds down rather than towards zero: with cells of 40, a point 5 to the left of the origin
    // is in column -1, not 0.
    return {static_cast<int>(std::floor(offset.x / board.cellSize)),
            static_cast<int>(std::floor(offset.y / board.cellSize))};
}

/// In each row, the playable cells are those between a left strip of the frame and the next right one.
game::PlayArea readArea(const BoardView& board, std::span<const SceneItem> scene) {
    std::vector<Cell> edges;
    Cell extent;
    for (const SceneItem& item : scene) {
        if (!isLeftStrip(item) && !isRightStrip(item))
            continue;
        // The inner edge of the strip. Half a cell to its right is the middle of a column: the
        // first one inside for a left strip, the first one past the inside for a right strip.
        const double edge = isLeftStrip(item) ? item.bounds.right() : item.bounds.x;
        const Cell next = cellAt(board, {edge + board.cellSize / 2, item.bounds.y + board.cellSize / 2});
        edges.push_back(next);
        // Columns need no + 1, because a right strip already names the column after the last. Rows
        // do, as the strip stands in the row itself.
        extent = {std::max(extent.col, next.col), std::max(extent.row, next.row + 1)};
    }

    game::Shape excluded;
    for (int row = 0; row < extent.row; ++row) {
        bool inside = false;
        for (int col = 0; col < extent.col; ++col) {
            // Each edge switches between outside and inside. With a left strip at column 1 and a
            // right one at column 4, columns 1 to 3 are playable and column 0 is excluded.
            if (std::ranges::find(edges, Cell{col, row}) != edges.end())
                inside = !inside;
            if (!inside)
                excluded.push_back({col, row});
        }
    }
    return {extent.col, extent.row, excluded};
}

void place(BoardView& board, game::Piece piece, display::Point center) {
    const Cell cell = cellAt(board, center);
    const display::Point offset = center - board.centerOf(cell);
    // The cell may lie outside the grid, so it is looked up only after isPlayable(). Of two pieces
    // on one cell, the first keeps it and the second is a stray.
    if (std::hypot(offset.x, offset.y) < TOLERANCE && board.area.isPlayable(cell) && !board.pieces[cell])
        board.pieces[cell] = piece;
    else
        ++board.strayPieces;
}

} // namespace

bool BoardView::isWhole() const {
    return strayPieces == 0 &&
           std::ranges::all_of(area.cells(), [this](Cell cell) { return pieces[cell].has_value(); });
}

bool BoardView::isSettled() const {
    // Runs are looked for only on a whole board; with gaps or pieces in motion, the answer is no
    // anyway.
    return isWhole() && game::findRuns(pieces).empty();
}

int BoardView::unclearedCount() const {
    return static_cast<int>(std::ranges::count_if(area.cells(), [this](Cell cell) -> bool { return uncleared[cell]; }));
}

display::Point BoardView::centerOf(Cell cell) const {
    // With an origin at 10 and cells of 40, column 2 has its centre at 10 + 2.5 * 40 = 110.
    return {origin.x + (cell.col + 0.5) * cellSize, origin.y + (cell.row + 0.5) * cellSize};
}

std::optional<BoardView> readBoard(std::span<const SceneItem> scene) {
    // The backdrop lies behind the cells and the pieces, and the frame before them.
    const auto backdrop = std::ranges::find_if(scene, isBackdrop);
    const auto frame = std::find_if(backdrop, scene.end(), isLeftStrip);
    // Covers a missing backdrop too: the search for the frame then starts at the end and stays
    // there.
    if (frame == scene.end())
        return std::nullopt;

    BoardView board{.origin = {backdrop->bounds.x, backdrop->bounds.y}, .cellSize = std::round(frame->bounds.height)};
    // The area comes first: it gives the grids their size, and the loop below asks it which cells
    // are playable.
    board.area = readArea(board, {frame, scene.end()});
    board.pieces = game::PieceGrid(board.area.cols(), board.area.rows());
    board.uncleared = game::Grid<bool>(board.area.cols(), board.area.rows());
    for (const SceneItem& item : std::span(backdrop, frame)) {
        if (shows(item, game::pictures::CELL)) {
            if (const Cell cell = cellAt(board, item.bounds.center()); board.area.isPlayable(cell))
                board.uncleared[cell] = true;
        } else if (const std::optional<game::Piece> piece = pieceShownBy(item)) {
            place(board, *piece, item.bounds.center());
        }
    }
    return board;
}

} // namespace bot
