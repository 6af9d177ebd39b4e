#pragma once

#include "game/core/Screen.h"

namespace game {

/// Pages of level cards. Sends events::LOAD_LEVEL for an open one.
class LevelsScreen : public FullScreen {
public:
    LevelsScreen();

private:
    void loadLevels();
    /// `direction` is 1 for the forward arrow and -1 for the back arrow.
    std::shared_ptr<GameButton> addArrow(int direction, const display::Rect& frame);
    void turnPage(int direction);
    void refreshArrows();

    /// Holds all pages side by side, and slides behind the frame.
    std::shared_ptr<display::Sprite> _levelsBase;
    std::shared_ptr<GameButton> _forward;
    std::shared_ptr<GameButton> _back;
    /// The page that is shown, or being slid to.
    int _currpage = 0;
    int _lastPage = 0;
};

} // namespace game
