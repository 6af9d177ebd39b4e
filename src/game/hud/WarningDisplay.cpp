/*
 * Holds the warning level and drives the character's animation, the warning music and the speech
 * from it. update() is the main path: it stores the level, gives the character a state or a loop,
 * then adjusts the music and checks whether a line is due. In the other direction, the character
 * sends DRAVIN_SFX cues, which playCue() turns into effects that depend on the same level. The
 * thresholds and tables come from the warning namespace.
 */
#include "game/hud/WarningDisplay.h"

#include "game/Events.h"
#include "game/Global.h"
#include "game/Sounds.h"
#include "game/hud/PerkwellCharacter.h"
#include "game/hud/WarningRules.h"
#include "platform/audio/SoundGroup.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

using When = PerkwellCharacter::When;

constexpr LoopRecipe OPENING_LOOP{STATE_IDLE, {{{STATE_SIP, 2}}}, 5};
constexpr std::string_view MUSIC = "warnbg";
constexpr double MUSIC_FADE_MS = 1000;
constexpr double STOP_FADE_MS = 500;

void stopVoices() {
    // The spoken lines fade out over half a second, while the DRAVIN group is cut off at once.
    sounds::group(sounds::WARNING_VOICES).fadeAll(0, STOP_FADE_MS, audio::AtZero::Stop);
    sounds::group(sounds::DRAVIN).stopAll();
}

void stopMusic(double fadeMs = STOP_FADE_MS) {
    sounds::group(sounds::WARNING_MUSIC).fade(MUSIC, 0, fadeMs, audio::AtZero::Stop);
}

void stopAllSounds() {
    stopMusic();
    stopVoices();
}

void resumeSounds() {
    if (!Global::muteMusic)
        sounds::group(sounds::WARNING_MUSIC).resumeAll();
    if (!Global::muteSFX) {
        sounds::group(sounds::WARNING_VOICES).resumeAll();
        sounds::group(sounds::DRAVIN).resumeAll();
    }
}

} // namespace

WarningDisplay::WarningDisplay() : _character(add<PerkwellCharacter>()) {
    _character->addEventListener(events::FREAKOUT_DONE, this, [this] { dispatch(events::FREAKOUT_DONE); });
    _character->addEventListener(events::DRAVIN_SFX, this, &WarningDisplay::playCue);
    _character->addRandomStateLoop(OPENING_LOOP);
}

void WarningDisplay::update(double warningLevel) {
    if (_warningLevel >= warning::LIMIT)
        return;
    // Caps the level, so 130 is stored as 100, and keeps the old value to tell a rise from a fall.
    const double previous = std::exchange(_warningLevel, std::min(warningLevel, warning::LIMIT));

    if (_warningLevel >= warning::LIMIT) {
        interruptWith(STATE_FREAKOUT);
        dispatch(events::WARNING_EXCEEDED);
    } else if (_warningLevel > 0) {
        _character->addRandomStateLoop(warning::loopAt(_warningLevel), true);
        // A rise from 10 to 20 interrupts the character; a fall from 20 to 10 only changes his
        // loop.
        if (_warningLevel > previous)
            interruptWith(STATE_REFILL1);
    } else if (previous > 0) {
        // Reached only on the way down to 0. An update from 0 to 0 leaves the character alone.
        _character->resetRandom(warning::loopAt(0));
    }
    updateMusic();
    speakIfDue();
}

void WarningDisplay::penalize() {
    // Above 0 nothing is done here, because update() shows the same state when the level rises.
    if (_warningLevel <= 0)
        interruptWith(STATE_REFILL1);
}

void WarningDisplay::powerup() {
    // Besides calming the character, this releases a level held at its limit and lets the spoken
    // lines begin again from the first.
    reset();
    _character->addStateChange(STATE_ESPRESSO, When::Next);
}

void WarningDisplay::start() {
    _character->start();
}

void WarningDisplay::pause() {
    _character->pause();
    for (const std::string_view group : {sounds::WARNING_VOICES, sounds::DRAVIN, sounds::WARNING_MUSIC})
        sounds::group(group).pauseAll();
}

void WarningDisplay::resume() {
    _character->resume();
    resumeSounds();
}

void WarningDisplay::nextLevel() {
    interruptWith(STATE_LEVELCOMPLETE);
}

// Only the music stops; voices and effects that are playing may finish.
void WarningDisplay::gameover() {
    stopMusic();
}

void WarningDisplay::reset() {
    _warningLevel = 0;
    _speechCount = 0;
    _character->resetRandom(warning::loopAt(0));
    stopAllSounds();
}

void WarningDisplay::unload() {
    _character->end();
    _speechCount = 0;
    stopAllSounds();
}

void WarningDisplay::mute() {
    stopAllSounds();
}

void WarningDisplay::unmute() {
    resumeSounds();
}

void WarningDisplay::interruptWith(CharacterState state) {
    stopVoices();
    _character->addStateChange(state, When::Now);
}

void WarningDisplay::updateMusic() const {
    if (Global::muteSFX)
        return;
    const double volume = warning::musicVolumeAt(_warningLevel);
    if (volume == 0) {
        stopMusic(MUSIC_FADE_MS);
        return;
    }
    audio::SoundGroup& music = sounds::group(sounds::WARNING_MUSIC);
    // A new loop starts silent, so the fade below brings it in gradually. If it is playing
    // already, only its volume moves.
    if (!music.isPlaying(MUSIC))
        music.loop(MUSIC, 0);
    music.fade(MUSIC, volume, MUSIC_FADE_MS);
}

void WarningDisplay::speakIfDue() {
    // At most one line is queued per update. A jump from 0 to 60 brings the first line, and the
    // next two updates at 60 bring the second and third.
    if (const auto line = warning::lineDue(_speechCount, _warningLevel)) {
        stopVoices();
        _character->addStateChange(*line, When::Next);
        // The count does not drop when the level falls, so a line is not repeated until reset() or
        // unload() clears it.
        ++_speechCount;
    }
}

void WarningDisplay::playCue(const display::Event& event) const {
    if (Global::muteSFX)
        return;
    // The event holds a pointer to the cue and dataAs() gives the address of that pointer, hence
    // the two dereferences.
    const Cue& cue = **event.dataAs<const Cue*>();
    // The anxious clips apply from any level above 0, not just during the freakout.
    if (const auto* sound = warning::pickCueSound(cue.name, _warningLevel > 0, base::Random::current()))
        sounds::group(sound->group).playEffect(sound->clip);
}

} // namespace game
