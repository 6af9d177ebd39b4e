#pragma once

#include "platform/display/DisplayObject.h"

namespace display {

struct SceneItem {
    Caption caption;
    /// On the stage, before masks and clips.
    Rect bounds;
    /// With that of its parents.
    double alpha = 1;
};

/// Every visible image and text in `root`, back to front.
std::vector<SceneItem> listScene(const DisplayObject& root);

} // namespace display
