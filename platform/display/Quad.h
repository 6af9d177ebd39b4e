#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObject.h"

namespace display {

/// A rectangle of one colour. It takes touches whatever its alpha.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Color fill = WHITE) : color(fill), _area{0, 0, width, height} {}

    Color color;

    /// Changes the rectangle itself, not its scale.
    void resize(double width, double height) { _area = {0, 0, width, height}; }

    Rect boundsThrough(const Matrix& transform) const override { return transform.apply(_area); }
    void paint(Painter& painter) const override;

protected:
    const Rect& area() const { return _area; }

private:
    Rect _area;
};

} // namespace display
