/*
 * Clips a sprite to the opaque patches of a mask, which are turned into rectangles once, so later
 * changes to the mask have no effect.
 */
#include "platform/display/MaskedSprite.h"

#include "platform/display/QuadBatch.h"

#include <fmt/core.h>

namespace display {

void MaskedSprite::setMask(const QuadBatch& mask) {
    // Thrown before _mask is touched, so the previous mask stays in force.
    if (mask.bounds().isEmpty())
        throw std::invalid_argument(
            fmt::format("Mask must have dimensions. Current dimensions are {}x{}.", mask.width(), mask.height()));

    std::vector<Rect> opaque;
    for (const Patch& patch : mask.patches)
        if (patch.alpha >= 1)
            opaque.push_back(mask.transform().apply(patch.area));
    _mask = disjointCover(opaque);
}

void MaskedSprite::paint(Painter& painter) const {
    if (_mask)
        painter.clipTo(*_mask);
    Sprite::paint(painter);
}

} // namespace display
