#pragma once

#include "game/core/GameSprite.h"
#include "game/screens/Announcements.h"

namespace game {

/// The hanging sign on which the intermission announces a feature. Its origin is the top left of its board.
class UnlockedSign : public GameSprite {
public:
    explicit UnlockedSign(const Announcement& announcement);

private:
    void addDescription(const Announcement& announcement, const display::Rect& board);
};

} // namespace game
