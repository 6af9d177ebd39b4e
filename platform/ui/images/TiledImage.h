#pragma once

#include "platform/ui/images/SizedImage.h"

namespace ui {

/// A texture repeated from the top left corner.
class TiledImage : public SizedImage {
public:
    explicit TiledImage(display::Texture tile, double textureScale = 1) : SizedImage(std::move(tile), textureScale) {}

    void paint(display::Painter& painter) const override;
};

} // namespace ui
