/*
 * Turns changes of cell into slides at a steady pace. A request updates the cell at once and
 * queues a waypoint; one tween at a time runs to the front waypoint, and its completion starts the
 * next until the queue is empty and the motion ends.
 */
#include "game/core/TileBase.h"

#include "platform/display/Scheduler.h"

#include <cassert>
#include <cmath>

namespace game {
namespace {

constexpr double SECONDS_PER_CELL = 0.1;

} // namespace

void TileBase::init(Cell cell, double size, Cell start) {
    _cell = cell;
    _size = size;
    standAt(start);
}

void TileBase::destroy() {
    display::scheduler().cancel(*this);
    _animTo.clear();
    // Set directly and not through setInMotion(), so motionChanged() is not called.
    _inMotion = false;
}

void TileBase::move(int dcol, int drow) {
    if (dcol != 0)
        slideTo({_cell.col + dcol, _cell.row});
    if (drow != 0)
        slideTo({_cell.col, _cell.row + drow});
}

void TileBase::jumpTo(Cell cell) {
    assert(!_inMotion);
    _cell = cell;
    standAt(cell);
}

void TileBase::execStartMovement() {
    slideTo(_cell);
}

void TileBase::standAt(Cell cell) {
    const display::Point position = positionOf(cell);
    setPosition(position.x, position.y);
}

void TileBase::slideTo(Cell waypoint) {
    _cell = waypoint;
    _animTo.push_back(waypoint);
    // During a motion the running tween picks up the new waypoint when it completes.
    if (!_inMotion) {
        setInMotion(true);
        tweenMovement();
    }
}

void TileBase::tweenMovement() {
    if (_animTo.empty()) {
        setInMotion(false);
        return;
    }
    const display::Point target = positionOf(_animTo.front());
    _animTo.erase(_animTo.begin());
    // A waypoint from move() differs along one axis, so the sum is the distance: three cells take
    // 0.3 seconds.
    const double cells = (std::abs(target.x - x) + std::abs(target.y - y)) / _size;
    display::scheduler()
        .tween(*this, cells * SECONDS_PER_CELL)
        .animate(x, target.x)
        .animate(y, target.y)
        .onComplete([this] { tweenMovement(); });
}

void TileBase::setInMotion(bool inMotion) {
    _inMotion = inMotion;
    motionChanged();
}

} // namespace game
