#pragma once

#include <string_view>

namespace audio {
class SoundGroup;
}

/// The game's sound groups.
namespace game::sounds {

inline constexpr std::string_view BOARD_MUSIC = "bg";
inline constexpr std::string_view WARNING_MUSIC = "warnbg";
inline constexpr std::string_view WINNER_MUSIC = "winnermusic";
inline constexpr std::string_view WARNING_VOICES = "warnvoices";
inline constexpr std::string_view DRAVIN = "dravin";
inline constexpr std::string_view BOARD = "gameboard";

/// Fills the groups, once, at start-up. Throws base::InputError when a sound is missing.
void loadSounds();

audio::SoundGroup& group(std::string_view name);

} // namespace game::sounds
