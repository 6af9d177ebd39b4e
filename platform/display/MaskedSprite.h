#pragma once

#include "platform/display/Sprite.h"

namespace display {

class QuadBatch;

/// A container that shows only where its mask is opaque. Touches and bounds take no notice of the mask.
class MaskedSprite : public Sprite {
public:
    /// The mask is the batch's opaque rectangles as they stand now, placed by the batch's own transform.
    /// Throws std::invalid_argument for a mask without area.
    void setMask(const QuadBatch& mask);

    void paint(Painter& painter) const override;

private:
    std::optional<std::vector<Rect>> _mask;
};

} // namespace display
