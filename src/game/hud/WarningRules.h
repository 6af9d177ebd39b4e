#pragma once

#include "game/hud/CharacterStates.h"

#include <optional>
#include <span>
#include <string_view>

/// What a warning level makes the player see and hear.
namespace game::warning {

/// At this level the character freaks out and the game is lost.
inline constexpr double LIMIT = 100;

/// How the character passes the time at a level from 0 to below the limit.
const LoopRecipe& loopAt(double level);

double musicVolumeAt(double level);

/// The next of the four spoken lines, when the level calls for it.
std::optional<CharacterState> lineDue(int linesSpoken, double level);

/// A clip that a cue may play.
struct CueSound {
    enum class Mood { Any, Calm, Anxious };

    std::string_view cue;
    std::string_view group;
    std::string_view clip;
    Mood mood = Mood::Any;
    /// The clip plays one time in this many.
    int odds = 1;
};

std::span<const CueSound> cueSounds();
/// Null when the cue is silent this time.
const CueSound* pickCueSound(std::string_view cue, bool isFreakingOut, base::RandomSequence& random);

} // namespace game::warning
