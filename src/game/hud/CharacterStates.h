#pragma once

#include "platform/base/Random.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace game {

/// What the character can be doing.
enum CharacterState {
    STATE_IDLE = 1,
    STATE_SIP,
    STATE_STAGE1,
    STATE_STAGE2,
    STATE_STAGE3,
    STATE_BACK1 = 7,
    STATE_REFILL1,
    STATE_FREAKOUT,
    STATE_LEVELCOMPLETE,
    STATE_ESPRESSO,
    STATE_SPEECH1,
    STATE_SPEECH2,
    STATE_STAGE2_TWEAK,
    STATE_STAGE2_SPLASH,
    STATE_STAGE1_TWEAK,
    STATE_STAGE2_SHAKE,
    STATE_STAGE2_SIP,
    STATE_STAGE3_SPLASH,
    STATE_STAGE3_TWEAK,
    STATE_STAGE3_SHAKE,
    STATE_STAGE3_SIP,
    STATE_STAGE2_COFFEE,
    STATE_STAGE3_COFFEE,
    STATE_SPEECH3,
    STATE_SPEECH4,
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
    std::array<Cue, 5> cueSlots{};

    std::span<const Cue> cues() const;
};

std::span<const StateScript> stateScripts();
/// A state without a script of its own idles.
const StateScript& scriptOf(CharacterState state);

/// The recipe of a random loop: each extra occurs from once to `most` times, and `base` fills the loop to its length.
struct LoopRecipe {
    struct Extra {
        CharacterState state = STATE_IDLE;
        int most = 0;
    };

    CharacterState base = STATE_IDLE;
    std::array<Extra, 4> extras{};
    int length = 0;
};

/// Appends one loop, in a uniformly random order.
void generateRandomStateLoop(std::vector<CharacterState>& queue, const LoopRecipe& recipe,
                             base::RandomSequence& random);

} // namespace game
