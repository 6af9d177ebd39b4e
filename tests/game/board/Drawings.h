#pragma once

#include "game/board/rules/Piece.h"
#include "game/core/PlayArea.h"

#include <ostream>
#include <string_view>
#include <vector>

namespace game {

using Drawing = std::vector<std::string_view>;

/// 'A' to 'H' are plain pieces and 'a' to 'h' bonus pieces. 'X' is a bomb, 'W' an immovable piece and 'S' steel, all
/// three of the kind H. Anything else is an empty cell.
inline PieceGrid piecesOf(const Drawing& drawing) {
    PieceGrid pieces(static_cast<int>(drawing.front().size()), static_cast<int>(drawing.size()));
    for (int row = 0; row < pieces.rows(); ++row) {
        for (int col = 0; col < pieces.cols(); ++col) {
            const char letter = drawing[row][col];
            if (letter >= 'A' && letter <= 'H')
                pieces[{col, row}] = Piece{letter - 'A'};
            else if (letter >= 'a' && letter <= 'h')
                pieces[{col, row}] = Piece{letter - 'a', SPECIALTILE_BONUS};
            else if (const std::size_t special = std::string_view("XWS").find(letter); special < 3)
                pieces[{col, row}] = Piece{'H' - 'A', static_cast<SpecialTile>(SPECIALTILE_BOMB + special)};
        }
    }
    return pieces;
}

/// The cells marked '#'.
inline Shape shapeOf(const Drawing& drawing) {
    Shape shape;
    for (int row = 0; row < std::ssize(drawing); ++row)
        for (int col = 0; col < std::ssize(drawing[row]); ++col)
            if (drawing[row][col] == '#')
                shape.push_back({col, row});
    return shape;
}

inline PlayArea areaOf(const Drawing& drawing) {
    return {static_cast<int>(drawing.front().size()), static_cast<int>(drawing.size()), shapeOf(drawing)};
}

inline void PrintTo(const Cell& cell, std::ostream* out) {
    *out << '(' << cell.col << ", " << cell.row << ')';
}

} // namespace game
