#pragma once

#include "game/core/PlayArea.h"
#include "game/core/TileBase.h"
#include "platform/display/Image.h"

namespace game {

/// The paper under one playable cell, which hides the backdrop until the cell is first cleared.
class TileBg : public TileBase {
public:
    TileBg();

    void init(Cell cell, double size);
    void destroy();

    /// Adds a strip of the board's frame along each outer side. The strips belong to `layer` from then on.
    void drawBorder(OuterSides outer, display::Sprite& layer) const;
    void markAsFulfilled() { _picture->visible = false; }

private:
    std::shared_ptr<display::Image> _picture;
};

} // namespace game
