#pragma once

#include "game/core/GameSprite.h"

namespace game {

/// A level's card on the levels screen: its number, and the shape of its board or a lock.
class LevelThumb : public GameSprite {
public:
    /// A locked one is gray and takes no touches.
    LevelThumb(int levelIndex, bool locked);
};

/// The texture for a level, counted from 1. Levels that share a board share its icon.
std::string boardIconName(int levelNumber);

} // namespace game
