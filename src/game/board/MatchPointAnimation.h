#pragma once

#include "game/core/GameSprite.h"
#include "platform/display/Image.h"

#include <vector>

namespace game {

/// The number that rises from a scored run, in digits cut from one strip.
class MatchPointAnimation : public GameSprite {
public:
    MatchPointAnimation();

    /// `points` is not negative.
    void init(int points, double scale);
    /// Ends the pop-up's tweens and takes it off the display.
    void destroy();

private:
    display::Texture _tDigits;
    /// Kept from use to use; the first few are the children.
    std::vector<std::shared_ptr<display::Image>> _imgs;
};

} // namespace game
