#include "game/hud/CharacterStates.h"

#include <algorithm>

namespace game {
namespace {

using enum CharacterState;

constexpr auto SCRIPTS = std::to_array<StateScript>({
    {Idle, "base"},
    {Sip, "sip", {{{7, "sip"}}}},
    {Refill, "refill", {{{7, "refill"}, {15, "refill-reaction-long"}, {30, "refill-reaction-short"}}}},
    {Freakout, "freakout", {{{2, "freakout"}}}},
    {LevelComplete, "sit", {{{2, "happy"}}}},
    {Espresso, "espresso", {{{2, "espresso"}}}},
    {Speech1, "speech1", {{{2, "speech1"}}}},
    {Speech2, "speech2", {{{2, "speech2"}}}},
    {Speech3, "speech3", {{{2, "speech3"}}}},
    {Speech4, "speech4", {{{2, "speech4"}}}},
    {Stage1Tweak, "stage1-tweak", {{{2, "tweak1"}}}},
    {Stage2Shake, "stage2-shake"},
    {Stage2Tweak, "stage2-tweak", {{{2, "tweak2"}}}},
    {Stage2Splash, "stage2-splash", {{{2, "freak2"}}}},
    {Stage2Coffee, "stage2-coffee", {{{10, "shake2"}}}},
    {Stage2Sip, "sip2", {{{7, "sip"}}}},
    {Stage3Shake, "stage3-shake"},
    {Stage3Tweak, "stage3-tweak", {{{2, "tweak3"}}}},
    {Stage3Splash, "stage3-splash", {{{2, "freak3"}}}},
    {Stage3Coffee, "stage3-coffee", {{{2, "shake3"}}}},
});

} // namespace

std::span<const Cue> StateScript::cues() const {
    return {cueSlots.begin(), std::ranges::find(cueSlots, std::string_view(), &Cue::name)};
}

std::span<const StateScript> stateScripts() {
    return SCRIPTS;
}

const StateScript& scriptOf(CharacterState state) {
    return *std::ranges::find(SCRIPTS, state, &StateScript::state);
}

void appendRandomLoop(std::vector<CharacterState>& queue, const LoopRecipe& recipe, base::RandomSequence& random) {
    const std::size_t start = queue.size();
    for (const LoopRecipe::Extra& extra : recipe.extras)
        if (extra.most > 0)
            queue.insert(queue.end(), random.below(extra.most) + 1, extra.state);
    queue.resize(std::max(queue.size(), start + recipe.length), recipe.base);

    std::span loop = std::span(queue).subspan(start);
    random.shuffle(loop);
}

} // namespace game
