/*
 * Paints the rectangle as one untextured patch in its colour.
 */
#include "platform/display/Quad.h"

#include "platform/display/Painter.h"

namespace display {

void Quad::paint(Painter& painter) const {
    painter.paint(Patch{.area = _area, .color = color});
}

} // namespace display
