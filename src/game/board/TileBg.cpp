/*
 * Draws the paper under one cell and the strips of frame along its outer sides. The paper is a
 * child that init() sets up again for each use, while the strips go to the caller's layer, so
 * destroy() leaves them where they are.
 */
#include "game/board/TileBg.h"

#include "game/board/PiecePictures.h"
#include "game/core/GameImage.h"
#include "game/core/Hd.h"

namespace game {

TileBg::TileBg() : _picture(add<GameImage>(pictures::CELL)) {}

void TileBg::init(Cell cell, double size) {
    TileBase::init(cell, size, cell);
    _picture->setScale(size / _picture->texture().width());
    // A reused paper may still be hidden by markAsFulfilled().
    _picture->visible = true;
}

void TileBg::destroy() {
    removeFromParent();
}

void TileBg::drawBorder(OuterSides outer, display::Sprite& layer) const {
    // Each cell shows the slice of its own row or column, so the grain runs on along a straight edge.
    const double scale = hd::scale();
    const auto addSlice = [&](std::string_view name, bool upright) {
        const display::Texture strip = Assets::getTexture(name);
        // Dividing by the scale turns board points into texture units: at scale 0.5, a cell of
        // size 50 at y = 100 cuts 100 units from 200 on, drawn 50 points long.
        const display::Rect slice = upright ? display::Rect{0, y / scale, strip.width(), size() / scale}
                                            : display::Rect{x / scale, 0, size() / scale, strip.height()};
        auto image = layer.add<GameImage>(strip.cut(slice), scale);
        image->setPosition(x, y);
        return image;
    };

    if (outer.left) {
        const auto strip = addSlice("gameboard_border_left", true);
        strip->x -= strip->width();
    }
    if (outer.right)
        addSlice("gameboard_border_right", true)->x += size();
    if (outer.top) {
        const auto strip = addSlice("gameboard_border_top", false);
        strip->y -= strip->height();
    }
    if (outer.bottom)
        addSlice("gameboard_border_bottom", false)->y += size();
}

} // namespace game
