#pragma once

#include "game/core/GameSprite.h"
#include "game/core/GameText.h"

#include <cstdint>

namespace game {

/// Counts down the seconds of play in which a win earns the level's time bonus. It shows itself only while it counts.
class TimerDisplay : public GameSprite {
public:
    /// The countdown of `seconds` begins after `delayMs` of play.
    TimerDisplay(int seconds, int delayMs);

    void setVars(int seconds, int delayMs);

    void start();
    void pause();
    /// Starts a timer that has not started yet.
    void resume();
    /// Stops, and counts the time so far.
    void stopTimer();
    /// Stops, and leaves the count as it is.
    void stop();
    /// The level is won: stops, and grants the bonus unless the time was seen to be up.
    void nextLevel();
    void reset();

private:
    void run();
    void tick();
    void account();
    void refresh();
    void slideTo(double plateY);

    std::shared_ptr<display::Sprite> _plate;
    std::shared_ptr<GameText> _text;
    int _timerLength;
    int _timerDelay;
    std::int64_t _accountedAt;
    /// Milliseconds of play.
    std::int64_t _counted = 0;
    bool _started = false;
    bool _expired = false;
};

} // namespace game
