/*
 * Ties each character state to an animation with its sound cues, and builds shuffled runs of
 * states for a queue. Lookups go through one constant table, so the spans and references handed
 * out stay valid for the whole program.
 */
#include "game/hud/CharacterStates.h"

#include <algorithm>

namespace game {
namespace {

// The idle entry must stay first, because scriptOf() falls back to it; STATE_STAGE1, for one, has
// no entry.
constexpr auto SCRIPTS = std::to_array<StateScript>({
    {STATE_IDLE, "base"},
    {STATE_SIP, "sip", {{{7, "sip"}}}},
    {STATE_REFILL1, "refill", {{{7, "refill"}, {15, "refill-reaction-long"}, {30, "refill-reaction-short"}}}},
    {STATE_FREAKOUT, "freakout", {{{2, "freakout"}}}},
    {STATE_LEVELCOMPLETE, "sit", {{{2, "happy"}}}},
    {STATE_ESPRESSO, "espresso", {{{2, "espresso"}}}},
    {STATE_SPEECH1, "speech1", {{{2, "speech1"}}}},
    {STATE_SPEECH2, "speech2", {{{2, "speech2"}}}},
    {STATE_SPEECH3, "speech3", {{{2, "speech3"}}}},
    {STATE_SPEECH4, "speech4", {{{2, "speech4"}}}},
    {STATE_STAGE1_TWEAK, "stage1-tweak", {{{2, "tweak1"}}}},
    {STATE_STAGE2_SHAKE, "stage2-shake"},
    {STATE_STAGE2_TWEAK, "stage2-tweak", {{{2, "tweak2"}}}},
    {STATE_STAGE2_SPLASH, "stage2-splash", {{{2, "freak2"}}}},
    {STATE_STAGE2_COFFEE, "stage2-coffee", {{{10, "shake2"}}}},
    {STATE_STAGE2_SIP, "sip2", {{{7, "sip"}}}},
    {STATE_STAGE3, "stage3", {{{2, "tweak3"}, {12, "twitch3"}, {21, "tweak3"}, {43, "tweak3"}, {74, "freak3"}}}},
    {STATE_STAGE3_SHAKE, "stage3-shake"},
    {STATE_STAGE3_TWEAK, "stage3-tweak", {{{2, "tweak3"}}}},
    {STATE_STAGE3_SPLASH, "stage3-splash", {{{2, "freak3"}}}},
    {STATE_STAGE3_COFFEE, "stage3-coffee", {{{2, "shake3"}}}},
});

} // namespace

std::span<const Cue> StateScript::cues() const {
    // The list ends at the first unnamed slot, so a cue placed behind a gap would be lost. With
    // all five slots named, the search ends at the array's end.
    return {cueSlots.begin(), std::ranges::find(cueSlots, std::string_view(), &Cue::name)};
}

std::span<const StateScript> stateScripts() {
    return SCRIPTS;
}

const StateScript& scriptOf(CharacterState state) {
    const auto* script = std::ranges::find(SCRIPTS, state, &StateScript::state);
    return script == SCRIPTS.end() ? SCRIPTS.front() : *script;
}

void generateRandomStateLoop(std::vector<CharacterState>& queue, const LoopRecipe& recipe,
                             base::RandomSequence& random) {
    const std::size_t start = queue.size();
    for (const LoopRecipe::Extra& extra : recipe.extras)
        if (extra.most > 0)
            queue.insert(queue.end(), random.below(extra.most) + 1, extra.state);
    // The larger size wins, so extras are not cut off: three extras in a loop of eight get five
    // base states, while ten extras stay ten.
    queue.resize(std::max(queue.size(), start + recipe.length), recipe.base);

    // Taken after the queue has grown, since growth can move its storage. States queued earlier
    // keep their places.
    std::span loop = std::span(queue).subspan(start);
    random.shuffle(loop);
}

} // namespace game
