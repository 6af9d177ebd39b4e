#pragma once

#include "game/Events.h"
#include "game/core/GameButton.h"

#include <string>

namespace game {

/// Asks for a screen by name, with events::LOAD_SCREEN.
class ScreenLoadButton : public GameButton {
public:
    ScreenLoadButton(std::string_view screenName, std::string_view textureName) : GameButton(textureName) {
        onTouchEnded(this, [this, name = std::string(screenName)] { dispatch(events::LOAD_SCREEN, name); });
    }
};

} // namespace game
