#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Painter.h"

namespace display {

/// Many rectangles as one object.
class QuadBatch : public DisplayObject {
public:
    std::vector<Patch> patches;

    Rect boundsThrough(const Matrix& transform) const override;
    void paint(Painter& painter) const override;
};

} // namespace display
