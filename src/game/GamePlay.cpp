/*
 * Reacts to what the board, the meter, the warning, the buttons and the screens report while a
 * level is played. The board's events lead from ready through won to the end of its background
 * animation; the warning's events lead through the freakout to game over. Two shared values steer
 * the handlers: `_phase` says whether the level is still open, and `_isGamePaused` whether it is
 * held. They are kept apart so that a resume after a win or a loss does not set the clocks going
 * again.
 */
#include "game/Game.h"
#include "game/Global.h"
#include "game/board/TileBox2.h"
#include "game/core/Screen.h"
#include "game/hud/NextLevelDisplay.h"
#include "game/hud/PointsDisplay.h"
#include "game/hud/PowerupButton.h"
#include "game/hud/TimerDisplay.h"
#include "game/hud/WarningDisplay.h"
#include "managers/AnalyticsManager.h"
#include "platform/base/Log.h"

namespace game {
namespace {

constexpr double ESPRESSO_REFILL = 0.5;

/// A level need not list every widget: calls the method where there is one.
template <typename Widget, typename Method, typename... Arguments>
void tell(const std::shared_ptr<Widget>& widget, Method method, Arguments... arguments) {
    if (widget)
        std::invoke(method, *widget, arguments...);
}

} // namespace

// The first level opens under the instructions. Pausing before handleLevelStart() makes that call
// leave the meter and the timer alone, while the powerup buttons are still enabled.
void Game::handleLevelReady() {
    base::trace("handleLevelReady");
    if (_phase != Phase::Playing)
        return;
    if (Global::Data().CurrentIndex == 0) {
        pauseGame();
        loadScreen(screens::INSTRUCTIONS);
    }
    handleLevelStart();
}

void Game::handleLevelStart() {
    base::trace("handleLevelStart");
    // In a pause it is handleResume() that starts them.
    if (!_isGamePaused) {
        tell(_level.timer, &TimerDisplay::start);
        tell(_level.nextlevel, &NextLevelDisplay::start);
    }
    enablePowerups(true);
}

void Game::enablePowerups(bool enabled) {
    for (const auto& button : _level.powerups)
        tell(button, &PowerupButton::setEnabled, enabled);
}

void Game::pauseGame() {
    base::trace("PAUSE");
    // A second pause is ignored, so one handleResume() is enough to end it.
    if (_isGamePaused)
        return;
    _isGamePaused = true;
    if (_phase == Phase::Playing) {
        tell(_level.nextlevel, &NextLevelDisplay::pause);
        tell(_level.timer, &TimerDisplay::pause);
    }
    tell(_level.warning, &WarningDisplay::pause);
    // After a loss handleFreakoutStart() has already paused the board, and handleResume() leaves
    // it paused by the same test.
    if (_phase != Phase::Lost)
        tell(_level.box, &TileBox2::pause);
}

void Game::handlePause() {
    // A finger that was put on the button earlier can still be lifted under a screen.
    if (isScreenShown())
        return;
    pauseGame();
    loadScreen(screens::PAUSE);
}

void Game::handleResume() {
    base::trace("RESUME");
    _isGamePaused = false;
    // What a win or a loss has stopped stays stopped.
    if (_phase == Phase::Playing) {
        tell(_level.nextlevel, &NextLevelDisplay::unpause);
        tell(_level.timer, &TimerDisplay::resume);
    }
    tell(_level.warning, &WarningDisplay::resume);
    if (_phase != Phase::Lost)
        tell(_level.box, &TileBox2::resume);
}

// A listener of the board, as is handleLevelEnd(), so `_level.box` is used here without a check.
// The level is not left yet: the background animation plays first, and its end calls
// handleLevelEnd().
void Game::handleNextLevel() {
    base::trace("START NEXT LEVEL");
    _phase = Phase::Won;
    enablePowerups(false);
    // The timer first: its bonus is part of the score.
    tell(_level.timer, &TimerDisplay::nextLevel);
    tell(_level.points, &PointsDisplay::nextLevel);
    tell(_level.warning, &WarningDisplay::nextLevel);
    tell(_level.nextlevel, &NextLevelDisplay::reset);
    tell(_level.nextlevel, &NextLevelDisplay::pause);
    _level.box->playBackground();
}

void Game::handleLevelEnd() {
    _level.box->reset();
    const GameData& data = Global::Data();
    // With 10 levels, index 8 gives 9 < 10 and the intermission; index 9 gives 10 < 10, which is
    // false, and the winner screen.
    if (data.CurrentIndex + 1 < data.LevelCount()) {
        AnalyticsManager::trackEvent(ActivityId::GAME_LEVEL_COMPLETE, data.CurrentIndex);
        loadScreen(screens::INTRA_LEVEL);
    } else {
        handleWinnerScreen();
    }
}

void Game::handleWinnerScreen() {
    GameData& data = Global::Data();
    // gameOver() moves the totals to `PrevGame`, so the score is read from there, and only after
    // this call.
    data.gameOver();
    AnalyticsManager::trackEvent(ActivityId::GAME_WIN, data.PrevGame.TotalScore);
    loadScreen(screens::WINNER, data.PrevGame.TotalScore);
    unloadLevel();
}

void Game::handleNextLevelTimerWarningUpd(const display::Event& event) {
    const std::string& level = *event.dataAs<std::string>();
    base::trace("WARNING UPD:", level);
    tell(_level.warning, &WarningDisplay::update, base::textToNumber(level));
}

void Game::handleNextLevelPenalize() {
    base::trace("PENALIZE");
    tell(_level.warning, &WarningDisplay::penalize);
}

// The first half of a loss: play stops, but the warning is left running, as its FREAKOUT_DONE
// event is what calls handleGameOver().
void Game::handleFreakoutStart() {
    base::trace("FREAKOUT START");
    _phase = Phase::Lost;
    tell(_level.nextlevel, &NextLevelDisplay::hault);
    tell(_level.timer, &TimerDisplay::stopTimer);
    tell(_level.box, &TileBox2::pause);
    enablePowerups(false);
}

void Game::handleGameOver() {
    base::trace("GAME OVER");
    tell(_level.nextlevel, &NextLevelDisplay::reset);
    tell(_level.warning, &WarningDisplay::gameover);
    tell(_level.points, &PointsDisplay::gameover);
    GameData& data = Global::Data();
    AnalyticsManager::trackEvent(ActivityId::GAME_OVER, data.CurrentIndex);
    data.gameOver();
    loadScreen(screens::GAME_OVER, data.PrevGame.TotalScore);
}

// A button counts the level's own uses and the stored ones together; the stored ones are spent first.

void Game::handlePowerupWarning() {
    base::trace("handlePowerupWarning");
    // The result is not needed: false just means that the use came out of the level's own
    // allowance.
    Global::Data().usePaidPowerUp(powerups::ESPRESSO);
    tell(_level.warning, &WarningDisplay::powerup);
    tell(_level.nextlevel, &NextLevelDisplay::bump, ESPRESSO_REFILL);
}

void Game::handlePowerupShuffle() {
    Global::Data().usePaidPowerUp(powerups::SHUFFLE);
    tell(_level.box, &TileBox2::reshuffleTiles);
}

void Game::handlePowerupDrag() {
    Global::Data().usePaidPowerUp(powerups::SUPERDRAG);
    tell(_level.box, &TileBox2::unrestrictDrag);
}

void Game::handlePowerupDragEnd() {
    tell(_level.box, &TileBox2::restrictDrag);
}

} // namespace game
