/*
 * Stores pixels row by row, converts them to and from ARGB bytes and draws one picture into
 * another through the rasterizer.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/detail/Rasterizer.h"

namespace display {

// Negative sides become 0. The pixel count uses the clamped members, and the cast comes first so
// that the product is not computed in int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill) {}

base::Bytes Bitmap::toArgb() const {
    base::Bytes bytes;
    bytes.reserve(_pixels.size() * 4);
    for (const Pixel& pixel : _pixels)
        bytes.insert(bytes.end(), {pixel.a, pixel.r, pixel.g, pixel.b});
    return bytes;
}

bool Bitmap::setArgb(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < _pixels.size() * 4)
        return false;
    for (Pixel& pixel : _pixels) {
        // Alpha comes first in the bytes but last in Pixel. Surplus bytes at the end are ignored.
        pixel = {bytes[1], bytes[2], bytes[3], bytes[0]};
        bytes = bytes.subspan(4);
    }
    return true;
}

void Bitmap::draw(const Bitmap& source, int x, int y) {
    draw(source, Matrix{.tx = static_cast<double>(x), .ty = static_cast<double>(y)});
}

void Bitmap::draw(const Bitmap& source, const Matrix& transform, Smoothing smoothing) {
    const Rect whole{0, 0, static_cast<double>(source.width()), static_cast<double>(source.height())};
    if (whole.isEmpty())
        return;
    // The outline says where to paint; the inverse maps painted points back into the source.
    std::array<Point, 4> outline = whole.corners();
    for (Point& corner : outline)
        corner = transform.apply(corner);
    fillQuad(*this, outline,
             {.source = &source, .toSource = transform.inverse(), .smooth = smoothing != Smoothing::None});
}

} // namespace display
