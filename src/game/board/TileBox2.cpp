// The board's layers, its life from level to level, and the lookups that its other files share.

#include "game/board/TileBox2.h"

#include "game/Events.h"
#include "game/Global.h"
#include "game/board/BoardEffects.h"
#include "game/board/BoardSounds.h"
#include "game/board/GameboardBG.h"
#include "game/board/Pools.h"
#include "platform/base/Random.h"
#include "platform/display/MaskedSprite.h"
#include "platform/display/Scheduler.h"

#include <algorithm>

namespace game {
namespace {

constexpr double LEVEL_END_FADE_SECONDS = 1;

} // namespace

// The drawing, the papers and the pieces lie under the mask; the frame, the removal animations and
// the pop-ups do not, so they can reach past the cells.
TileBox2::TileBox2()
    : _maskBase(add<display::MaskedSprite>()), _bg(_maskBase->add<GameboardBG>()),
      _bgTileBase(_maskBase->add<display::Sprite>()), _tileBase(_maskBase->add<display::Sprite>()),
      _bordersBase(add<display::Sprite>()), _removeAnimBase(add<display::Sprite>()), _effects(add<BoardEffects>()) {
    // A touch that began on one of these would be lost with it, and leave its piece held for good.
    _removeAnimBase->touchable = _effects->touchable = false;
    _bg->addEventListener(display::events::COMPLETE, this, [this] { dispatch(events::BG_PLAY_END); });

    // The pool sizes come from the current level, so it must be set before the board is made.
    const int tileCount = Global::Data().CurrentLevel().TileCount();
    TilePool.init(tileCount * 2, 9);
    TileBgPool.init(60, 12);
    MatchPointPool.init(tileCount / 3, 10);
}

void TileBox2::start() {
    // Cleared first, because enableDragging() does nothing on a paused or stopped board. Pieces
    // still can't be picked up until the drop-in has come to rest.
    _isPaused = _isStopped = false;
    boardSounds::playMusic();
    startMovement();
    enableDragging();
}

void TileBox2::stop() {
    _isStopped = true;
    endPlayWaits();
    disableDragging();
}

void TileBox2::pause() {
    // Set before the piece is let go: releaseTile() may run a queued action at once, and this flag
    // makes that action return. What it leaves waiting is dropped by endPlayWaits() just after.
    _isPaused = true;
    releaseTile();
    endPlayWaits();
    disableDragging();
    for (const auto& tile : _tiles)
        tile->setShimmering(false);
    boardSounds::stopMusic();
}

void TileBox2::resume() {
    _isPaused = false;
    for (const auto& tile : _tiles)
        tile->setShimmering(true);
    // Takes up a halted cascade. If there is no run, the check leads on to checkLevelComplete(),
    // which gives input back.
    queue(CHECK_FOR_MATCHES);
    boardSounds::playMusic();
}

void TileBox2::playBackground() {
    for (const auto& tile : _tiles)
        tile->fadeOut(LEVEL_END_FADE_SECONDS);
    _bg->play();
}

void TileBox2::reset() {
    // A pending drop would read the last entry of _dropIn, which resetVars() empties.
    display::scheduler().cancel(*this);
    TilePool.disposeAll(_tiles);
    _effects->clear();
    resetVars();
}

void TileBox2::unload() {
    boardSounds::stopMusic();
    stop();
    clearBoard();
    _bg->reset();
}

void TileBox2::clearBoard() {
    reset();
    _bgTileBase->unflatten();
    TileBgPool.disposeAll(_tilebgs);
    _bordersBase->unflatten();
    _bordersBase->removeChildren();
}

// Needs the new level's _area, which sets the size of the cleared grid. _isStopped is left as it
// is, for start() to clear.
void TileBox2::resetVars() {
    _clearedTiles = Grid<bool>(_area.cols(), _area.rows());
    _dropIn.clear();
    _waits.clear();
    _tilesInMotion = _tilesRemoving = 0;
    _dragging = _swapWithTile = nullptr;
    _restrictDrag = _firstRun = true;
    _isPaused = _levelComplete = false;
}

void TileBox2::reshuffleTiles() {
    queue(RESHUFFLE_TILES);
}

// Pairs the shuffled pieces with the cells by index, so there must be exactly one piece to each
// playable cell. That holds only on a still board. The new layout may contain runs, hence the
// check.
void TileBox2::shuffleTiles() {
    base::Random::current().shuffle(_tiles);
    for (std::size_t index = 0; index < _tiles.size(); ++index)
        _tiles[index]->jumpTo(_area.cells().at(index));
    queue(CHECK_FOR_MATCHES);
}

void TileBox2::mute() {
    boardSounds::mute();
}

void TileBox2::unmute() {
    if (!_isStopped)
        boardSounds::unmute();
}

Tile* TileBox2::getTileAt(Cell cell) const {
    if (!_area.isPlayable(cell))
        return nullptr;
    const auto found = std::ranges::find(_tiles, cell, &Tile::cell);
    return found == _tiles.end() ? nullptr : found->get();
}

std::vector<Tile*> TileBox2::getTileColumn(int col) const {
    std::vector<Tile*> column;
    for (const auto& tile : _tiles)
        if (tile->cell().col == col)
            column.push_back(tile.get());
    std::ranges::sort(column, {}, &Tile::cell);
    return column;
}

// Pieces being removed or waiting above the board are left out, so a cell without a settled piece
// reads as empty.
PieceGrid TileBox2::pieces() const {
    PieceGrid grid(_area.cols(), _area.rows());
    for (const auto& tile : _tiles)
        if (_area.isPlayable(tile->cell()) && !tile->isRemoving())
            grid[tile->cell()] = tile->piece();
    return grid;
}

} // namespace game
