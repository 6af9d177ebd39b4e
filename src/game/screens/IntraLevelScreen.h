#pragma once

#include "game/core/Screen.h"

namespace game {

/// The intermission after a won level: its numbers, and a hint or the feature that it unlocks.
/// Announcing a powerup also grants one. Sends events::LOAD_NEXT_LEVEL, or asks for the home screen.
class IntraLevelScreen : public OverlayScreen {
public:
    explicit IntraLevelScreen(std::string_view unlocked);

private:
    void addNumbers();
    void addHint();
};

} // namespace game
