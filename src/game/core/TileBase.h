#pragma once

#include "game/core/Cell.h"
#include "platform/display/Sprite.h"

#include <vector>

namespace game {

/// A display object that belongs to one cell of the board and can slide from cell to cell.
class TileBase : public display::Sprite {
public:
    /// The destination: it changes as soon as a move is asked for, and the picture follows.
    Cell cell() const { return _cell; }
    /// The edge of a cell, in points.
    double size() const { return _size; }
    /// The top left corner of cell().
    display::Point getTilePoint() const { return positionOf(_cell); }
    bool inMotion() const { return _inMotion; }

    /// Slides along the row, then along the column. A move asked for on the way joins the same motion.
    void move(int dcol, int drow);
    /// Changes cell at once. The object must be at rest.
    void jumpTo(Cell cell);
    /// Slides from the start point that init() was given to the object's own cell.
    void execStartMovement();

protected:
    /// The object belongs to `cell`, and stands at `start` for now.
    void init(Cell cell, double size, Cell start);
    /// Ends a motion without a word, and every other tween of the object.
    void destroy();

    /// A motion has begun or ended; see inMotion().
    virtual void motionChanged() {}

private:
    display::Point positionOf(Cell cell) const { return {cell.col * _size, cell.row * _size}; }
    void standAt(Cell cell);
    void slideTo(Cell waypoint);
    void tweenMovement();
    void setInMotion(bool inMotion);

    Cell _cell;
    double _size = 0;
    bool _inMotion = false;
    std::vector<Cell> _animTo;
};

} // namespace game
