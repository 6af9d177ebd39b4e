#include "game/hud/PerkwellCharacter.h"

#include "Assets.h"
#include "animation/GMovieClip.h"
#include "game/Events.h"

#include <cmath>
#include <utility>

namespace game {
namespace {

/// He is drawn this wide, whatever the size of his art.
constexpr double WIDTH = 137;
/// From the top left of his picture to the origin of his animations, in the art's units.
constexpr display::Point ART_ORIGIN{156, 176};
/// Room for the longest loop and the states put into it, so that he never allocates while he plays.
constexpr std::size_t QUEUE_CAPACITY = 32;

} // namespace

PerkwellCharacter::PerkwellCharacter()
    : _clip(add<GMovieClip>(Assets::getTimeline("perkwell-sheets", "perkwell-animations"))) {
    _stateQueue.reserve(QUEUE_CAPACITY);
    _clip->onLoop = _clip->onComplete = [this] { endState(); };
    _clip->onTick = [this] { checkCue(); };
    _clip->loadAnim(scriptOf(_currentState).animation);

    const double scale = WIDTH / _clip->width();
    _clip->setPosition(std::floor(ART_ORIGIN.x * scale), std::floor(ART_ORIGIN.y * scale));
    _clip->setScale(scale);
}

void PerkwellCharacter::pause() {
    _paused = true;
    _clip->stop();
}

void PerkwellCharacter::resume() {
    _paused = false;
    if (_clip->currFrameIndex() >= 0)
        _clip->play();
    else
        nextState();
}

void PerkwellCharacter::end() {
    pause();
    _stateQueue.clear();
}

void PerkwellCharacter::addStateChange(CharacterState state, When when) {
    if (state == STATE_FREAKOUT && _currentState == STATE_FREAKOUT)
        return;
    if (when == When::Now) {
        _stateQueue.assign(1, state);
        changeState(state);
    } else {
        _stateQueue.insert(_stateQueue.begin() + (_stateQueue.empty() ? 0 : 1), state);
    }
}

void PerkwellCharacter::addRandomStateLoop(const LoopRecipe& recipe, bool override) {
    _randomLoopGen = recipe;
    if (override)
        _stateQueue.clear();
    generateRandomStateLoop(_stateQueue, _randomLoopGen, base::Random::current());
    if (override)
        changeState(_stateQueue.front());
}

void PerkwellCharacter::resetRandom(const LoopRecipe& recipe) {
    addRandomStateLoop(recipe, true);
    _stateQueue.clear();
    nextState();
}

void PerkwellCharacter::changeState(CharacterState state) {
    const StateScript& script = scriptOf(state);
    // The same animation goes on from where it stands, so that two states in a row join without a jump.
    if (script.animation != scriptOf(std::exchange(_currentState, state)).animation)
        _clip->loadAnim(script.animation);
    _currentAnimEvents = script.cues();
    _clip->play();
}

void PerkwellCharacter::nextState() {
    if (_paused)
        return;
    if (_stateQueue.empty())
        addRandomStateLoop(_randomLoopGen);
    changeState(_stateQueue.front());
}

void PerkwellCharacter::endState() {
    CharacterState ended = STATE_IDLE;
    if (!_stateQueue.empty()) {
        ended = _stateQueue.front();
        _stateQueue.erase(_stateQueue.begin());
    }

    // He holds these two poses; the clip is left running, so that a looping one keeps moving.
    if (ended == STATE_LEVELCOMPLETE || ended == STATE_FREAKOUT)
        _paused = true;
    if (ended == STATE_FREAKOUT)
        dispatch(events::FREAKOUT_DONE);
    else
        nextState();
}

void PerkwellCharacter::checkCue() {
    if (_currentAnimEvents.empty() || _currentAnimEvents.front().frame != _clip->currFrameIndex())
        return;
    const Cue* cue = &_currentAnimEvents.front();
    _currentAnimEvents = _currentAnimEvents.subspan(1);
    dispatch(events::DRAVIN_SFX, cue);
}

} // namespace game
