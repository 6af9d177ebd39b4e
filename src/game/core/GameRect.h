/*
 * A rectangle kept as its top left corner and size; the far edges and the middle are derived on
 * demand, unrounded.
 */
#pragma once

namespace game {

struct GameRect {
    struct Center {
        double x;
        double y;
    };

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Center center() const { return {x + width / 2, y + height / 2}; }
};

} // namespace game
