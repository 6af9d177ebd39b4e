/*
 * Chooses the corner pictures for one playable cell from its outer sides and its two upper
 * diagonal neighbours, and gives each picture's offsets from the cell's origin.
 */
#include "game/board/rules/Corners.h"

#include <array>
#include <utility>

namespace game {
namespace {

constexpr std::string_view TOP_LEFT = "gameboard_border_corner_TL";
constexpr std::string_view TOP_RIGHT = "gameboard_border_corner_TR";
constexpr std::string_view BOTTOM_LEFT = "gameboard_border_corner_BL";
constexpr std::string_view BOTTOM_RIGHT = "gameboard_border_corner_BR";

} // namespace

std::vector<BorderCorner> borderCorners(const PlayArea& area, Cell cell) {
    const OuterSides outer = area.outerSides(cell);
    // Only the upper diagonals are asked. Where the outline turns at a cell's lower corner, the
    // cell diagonally below draws the picture, so each inner corner is drawn once.
    const bool upperLeft = area.isPlayable({cell.col - 1, cell.row - 1});
    const bool upperRight = area.isPlayable({cell.col + 1, cell.row - 1});

    // The frame is 13 points thick; a point more or less lets a corner overlap its strips.
    const auto candidates = std::to_array<std::pair<bool, BorderCorner>>({
        {outer.top && outer.right, {TOP_RIGHT, {1, -1, 12}, {0, 0, -12}}},
        {outer.top && !outer.right && upperRight, {BOTTOM_RIGHT, {1, -1, 1}, {0, -1, 0}}},
        {outer.top && outer.left, {TOP_LEFT, {0, 0, -14}, {0, 0, -12}}},
        {outer.top && !outer.left && upperLeft, {BOTTOM_LEFT, {0, 0, -1}, {0, -1, 1}}},
        {outer.bottom && outer.right, {BOTTOM_RIGHT, {1, -1, 12}, {1, -1, 12}}},
        {outer.bottom && outer.left, {BOTTOM_LEFT, {0, 0, -13}, {1, -1, 12}}},
        {outer.left && !outer.top && upperLeft, {TOP_RIGHT, {0, -1, 1}, {0, 0, -1}}},
        {outer.right && !outer.top && upperRight, {TOP_LEFT, {1, 0, -2}, {0, 0, 0}}},
    });
    // Several candidates can apply: a lone cell gets all four outer corners. For a 50-point cell
    // and a 20-point picture, the top right one lies at x = 50 - 20 + 12 = 42 and y = -12.
    std::vector<BorderCorner> corners;
    for (const auto& [applies, corner] : candidates)
        if (applies)
            corners.push_back(corner);
    return corners;
}

} // namespace game
