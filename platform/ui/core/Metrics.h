#pragma once

#include "platform/display/Geometry.h"

#include <algorithm>
#include <limits>

namespace ui {

using display::Point;
using display::Rect;

inline constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

/// A size in points.
struct Extent {
    double width = 0;
    double height = 0;

    bool operator==(const Extent&) const = default;
};

inline Extent enclosing(Extent a, Extent b) {
    return {std::max(a.width, b.width), std::max(a.height, b.height)};
}

struct Insets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static constexpr Insets all(double inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets symmetric(double topAndBottom, double sides) {
        return {topAndBottom, sides, topAndBottom, sides};
    }

    bool operator==(const Insets&) const = default;
    double horizontal() const { return left + right; }
    double vertical() const { return top + bottom; }
};

enum class Direction { Horizontal, Vertical };

/// Start is left or top. Justify stretches controls over the whole room.
enum class Align { Start, Center, End, Justify };

/// How far from the start a thing lies that leaves `spare` of its room.
inline double alignedOffset(Align align, double spare) {
    return align == Align::Center ? spare / 2 : align == Align::End ? spare : 0;
}

// These swap the axes for the vertical direction, so that code for both is written once, as if horizontal.
inline Point along(Direction direction, Point point) {
    return direction == Direction::Horizontal ? point : Point{point.y, point.x};
}
inline Extent along(Direction direction, Extent size) {
    return direction == Direction::Horizontal ? size : Extent{size.height, size.width};
}
inline Rect along(Direction direction, const Rect& rect) {
    return direction == Direction::Horizontal ? rect : Rect{rect.y, rect.x, rect.height, rect.width};
}

} // namespace ui
