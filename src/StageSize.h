#pragma once

namespace game {

/// The logical stage in points, which the display stretches over the whole screen.
struct StageSize {
    int width = 0;
    int height = 0;
    /// Screen pixels to a point.
    double scale = 1;
};

/// The stage for a landscape screen of that many pixels: hand-picked for common screens, else of the screen's shape.
StageSize calcStageSize(int screenWidth, int screenHeight, bool iOS);

} // namespace game
