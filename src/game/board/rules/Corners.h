#pragma once

#include "game/core/PlayArea.h"

#include <string_view>
#include <vector>

namespace game {

/// Where a corner picture lies along one axis, measured from the start of its cell.
struct CornerOffset {
    int cells = 0;
    int pictures = 0;
    int points = 0;

    double resolve(double cellSize, double pictureSize) const {
        return cells * cellSize + pictures * pictureSize + points;
    }
};

/// A picture that joins two strips of the board's frame.
struct BorderCorner {
    std::string_view texture;
    CornerOffset x;
    CornerOffset y;
};

/// The corners that a playable cell draws: the outer ones at its own corners, and inner ones where the outline turns
/// away from it.
std::vector<BorderCorner> borderCorners(const PlayArea& area, Cell cell);

} // namespace game
