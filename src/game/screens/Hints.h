#pragma once

#include <string_view>

namespace game {

/// What the intermission says after the level at that index; empty where the level announces a feature instead.
std::string_view hintAfterLevel(int levelIndex);

} // namespace game
