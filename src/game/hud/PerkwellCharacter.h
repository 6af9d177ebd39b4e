#pragma once

#include "game/hud/CharacterStates.h"
#include "platform/display/Sprite.h"

namespace game {

class GMovieClip;

/// Dravin. He plays one state after another from a queue, which he refills with the last random loop he was given.
/// Sends events::DRAVIN_SFX at each cue, and events::FREAKOUT_DONE when his freakout is over.
class PerkwellCharacter : public display::Sprite {
public:
    enum class When {
        /// In place of whatever is playing or queued.
        Now,
        /// Right behind the state that is playing.
        Next,
    };

    /// He starts paused.
    PerkwellCharacter();

    void start() { resume(); }
    void pause();
    void resume();
    /// Pauses and empties the queue.
    void end();

    /// A state for When::Now plays even while he is paused, but none follows it then.
    void addStateChange(CharacterState state, When when);
    /// Appends the loop, or with `override` starts it in place of the queue.
    void addRandomStateLoop(const LoopRecipe& recipe, bool override = false);
    /// Starts over with such loops.
    void resetRandom(const LoopRecipe& recipe);

    bool isPaused() const { return _paused; }
    CharacterState currentState() const { return _currentState; }

private:
    void changeState(CharacterState state);
    void nextState();
    void endState();
    void checkCue();

    std::shared_ptr<GMovieClip> _clip;
    CharacterState _currentState = STATE_IDLE;
    /// The first is the one playing.
    std::vector<CharacterState> _stateQueue;
    LoopRecipe _randomLoopGen{.length = 1};
    std::span<const Cue> _currentAnimEvents;
    bool _paused = true;
};

} // namespace game
