// Building a level's board, and dropping its pieces in.

#include "game/Events.h"
#include "game/Global.h"
#include "game/board/GameboardBG.h"
#include "game/board/Pools.h"
#include "game/board/TileBox2.h"
#include "game/board/rules/Corners.h"
#include "game/board/rules/Dealing.h"
#include "game/board/rules/Falling.h"
#include "game/core/GameImage.h"
#include "game/core/Hd.h"
#include "platform/display/MaskedSprite.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr double ADD_TILE_QUEUE_DELAY = 0.1;
constexpr double HD_CORNER_SCALE = 0.4;

} // namespace

void TileBox2::loadBackground(std::string_view bgframe) {
    _bg->loadFrame(bgframe);
}

void TileBox2::load() {
    const Level& level = Global::Data().CurrentLevel();
    _area = level.playArea();
    // Whole points only: a size of 53.7 becomes 53.
    _tileSize = std::trunc(level.TileSize);
    // Comes after _area is set, because the cleared grid is made to its size, and before the new
    // pieces and papers are added.
    clearBoard();

    loadTiles();
    loadTileBGs();
    // Follows the strips, so that the corners lie over them. Both layers are flattened once they
    // are full.
    drawBorderCorners();
    _bgTileBase->flatten();
    _bordersBase->flatten();
}

void TileBox2::loadTiles() {
    const PieceGrid dealt = dealBoard(Global::Data().CurrentLevel(), base::Random::current());
    // Each piece starts one board height above its cell: with 8 rows, the piece for row 3 starts
    // at row -5. It belongs to its cell from the outset, which is how dropNextTile() finds it.
    for (const Cell cell : _area.cells())
        addTile(*dealt[cell], cell, {cell.col, cell.row - _area.rows()});
}

void TileBox2::addTile(Piece piece, Cell cell, Cell start) {
    Tile& tile = *_tiles.emplace_back(_tileBase->addChild(TilePool.take()));
    tile.init(piece, cell, _tileSize, start,
              {.MoveStart = [this] { ++_tilesInMotion; },
               .MoveComplete = [this] { tileMoveComplete(); },
               .TileRemoved = [this](Tile& removed) { tileRemoved(removed); }});
}

void TileBox2::loadTileBGs() {
    for (const Cell cell : _area.cells()) {
        TileBg& background = *_tilebgs.emplace_back(_bgTileBase->addChild(TileBgPool.take()));
        background.init(cell, _tileSize);
        background.drawBorder(_area.outerSides(cell), *_bordersBase);
    }
}

void TileBox2::drawBorderCorners() {
    // From the last cell to the first, so that an upper corner lies over a lower one.
    std::for_each(_tilebgs.rbegin(), _tilebgs.rend(), [this](const auto& background) {
        for (const BorderCorner& corner : borderCorners(_area, background->cell())) {
            // The picture is made first, since the corner's offsets count in its width and height.
            GameImage& image = *_bordersBase->add<GameImage>(corner.texture, hd::pick(1.0, HD_CORNER_SCALE));
            image.setPosition(background->x + corner.x.resolve(_tileSize, image.width()),
                              background->y + corner.y.resolve(_tileSize, image.height()));
        }
    });
}

// Uses the area and tile size that load() has set, so it must run after it. Excluded cells get no
// patch.
void TileBox2::updateBoundaryMask() {
    display::QuadBatch mask;
    for (const Cell cell : _area.cells())
        mask.patches.push_back({.area = {cell.col * _tileSize, cell.row * _tileSize, _tileSize, _tileSize}});
    _maskBase->setMask(mask);
}

void TileBox2::startMovement() {
    if (_tiles.empty())
        return;
    base::trace("startMovement()");
    _dropIn = dropInOrder(_area);
    std::ranges::reverse(_dropIn);
    dropNextTile();
}

void TileBox2::dropNextTile() {
    // Each call schedules the next, so at most one is pending and cancelling it ends the whole
    // chain.
    display::scheduler().delayCall(*this, ADD_TILE_QUEUE_DELAY, [this] {
        getTileAt(_dropIn.back())->execStartMovement();
        _dropIn.pop_back();
        if (!_dropIn.empty())
            dropNextTile();
    });
}

void TileBox2::tileMoveComplete() {
    --_tilesInMotion;
    // Zero in motion is not enough: an early piece can land before the next one sets off.
    if (_firstRun && _tilesInMotion == 0 && _dropIn.empty())
        handleFirstRest();
}

void TileBox2::handleFirstRest() {
    // Cleared before the event, since the board does not count as still until then. A listener may
    // stop the board, so that is asked afterwards.
    _firstRun = false;
    dispatch(events::READY);
    if (_isStopped)
        return;
    // At a rate of 1 the whole board goes as a single bombed match, with no search for runs.
    if (Global::Data().CurrentLevel().BombOverrideRate == 1)
        recordMatches(pieces(), {{.cells = _area.cells(), .bombed = true}});
    else
        queue(CHECK_FOR_MATCHES);
}

} // namespace game
