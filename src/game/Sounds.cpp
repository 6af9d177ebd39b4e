/*
 * Registers the game's sounds from one table and finds their groups in the current mixer.
 * `loadSounds` has to run before a sound is played by its key, since that is what puts the keys
 * into the groups.
 */
#include "game/Sounds.h"

#include "Assets.h"
#include "platform/audio/Mixer.h"

#include <array>

namespace game::sounds {
namespace {

struct Entry {
    std::string_view group;
    // Has to stay above `source`, whose default copies it: "winner" is fetched as "winner", while
    // "warnbg" names its own source, "BassWalker".
    std::string_view key;
    /// The name by which Assets knows the sound.
    std::string_view source = key;
};

constexpr auto SOUNDS = std::to_array<Entry>({
    {BOARD_MUSIC, "cafebg"},
    {WARNING_MUSIC, "warnbg", "BassWalker"},
    {WINNER_MUSIC, "winner"},
    {WARNING_VOICES, "isthatmusic"},
    {WARNING_VOICES, "hearthat"},
    {WARNING_VOICES, "getlouder"},
    {WARNING_VOICES, "whereisthat"},
    {DRAVIN, "dravin_ahhh"},
    {DRAVIN, "dravin_coffee"},
    {DRAVIN, "dravin_ehcoffee"},
    {DRAVIN, "dravin_fill2"},
    {DRAVIN, "dravin_fillempty"},
    {DRAVIN, "dravin_freak"},
    {DRAVIN, "dravin_happy"},
    {DRAVIN, "dravin_mmmcoffee"},
    {DRAVIN, "dravin_mmmfancy"},
    {DRAVIN, "dravin_sip"},
    {DRAVIN, "dravin_tweak_att2_3_short"},
    {BOARD, "gameboard_bomb", "BombSound"},
    {BOARD, "gameboard_bonus", "BonusSound"},
    {BOARD, "gameboard_match1", "SteamBurstSound"},
    {BOARD, "gameboard_match2", "SteamBurstSound4"},
    {BOARD, "gameboard_match3", "SteamBurstSound3"},
});

} // namespace

void loadSounds() {
    // Rows with the same group name add to the same group, so a new variant needs only a new row.
    for (const Entry& entry : SOUNDS)
        group(entry.group).add(entry.key, Assets::getSFX(entry.source));
}

audio::SoundGroup& group(std::string_view name) {
    return audio::Mixer::current().group(name);
}

} // namespace game::sounds
