/*
 * Computes boxes, covers and matrix maps for the scene. disjointCover() cuts the plane into
 * horizontal bands at the top and bottom edges of its input, lets coverOfBand() merge the
 * stretches within each band, then joins equal stretches of neighbouring bands downwards.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <limits>

namespace display {

Rect intersection(const Rect& a, const Rect& b) {
    const double left = std::max(a.x, b.x);
    const double top = std::max(a.y, b.y);
    return {left, top, std::max(0.0, std::min(a.right(), b.right()) - left),
            std::max(0.0, std::min(a.bottom(), b.bottom()) - top)};
}

Rect enclosing(const Rect& a, const Rect& b) {
    const double left = std::min(a.x, b.x);
    const double top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left, std::max(a.bottom(), b.bottom()) - top};
}

namespace {

/// The stretches that the rectangles cover of a band which none of them starts or ends in, from left to right.
std::vector<Rect> coverOfBand(std::span<const Rect> sortedByLeft, double top, double bottom) {
    std::vector<Rect> stretches;
    for (const Rect& rect : sortedByLeft) {
        if (rect.isEmpty() || rect.y > top || rect.bottom() < bottom)
            continue;
        const Rect stretch{rect.x, top, rect.width, bottom - top};
        // Sorted input lets a stretch be compared with the last one alone. Touching counts as
        // meeting: 0 to 10 and 10 to 15 become 0 to 15.
        if (!stretches.empty() && rect.x <= stretches.back().right())
            stretches.back() = enclosing(stretches.back(), stretch);
        else
            stretches.push_back(stretch);
    }
    return stretches;
}

} // namespace

std::vector<Rect> disjointCover(std::span<const Rect> rects) {
    std::vector<Rect> sorted(rects.begin(), rects.end());
    std::ranges::sort(sorted, {}, &Rect::x);
    std::vector<double> edges;
    for (const Rect& rect : rects)
        edges.insert(edges.end(), {rect.y, rect.bottom()});
    std::ranges::sort(edges);
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

    std::vector<Rect> cover;
    // Squares of 10 by 10 at (0, 0) and (5, 5) have the edges 0, 5, 10 and 15, and so give three
    // rectangles, of widths 10, 15 and 10.
    for (std::size_t band = 1; band < edges.size(); ++band) {
        for (const Rect& stretch : coverOfBand(sorted, edges[band - 1], edges[band])) {
            // The comparison is exact; a rounding difference only leaves two rectangles where one
            // would do.
            const auto above = std::ranges::find_if(cover, [&](const Rect& rect) {
                return rect.x == stretch.x && rect.width == stretch.width && rect.bottom() == stretch.y;
            });
            if (above != cover.end())
                above->height += stretch.height;
            else
                cover.push_back(stretch);
        }
    }
    return cover;
}

Rect Matrix::apply(const Rect& rect) const {
    // Built from the mapped sides, so that a size that is only moved comes out exactly as it went in.
    const Point origin = apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // A side that runs left or up moves the origin: with a = -1, a rectangle from 0 to 10 maps to
    // -10 to 0.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::inverse() const {
    const double determinant = a * d - b * c;
    // Not-a-number fails the comparisons in Rect::contains(), so a point mapped through such an
    // inverse lies in no rectangle.
    const double k = determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace display
