#pragma once

#include "platform/display/Painter.h"
#include "platform/ui/images/Scale9Image.h"

namespace api {

/// A nine-slice image that can draw itself on whole pixels, which keeps a thin border sharp.
class GameScale9Image : public ui::Scale9Image {
public:
    using Scale9Image::Scale9Image;

    /// Changes only where it is drawn, never its position or its touch area.
    bool snapToPixels = false;

    void paint(display::Painter& painter) const override {
        if (snapToPixels)
            painter.snapToPixels();
        Scale9Image::paint(painter);
    }
};

} // namespace api
