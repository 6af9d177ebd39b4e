/*
 * Covers the area with copies of a texture, row by row from the top left, and cuts those that
 * cross the right or bottom edge.
 */
#include "platform/ui/images/TiledImage.h"

#include "platform/display/Painter.h"

namespace ui {

void TiledImage::paint(display::Painter& painter) const {
    const double scale = textureScale();
    const Extent tile{texture().width() * scale, texture().height() * scale};
    // A tile without size would keep the loops below from ending.
    if (!texture() || tile.width <= 0 || tile.height <= 0)
        return;
    for (int row = 0; row * tile.height < height(); ++row) {
        for (int column = 0; column * tile.width < width(); ++column) {
            // With a width of 100 and tiles of 40, the third starts at 80 and is 20 wide. Dividing
            // by the scale turns that into the texture's points: 10 at scale 2.
            const Rect area = display::intersection({column * tile.width, row * tile.height, tile.width, tile.height},
                                                    {0, 0, width(), height()});
            painter.paint({.area = area,
                           .texture = texture().cut({0, 0, area.width / scale, area.height / scale}),
                           .smoothing = smoothing});
        }
    }
}

} // namespace ui
