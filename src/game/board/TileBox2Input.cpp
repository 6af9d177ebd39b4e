// Picking a piece up, dragging it and letting go.

#include "game/board/Tile.h"
#include "game/board/TileBox2.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

void swapTiles(Tile& first, Tile& second) {
    const int dcol = second.cell().col - first.cell().col;
    const int drow = second.cell().row - first.cell().row;
    first.move(dcol, drow);
    second.move(-dcol, -drow);
}

/// The neighbouring cell toward a point, or the tile's own while the point is inside. Sideways comes first.
Cell cellToward(const Tile& tile, display::Point point) {
    const display::Point offset = point - tile.getTilePoint();
    Cell cell = tile.cell();
    if (offset.x < 0)
        --cell.col;
    else if (offset.x > tile.size())
        ++cell.col;
    else if (offset.y < 0)
        --cell.row;
    else if (offset.y > tile.size())
        ++cell.row;
    return cell;
}

} // namespace

bool TileBox2::acceptsInput() const {
    return !_tileSelectDisabled && isStill();
}

void TileBox2::enableDragging() {
    if (_isPaused || _isStopped)
        return;
    _tileSelectDisabled = false;
    addEventListener(display::events::TOUCH, this, &TileBox2::handleTileBoxTouch);
}

void TileBox2::handleTileBoxTouch(const display::Event& event) {
    if (const display::Touch* moved = event.touch(*this, display::TouchPhase::Moved))
        dragTile(moved->locationIn(*this));
    if (const display::Touch* began = event.touch(*this, display::TouchPhase::Began))
        if (Tile* tile = getTileFromPoint(began->locationIn(*this)))
            selectTile(*tile);
    if (event.touch(*this, display::TouchPhase::Ended))
        releaseTile();
}

Tile* TileBox2::getTileFromPoint(display::Point point) const {
    // Cutting toward zero gives the left and top frame to the cells beside it.
    return getTileAt({base::toInt(point.x / _tileSize), base::toInt(point.y / _tileSize)});
}

void TileBox2::selectTile(Tile& tile) {
    if (!acceptsInput() || !isMovable(tile.piece().special))
        return;
    _tileBase->swapChildren(tile, *_tileBase->children().back());
    _dragging = &tile;
    disableDragging();
}

void TileBox2::dragTile(display::Point point) {
    if (!_dragging || (_restrictDrag && _swapWithTile))
        return;
    point.x = std::clamp(point.x, 0.0, _area.cols() * _tileSize);
    point.y = std::clamp(point.y, 0.0, _area.rows() * _tileSize);
    Tile* neighbour = getTileAt(cellToward(*_dragging, point));
    if (!neighbour || neighbour == _dragging || !isMovable(neighbour->piece().special))
        return;
    if (_restrictDrag)
        _swapWithTile = neighbour;
    swapTiles(*_dragging, *neighbour);
}

void TileBox2::releaseTile() {
    Tile* released = std::exchange(_dragging, nullptr);
    Tile* swappedWith = std::exchange(_swapWithTile, nullptr);
    if (!released)
        return;

    const auto hasRun = [this] { return !findRuns(pieces()).empty(); };
    if (_restrictDrag && swappedWith && !hasRun())
        swapTiles(*released, *swappedWith);
    // Asked again, because a superdrag that ran out during this touch may have left a run behind the swap.
    queue(hasRun() ? CHECK_FOR_MATCHES : ENABLE_DRAGGING);
}

} // namespace game
