/*
 * Plays the board's looping music and its removal effects through the sound groups. `stopMusic`
 * stores the position in Global, and `playMusic` resumes from it.
 */
#include "game/board/BoardSounds.h"

#include "game/Global.h"
#include "game/Sounds.h"
#include "platform/audio/SoundGroup.h"
#include "platform/base/Random.h"

#include <array>

namespace game::boardSounds {
namespace {

constexpr std::string_view MUSIC = "cafebg";
constexpr double MUSIC_FADE_MILLIS = 1000;
constexpr std::array MATCH_SOUNDS{"gameboard_match1", "gameboard_match2", "gameboard_match3"};

std::string_view removalSound(bool bomb, bool bonus) {
    if (bomb)
        return "gameboard_bomb";
    if (bonus)
        return "gameboard_bonus";
    // Reached only when effects are on, so a muted pass draws no random number.
    return MATCH_SOUNDS[base::Random::current().below(MATCH_SOUNDS.size())];
}

} // namespace

void playMusic() {
    if (Global::muteMusic)
        return;
    audio::SoundGroup& music = sounds::group(sounds::BOARD_MUSIC);
    // A stored position of 0 is passed on as 1.
    music.loop(MUSIC, 0, Global::bgMusicLastPos == 0 ? 1 : Global::bgMusicLastPos);
    music.fade(MUSIC, 1, MUSIC_FADE_MILLIS);
}

void stopMusic() {
    audio::SoundGroup& music = sounds::group(sounds::BOARD_MUSIC);
    // Read before the fade starts, so the part heard while fading out is played again on resuming.
    Global::bgMusicLastPos = music.position(MUSIC);
    music.fade(MUSIC, 0, MUSIC_FADE_MILLIS, audio::AtZero::Stop);
}

void playRemovedSFX(bool bomb, bool bonus) {
    if (!Global::muteSFX)
        sounds::group(sounds::BOARD).playEffect(removalSound(bomb, bonus));
}

void mute() {
    sounds::group(sounds::BOARD).stopAll();
    stopMusic();
}

void unmute() {
    // `playMusic` checks its own mute flag; the effects need the check here.
    playMusic();
    if (!Global::muteSFX)
        sounds::group(sounds::BOARD).resumeAll();
}

} // namespace game::boardSounds
