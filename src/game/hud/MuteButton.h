#pragma once

#include "game/core/GameButton.h"

namespace game {

/// Asks, with events::MUTE, for the sound to be switched. Whoever switches it calls update().
class MuteButton : public GameButton {
public:
    explicit MuteButton(bool muted = false, bool bubbles = false);

    void update(bool muted);
};

} // namespace game
