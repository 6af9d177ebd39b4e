/*
 * Holds a texture, its scale and the area to cover, which can be resized apart from the texture.
 * Subclasses read width(), height() and textureScale() in paint() and decide how the texture fills
 * that area.
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "platform/ui/core/Metrics.h"

namespace ui {

/// A texture that fills any size without being stretched as a whole. It starts at the texture's size, times the scale.
class SizedImage : public display::DisplayObject {
public:
    display::Smoothing smoothing = display::Smoothing::Bilinear;

    const display::Texture& texture() const { return _texture; }
    double textureScale() const { return _textureScale; }

    double width() const override { return _area.width; }
    double height() const override { return _area.height; }
    // Changes the area and no scale, so textureScale() stays as constructed and paint() works from
    // the new width.
    void setWidth(double width) override { _area.width = width; }
    void setHeight(double height) override { _area.height = height; }
    void setSize(double width, double height) { _area = {0, 0, width, height}; }

    Rect boundsThrough(const display::Matrix& transform) const override { return transform.apply(_area); }
    std::optional<display::Caption> caption() const override {
        return display::Caption{display::Caption::Kind::Texture, _texture.name()};
    }

protected:
    // The area is computed from _texture, as the parameter has been moved from by then, so
    // _texture must stay declared before _area. A texture of 40 by 20 at scale 0.5 starts as 20 by
    // 10.
    SizedImage(display::Texture texture, double textureScale)
        : _texture(std::move(texture)),
          _textureScale(textureScale), _area{0, 0, _texture.width() * textureScale, _texture.height() * textureScale} {}

private:
    display::Texture _texture;
    double _textureScale;
    Rect _area;
};

} // namespace ui
