#pragma once

#include "platform/display/Display.h"

#include <array>
#include <string>
#include <vector>

namespace game {
class TileBox2;
}

namespace monkey {

/// What is uppermost on the stage.
enum class Place {
    Nowhere,
    Home,
    Levels,
    Credits,
    Loading,
    Level,
    Instructions,
    Pause,
    Intermission,
    GameOver,
    Packs,
    Video,
    Winner,
    Terms,
    Connecting,
    NotConnected,
    Login,
    Signup,
    HighScores,
    Snapshot,
    FacebookShare,
    Popup,
};

/// In the order of Place.
inline constexpr auto PLACE_NAMES = std::to_array<std::string_view>(
    {"splash",       "home",      "levels",      "credits",  "loading",        "level", "instructions", "pause",
     "intermission", "game over", "packs",       "video",    "winner",         "terms", "connecting",   "not connected",
     "login",        "signup",    "high scores", "snapshot", "Facebook share", "popup"});

/// A button, card, row or input that a touch at that point would reach.
struct Target {
    /// Its label or prompt, or the name of its picture.
    std::string name;
    display::Point at;
};

/// One look at the stage. It keeps nothing alive, so that it cannot hide a use of something that has gone.
struct Sight {
    Place place = Place::Nowhere;
    std::vector<Target> targets;
    /// Good until the next touch or step of time. It may lie under a screen.
    const game::TileBox2* board = nullptr;

    /// The uppermost of that name, or null.
    const Target* find(std::string_view name) const;
};

Sight look(display::Display& display);

} // namespace monkey
