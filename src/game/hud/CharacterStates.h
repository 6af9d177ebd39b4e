#pragma once

#include "platform/base/Random.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace game {

/// What the character can be doing.
enum class CharacterState {
    Idle,
    Sip,
    Refill,
    Freakout,
    LevelComplete,
    Espresso,
    Speech1,
    Speech2,
    Speech3,
    Speech4,
    Stage1Tweak,
    Stage2Shake,
    Stage2Tweak,
    Stage2Splash,
    Stage2Coffee,
    Stage2Sip,
    Stage3Shake,
    Stage3Tweak,
    Stage3Splash,
    Stage3Coffee,
};

/// A frame of an animation that calls for a sound.
struct Cue {
    int frame = 0;
    std::string_view name;
};

struct StateScript {
    CharacterState state;
    std::string_view animation;
    /// In the order of their frames; the unused ones have no name.
    std::array<Cue, 3> cueSlots{};

    std::span<const Cue> cues() const;
};

std::span<const StateScript> stateScripts();
const StateScript& scriptOf(CharacterState state);

/// The recipe of a random loop: each extra occurs from once to `most` times, and `base` fills the loop to its length.
struct LoopRecipe {
    struct Extra {
        CharacterState state = CharacterState::Idle;
        int most = 0;
    };

    CharacterState base = CharacterState::Idle;
    std::array<Extra, 4> extras{};
    int length = 0;
};

/// Appends one loop, in a uniformly random order.
void appendRandomLoop(std::vector<CharacterState>& queue, const LoopRecipe& recipe, base::RandomSequence& random);

} // namespace game
