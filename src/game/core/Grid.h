#pragma once

#include "game/core/Cell.h"

#include <cassert>
#include <vector>

namespace game {

/// One value for each cell of a rectangle.
template <typename T>
class Grid {
public:
    Grid() = default;
    Grid(int cols, int rows, const T& value = {}) : _cols(cols), _rows(rows), _values(cols * rows, value) {}

    int cols() const { return _cols; }
    int rows() const { return _rows; }
    bool contains(Cell cell) const { return cell.col >= 0 && cell.col < _cols && cell.row >= 0 && cell.row < _rows; }

    decltype(auto) operator[](Cell cell) { return _values[indexOf(cell)]; }
    decltype(auto) operator[](Cell cell) const { return _values[indexOf(cell)]; }
    /// A default value for a cell outside the rectangle.
    T get(Cell cell) const { return contains(cell) ? (*this)[cell] : T{}; }

    bool operator==(const Grid&) const = default;

private:
    int indexOf(Cell cell) const {
        assert(contains(cell));
        return cell.row * _cols + cell.col;
    }

    int _cols = 0;
    int _rows = 0;
    std::vector<T> _values;
};

} // namespace game
