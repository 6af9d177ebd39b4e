#pragma once

#include "platform/display/Bitmap.h"

namespace display {

struct Fill {
    /// None for plain colour. Its edge pixels go on for ever.
    const Bitmap* source = nullptr;
    /// From pixels of the target to pixels of the source.
    Matrix toSource;
    bool smooth = false;
    /// Premultiplied; multiplies the source.
    Pixel tint = Pixel::of(WHITE);
};

/// Blends a fill into the pixels whose centres lie in a convex quad. Quads that share an edge share no pixel.
void fillQuad(Bitmap& target, const std::array<Point, 4>& outline, const Fill& fill);

} // namespace display
