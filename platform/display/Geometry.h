#pragma once

#include <array>
#include <span>
#include <vector>

namespace display {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

/// A size in pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool isEmpty() const { return !(width > 0 && height > 0); }
    /// The left and top edges are inside, the right and bottom edges are not.
    bool contains(Point point) const { return point.x >= x && point.x < right() && point.y >= y && point.y < bottom(); }
    /// Clockwise from the top left.
    std::array<Point, 4> corners() const { return {{{x, y}, {right(), y}, {right(), bottom()}, {x, bottom()}}}; }
};

/// Has no area when the two do not meet.
Rect intersection(const Rect& a, const Rect& b);
/// The smallest rectangle that holds both.
Rect enclosing(const Rect& a, const Rect& b);
/// The same area as a few rectangles that do not overlap.
std::vector<Rect> disjointCover(std::span<const Rect> rects);

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const;
    /// A matrix that flattens has no inverse; the result then maps every point to not-a-number.
    Matrix inverse() const;

    /// First `inner`, then this.
    Matrix operator*(const Matrix& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
};

} // namespace display
