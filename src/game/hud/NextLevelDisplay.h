#pragma once

#include "game/core/GameSprite.h"
#include "game/core/MatchPoints.h"
#include "game/hud/CoffeeSupply.h"

#include <optional>

namespace game {

/// Times are in milliseconds.
struct MeterSettings {
    /// Unless above 0, the meter never drains and never warns.
    double timerInterval = 0;
    double timerPenaltyPercent = 0;
    double initialDelay = 0;
    /// Unless above 0, the last one set stays.
    double warningInterval = 0;
    /// Divides every refill; unless above 0 it counts as 1.
    double difficultyModifier = 1;
    /// Unless above 0, the last one set stays.
    double warningIncrement = 0;
};

/// The coffee dispenser: the clock that can lose a level. It drains, is refilled by the board's runs, and warns while
/// it is empty. Sends events::PENALIZE at each drain and events::WARNING_UPDATE with each warning level; both bubble.
class NextLevelDisplay : public GameSprite {
public:
    explicit NextLevelDisplay(const MeterSettings& settings);

    void setVars(const MeterSettings& settings);

    void start();
    void pause();
    /// Starts a meter that has not started yet.
    void unpause();
    /// Stops the clock for good.
    void hault();
    /// Empty, without warnings and not started. A running clock keeps running.
    void reset();

    /// Listens to the board's events::DATA.
    void recordPoints(const display::Event& event);
    /// Refills by that share of a full dispenser.
    void bump(double amount);

    const CoffeeSupply& supply() const { return _supply; }

private:
    void runClock();
    void timerTick();
    void announceWarningLevel();
    void refresh();

    MeterSettings _settings{.warningInterval = 2000};
    CoffeeSupply _supply;
    std::shared_ptr<display::DisplayObject> _coffee;

    bool _hasStarted = false;
    // Readings of the clock.
    double _delayStart = 0;
    double _pausedAtTime = 0;
    std::optional<double> _lastPenaltyCheck;
    /// None when the next empty moment warns at once.
    std::optional<double> _lastWarning;
};

} // namespace game
