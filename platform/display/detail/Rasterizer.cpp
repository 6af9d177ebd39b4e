/*
 * Draws a four-cornered shape into a bitmap on the CPU. fillQuad() finds the span of pixels that
 * each row covers, shadeAt() gathers the tinted source colour for a pixel, and blend() lays it
 * over what is there. Bitmaps hold straight colour; in between, Shade carries premultiplied sums.
 */
#include "platform/display/detail/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace display {
namespace {

constexpr double PER_LEVEL = 1.0 / 255;

/// Premultiplied, from 0 to 255.
struct Shade {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;

    void add(Pixel pixel, double weight) {
        // Weighting colour by alpha keeps transparent pixels from staining their neighbours: r =
        // 200 at a = 51 adds 40 to r and 51 to a.
        const double cover = weight * pixel.a * PER_LEVEL;
        r += pixel.r * cover;
        g += pixel.g * cover;
        b += pixel.b * cover;
        a += 255 * cover;
    }
};

/// The whole part, from 0 to `most`; 0 for not-a-number.
int held(double value, int most) {
    // Limits the value before the cast, which is undefined for a double that does not fit an int.
    // Not-a-number fails the comparison and gives 0.
    return value > 0 ? static_cast<int>(value < most ? value : most) : 0;
}

/// The first pixel, of `count`, whose centre does not lie before `edge`.
int firstPixelFrom(double edge, int count) {
    // An edge at 2.5 gives pixel 2, one at 2.6 gives pixel 3. Spans use this for their start and
    // their excluded end, so shapes that share an edge neither overlap nor leave a gap.
    return held(std::ceil(edge - 0.5), count);
}

Pixel pixelAt(const Bitmap& source, double x, double y) {
    return source.at(held(x, source.width() - 1), held(y, source.height() - 1));
}

void addBilinear(Shade& shade, const Bitmap& source, Point place, double weight) {
    // Pixel centres lie at halves: x = 3.2 lies between pixels 2 and 3 and takes 30% of the first
    // and 70% of the second. Past the border, pixelAt() repeats the outermost pixels.
    const Point first{std::floor(place.x - 0.5), std::floor(place.y - 0.5)};
    const Point over = place - first - Point{0.5, 0.5};
    shade.add(pixelAt(source, first.x, first.y), weight * (1 - over.x) * (1 - over.y));
    shade.add(pixelAt(source, first.x + 1, first.y), weight * over.x * (1 - over.y));
    shade.add(pixelAt(source, first.x, first.y + 1), weight * (1 - over.x) * over.y);
    shade.add(pixelAt(source, first.x + 1, first.y + 1), weight * over.x * over.y);
}

/// How many samples, each way, a pixel of the target needs so that none of the source is passed over.
int samplesPerPixel(const Matrix& toSource) {
    constexpr double MOST = 16;
    const double shrink = std::fmax(std::hypot(toSource.a, toSource.b), std::hypot(toSource.c, toSource.d));
    // A step of 3.2 source pixels gives 3 samples each way, so 9 in all. The limit bounds the work
    // for a pixel, and fmax turns not-a-number into 1.
    return static_cast<int>(std::fmin(std::fmax(std::round(shrink), 1), MOST));
}

Shade shadeAt(const Fill& fill, int x, int y, int samples) {
    Shade shade;
    if (!fill.source) {
        // With no source the fill is opaque white, so the tint alone sets the colour.
        shade.add(Pixel::of(WHITE), 1);
    } else if (!fill.smooth) {
        const Point place = fill.toSource.apply(Point{x + 0.5, y + 0.5});
        shade.add(pixelAt(*fill.source, place.x, place.y), 1);
    } else {
        for (int row = 0; row < samples; ++row) {
            for (int column = 0; column < samples; ++column) {
                const Point place{x + (column + 0.5) / samples, y + (row + 0.5) / samples};
                addBilinear(shade, *fill.source, fill.toSource.apply(place), 1.0 / (samples * samples));
            }
        }
    }
    const Pixel tint = fill.tint;
    return {shade.r * tint.r / 255, shade.g * tint.g / 255, shade.b * tint.b / 255, shade.a * tint.a / 255};
}

void blend(Pixel& beneath, Shade shade) {
    // Also keeps the division by shade.a below from meeting a zero.
    if (!(shade.a > 0))
        return;
    // What lies beneath shows through by the alpha left over: r = 51 at a = 51 over an opaque 100
    // gives 51 + 0.8 * 100 = 131.
    shade.add(beneath, 1 - shade.a / 255);
    const auto byte = [](double value) { return static_cast<std::uint8_t>(held(value + 0.5, 255)); };
    const double straighten = 255 / shade.a;
    beneath = {byte(shade.r * straighten), byte(shade.g * straighten), byte(shade.b * straighten), byte(shade.a)};
}

} // namespace

void fillQuad(Bitmap& target, const std::array<Point, 4>& outline, const Fill& fill) {
    const auto [top, bottom] = std::ranges::minmax(outline, {}, &Point::y);
    const int samples = samplesPerPixel(fill.toSource);

    for (int y = firstPixelFrom(top.y, target.height()); y < firstPixelFrom(bottom.y, target.height()); ++y) {
        const double line = y + 0.5;
        // If no edge crosses the row, these infinities make the start the target's width and the
        // end 0, so nothing is drawn.
        double left = std::numeric_limits<double>::infinity();
        double right = -left;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const auto [upper, lower] = std::ranges::minmax(outline[i], outline[(i + 1) % 4], {}, &Point::y);
            // An edge owns its upper end but not its lower one, so a corner between two edges that
            // run on downwards counts once. A level edge is always skipped, which keeps the
            // division below from being by zero.
            if (line < upper.y || line >= lower.y)
                continue;
            const double crossing = upper.x + (lower.x - upper.x) * (line - upper.y) / (lower.y - upper.y);
            left = std::min(left, crossing);
            right = std::max(right, crossing);
        }
        const int end = firstPixelFrom(right, target.width());
        for (int x = firstPixelFrom(left, target.width()); x < end; ++x)
            blend(target.at(x, y), shadeAt(fill, x, y, samples));
    }
}

} // namespace display
