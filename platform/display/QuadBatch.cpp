/*
 * Paints its patches in list order, later ones over earlier ones.
 */
#include "platform/display/QuadBatch.h"

namespace display {

Rect QuadBatch::boundsThrough(const Matrix& transform) const {
    // Starts from a real patch, since an empty box would pull the origin into the bounds.
    Rect box = transform.apply(patches.empty() ? Rect{} : patches.front().area);
    for (const Patch& patch : patches)
        box = enclosing(box, transform.apply(patch.area));
    return box;
}

void QuadBatch::paint(Painter& painter) const {
    for (const Patch& patch : patches)
        painter.paint(patch);
}

} // namespace display
