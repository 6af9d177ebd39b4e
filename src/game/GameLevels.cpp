/*
 * Moves the game from one level to another. Screens and the won level end in loadLevel(), which
 * resets the shared pause flag and phase, silences the old level's widgets and then builds or
 * refills them from the level's element list. Between levels the widgets are kept; unloadLevel()
 * removes them when the player leaves play.
 */
#include "game/Game.h"
#include "game/Global.h"
#include "game/board/TileBox2.h"
#include "game/core/Screen.h"
#include "game/hud/NextLevelDisplay.h"
#include "game/hud/TimerDisplay.h"
#include "game/hud/WarningDisplay.h"
#include "managers/AnalyticsManager.h"
#include "platform/base/Log.h"

namespace game {

// Past the last level there is nothing to build: with 10 levels, `num` 10 ends the run on the
// winner screen and leaves `CurrentIndex` at 9.
void Game::loadLevel(int num) {
    base::trace("LoadLevel: ", num);
    GameData& data = Global::Data();
    _isGamePaused = false;
    _phase = Phase::Playing;
    showLevelLayers(true);
    data.clearPrevGame();
    if (num >= data.LevelCount()) {
        handleWinnerScreen();
        return;
    }

    data.CurrentIndex = num;
    data.resetSavedIndex();
    Level& level = data.CurrentLevel();
    level.resetStats();
    unloadLevelElements();
    loadLevelElements(level);

    // The board starts after all elements are built, so its events find the widgets in place.
    if (_level.box) {
        _level.box->updateBoundaryMask();
        _level.box->start();
    }
    if (_level.warning)
        _level.warning->start();
}

void Game::loadLevelFromScreen(const display::Event& event) {
    const int levelIndex = *event.dataAs<int>();
    AnalyticsManager::trackEvent(ActivityId::GAME_LEVEL, levelIndex);
    loadScreen(screens::LOADING, levelIndex);
}

void Game::loadNextLevel() {
    base::trace("Load Next Level");
    const int next = Global::Data().CurrentIndex + 1;
    AnalyticsManager::trackEvent(ActivityId::GAME_LEVEL, next);
    loadLevel(next);
}

void Game::resetCurrentLevel() {
    removeScreen();
    AnalyticsManager::trackEvent(ActivityId::GAME_RETRY, Global::Data().CurrentIndex);
    Global::Data().resetTotals();
    loadLevel(Global::Data().CurrentIndex);
}

void Game::unloadLevel() {
    base::trace("unloadLevel");
    unloadLevelElements();
    for (const auto& layer : {_widgetBase, _tileboxBase, _powerupBase, _textBase})
        layer->removeChildren(true);
    // The handles are dropped as well; otherwise the build methods would refill widgets that are
    // no longer in a layer.
    _level = {};
}

void Game::loadLevelElements(const Level& level) {
    for (const LevelElement& element : level.Elements)
        loadLevelElement(element, level);
}

void Game::unloadLevelElements() {
    if (_level.nextlevel)
        _level.nextlevel->hault();
    if (_level.timer)
        _level.timer->stop();
    if (_level.warning)
        _level.warning->unload();
    if (_level.box)
        _level.box->unload();
}

} // namespace game
