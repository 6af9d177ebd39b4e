/*
 * Gives the quad its texture's size and hands it to the painter as one patch; without a texture
 * nothing is painted.
 */
#include "platform/display/Image.h"

#include "platform/display/Painter.h"

namespace display {

void Image::setTexture(Texture texture) {
    _texture = std::move(texture);
    resize(_texture.width(), _texture.height());
}

void Image::paint(Painter& painter) const {
    if (!_texture)
        return;
    if (snapToPixels)
        painter.snapToPixels();
    painter.paint(Patch{.area = area(), .texture = _texture, .color = color, .smoothing = smoothing, .opaque = opaque});
}

} // namespace display
