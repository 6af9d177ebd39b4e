#pragma once

#include "game/Level.h"

#include <string_view>
#include <vector>

namespace game {

/// The levels of a level file: a JSON array of level objects, with or without a byte-order mark.
/// Throws base::InputError, naming the level and the key, unless the board can play every one of them.
std::vector<Level> loadLevelDataJSON(std::string_view text);

} // namespace game
