/*
 * Answers from constant tables which loop, music volume, spoken line and cue clip go with a
 * warning level. The functions keep no state: the caller passes in the level, the number of lines
 * spoken and the random source. BAND_WIDTH sets the steps for loops and lines, while
 * musicVolumeAt() has its own numbers, so changing one does not move the other.
 */
#include "game/hud/WarningRules.h"

#include "game/Sounds.h"

#include <array>

namespace game::warning {
namespace {

using enum CueSound::Mood;

constexpr double BAND_WIDTH = 25;

constexpr LoopRecipe CALM_LOOP{STATE_IDLE, {{{STATE_SIP, 1}}}, 5};
// Ordered from mild to severe, as loopAt() uses the band number as the index. Four bands of 25
// cover every level above 0 and below the limit.
constexpr auto BAND_LOOPS = std::to_array<LoopRecipe>({
    {STATE_IDLE, {{{STATE_SIP, 2}}}, 4},
    {STATE_IDLE, {{{STATE_STAGE1_TWEAK, 2}, {STATE_SIP, 1}}}, 6},
    {STATE_STAGE2_SHAKE,
     {{{STATE_STAGE2_TWEAK, 2}, {STATE_STAGE2_SPLASH, 1}, {STATE_STAGE2_COFFEE, 1}, {STATE_STAGE2_SIP, 1}}},
     9},
    {STATE_STAGE3_SHAKE, {{{STATE_STAGE3_TWEAK, 3}, {STATE_STAGE3_COFFEE, 1}, {STATE_STAGE3_SPLASH, 1}}}, 6},
});

constexpr std::array LINES{STATE_SPEECH1, STATE_SPEECH2, STATE_SPEECH3, STATE_SPEECH4};

// The first row that fits the cue and the mood wins, so rows that share a cue need different
// moods.
constexpr auto CUE_SOUNDS = std::to_array<CueSound>({
    {"speech1", sounds::WARNING_VOICES, "isthatmusic"},
    {"speech2", sounds::WARNING_VOICES, "hearthat"},
    {"speech3", sounds::WARNING_VOICES, "getlouder"},
    {"speech4", sounds::WARNING_VOICES, "whereisthat"},
    {"sip", sounds::DRAVIN, "dravin_sip"},
    {"refill", sounds::DRAVIN, "dravin_fill2", Calm},
    {"refill", sounds::DRAVIN, "dravin_fillempty", Anxious},
    {"refill-reaction-long", sounds::DRAVIN, "dravin_mmmcoffee", Calm, 5},
    {"refill-reaction-short", sounds::DRAVIN, "dravin_ehcoffee", Anxious, 2},
    {"tweak1", sounds::DRAVIN, "dravin_ahhh"},
    {"tweak2", sounds::DRAVIN, "dravin_ahhh"},
    {"tweak3", sounds::DRAVIN, "dravin_ahhh"},
    {"freak2", sounds::DRAVIN, "dravin_tweak_att2_3_short"},
    {"freak3", sounds::DRAVIN, "dravin_tweak_att2_3_short"},
    {"shake2", sounds::DRAVIN, "dravin_coffee"},
    {"shake3", sounds::DRAVIN, "dravin_coffee"},
    {"freakout", sounds::DRAVIN, "dravin_freak"},
    {"happy", sounds::DRAVIN, "dravin_happy"},
    {"espresso", sounds::DRAVIN, "dravin_mmmfancy"},
});

} // namespace

const LoopRecipe& loopAt(double level) {
    // A level of 24.9 gives band 0, 25 gives band 1 and 99.9 gives band 3. At 100 the index is 4
    // and at() throws, so callers must stay below the limit.
    return level > 0 ? BAND_LOOPS.at(static_cast<std::size_t>(level / BAND_WIDTH)) : CALM_LOOP;
}

double musicVolumeAt(double level) {
    if (level <= 0)
        return 0;
    // The lowest step includes its upper edge: 25 gives 0.25, whereas 50 already gives 0.75 and 75
    // gives 1.
    if (level <= 25)
        return 0.25;
    if (level < 50)
        return 0.5;
    return level < 75 ? 0.75 : 1;
}

std::optional<CharacterState> lineDue(int linesSpoken, double level) {
    // The lines fall due above 0, 25, 50 and 75. The size check comes first and keeps the index in
    // range once all four are spoken.
    if (linesSpoken < std::ssize(LINES) && level > linesSpoken * BAND_WIDTH)
        return LINES[linesSpoken];
    return std::nullopt;
}

std::span<const CueSound> cueSounds() {
    return CUE_SOUNDS;
}

const CueSound* pickCueSound(std::string_view cue, bool isFreakingOut, base::RandomSequence& random) {
    const CueSound::Mood mood = isFreakingOut ? Anxious : Calm;
    for (const CueSound& sound : CUE_SOUNDS)
        if (sound.cue == cue && (sound.mood == Any || sound.mood == mood))
            return sound.odds == 1 || random.below(sound.odds) == 0 ? &sound : nullptr;
    // Reached only when no row fits. A row that fits but loses its draw has already returned null,
    // without trying later rows.
    return nullptr;
}

} // namespace game::warning
