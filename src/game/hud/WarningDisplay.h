#pragma once

#include "game/core/GameSprite.h"
#include "game/hud/CharacterStates.h"

namespace game {

class PerkwellCharacter;

/// Turns the warning level into the character's behaviour, the warning music and the spoken lines.
/// Sends events::WARNING_EXCEEDED when the level reaches its limit, and events::FREAKOUT_DONE after the freakout.
class WarningDisplay : public GameSprite {
public:
    WarningDisplay();

    /// Once at its limit, the level stays there until reset().
    void update(double warningLevel);
    /// The dispenser has lost some coffee: a calm character is seen taking it.
    void penalize();
    /// The espresso powerup.
    void powerup();

    void start();
    void pause();
    void resume();
    /// The level is won.
    void nextLevel();
    void gameover();
    void reset();
    void unload();

    void mute();
    void unmute();

    double getWarningLevel() const { return _warningLevel; }

private:
    void interruptWith(CharacterState state);
    void updateMusic() const;
    void speakIfDue();
    void playCue(const display::Event& event) const;

    std::shared_ptr<PerkwellCharacter> _character;
    double _warningLevel = 0;
    int _speechCount = 0;
};

} // namespace game
