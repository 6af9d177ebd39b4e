#pragma once

#include "platform/display/Quad.h"
#include "platform/display/Texture.h"

namespace display {

/// A quad filled with a texture, which its colour tints.
class Image : public Quad {
public:
    explicit Image(Texture texture = {}) : Quad(texture.width(), texture.height()), _texture(std::move(texture)) {}

    Smoothing smoothing = Smoothing::Bilinear;
    /// Drawn without blending, which is quicker.
    bool opaque = false;
    /// Keeps a texture of the screen's own resolution sharp.
    bool snapToPixels = false;

    const Texture& texture() const { return _texture; }
    /// The image takes the new texture's size and keeps its scale.
    void setTexture(Texture texture);

    void paint(Painter& painter) const override;
    std::optional<Caption> caption() const override { return Caption{Caption::Kind::Texture, _texture.name()}; }

private:
    Texture _texture;
};

} // namespace display
