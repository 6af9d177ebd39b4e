#pragma once

#include <string_view>

/// The types of the events by which the parts of the game talk. The comments name the data that an event carries.
namespace game::events {

/// From the board at its first rest, from the loading screen (the level index), and on the stage after start-up.
inline constexpr std::string_view READY = "ready";

// The board.
inline constexpr std::string_view DATA = "data"; ///< The MatchPoints of one scoring pass.
inline constexpr std::string_view NEXT_LEVEL = "nextlevel";
inline constexpr std::string_view BG_PLAY_END = "BGPLAYEND";

// The widgets of a level.
inline constexpr std::string_view WARNING_UPDATE = "warningupd"; ///< The warning level, as decimal text.
inline constexpr std::string_view PENALIZE = "penalize";
inline constexpr std::string_view WARNING_EXCEEDED = "warningexceeded";
inline constexpr std::string_view FREAKOUT_DONE = "freakoutdone";
inline constexpr std::string_view DRAVIN_SFX = "dravinsfx"; ///< A pointer to the Cue.
inline constexpr std::string_view POWERUP = "powerup";
inline constexpr std::string_view END_POWERUP = "endpowerup";
inline constexpr std::string_view MUTE = "mute";

// The screens.
inline constexpr std::string_view LOAD_SCREEN = "loadscreen"; ///< The screen's name.
inline constexpr std::string_view START = "start";
inline constexpr std::string_view RESUME = "resume";
inline constexpr std::string_view HIGH_SCORES = "highscores";
inline constexpr std::string_view LINK = "link";            ///< The link's key.
inline constexpr std::string_view LOAD_LEVEL = "loadlevel"; ///< The level index.
inline constexpr std::string_view LOAD_NEXT_LEVEL = "loadnextlevel";
inline constexpr std::string_view TRY_AGAIN = "tryagain";
inline constexpr std::string_view POST_SCORE = "postscore";
inline constexpr std::string_view REWARD = "reward"; ///< The reward id.

} // namespace game::events
