/*
 * Scales one child image to the room the control gets. setSource() hides the image when there is
 * no texture, measure() asks for a size up to textureScale, and draw() fills the inner area
 * whatever that scale is.
 */
#include "platform/ui/images/ImageLoader.h"

namespace ui {

ImageLoader::ImageLoader(display::Texture source, std::string_view styleName) : Control(styleName) {
    setSource(std::move(source));
}

void ImageLoader::setSource(display::Texture source) {
    _image->visible = static_cast<bool>(source);
    _image->setTexture(std::move(source));
    invalidate();
}

// A 200 by 100 texture in a room of 100 by 100 at scale 1 gets min(1, 0.5, 1) = 0.5, so 100 by 50.
Extent ImageLoader::fitted(Extent room, double scale) const {
    scale = std::min({scale, room.width / source().width(), room.height / source().height()});
    return {source().width() * scale, source().height() * scale};
}

Extent ImageLoader::measure(double availableWidth) {
    return source() ? fitted({availableWidth, maxSize.height}, textureScale) : Extent{};
}

void ImageLoader::draw() {
    const Rect room = inner();
    const Extent size = fitted({room.width, room.height}, UNBOUNDED);
    _image->setScale(size.width / source().width());
    _image->setPosition(room.center().x - size.width / 2, room.center().y - size.height / 2);
    _image->smoothing = smoothing;
    _image->snapToPixels = snapToPixels;
}

} // namespace ui
