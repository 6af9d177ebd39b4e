/*
 * Shows one screen at a time over the level and wires its events to the game. loadScreen() removes
 * the old screen, picks the new one by name, and the matching show method adds the listeners. Most
 * choices lead back into loadScreen(), while starting, resuming or retrying a level goes to the
 * level methods. What has to be undone on leaving, such as unloading the level or resetting the
 * totals, is passed to answerLoadScreen() as `onLeave`.
 */
#include "Constants.h"
#include "api/ZantoroAPI.h"
#include "game/Events.h"
#include "game/Game.h"
#include "game/Global.h"
#include "game/Sounds.h"
#include "game/screens/EndScreens.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/IntraLevelScreen.h"
#include "game/screens/LevelsScreen.h"
#include "game/screens/SimpleScreens.h"
#include "managers/AnalyticsManager.h"
#include "managers/RatingPrompt.h"
#include "platform/audio/SoundGroup.h"
#include "platform/base/Log.h"

#include <utility>

// Removing a screen disposes it, and with it the listeners below: none of them runs after its screen has gone.
namespace game {

// `_screensBase` holds the new screen, so the reference is good until removeScreen() empties that
// layer.
template <typename Kind, typename... Arguments>
Kind& Game::show(Arguments&&... arguments) {
    Kind& screen = *_screensBase->add<Kind>(std::forward<Arguments>(arguments)...);
    screen.centerOn(Constants::GAMEAREA);
    return screen;
}

template <typename Kind>
Kind& Game::showEndScreen(int totalScore) {
    Kind& screen = show<Kind>(totalScore, Constants::ENABLESUBMITHIGHSCORE);
    // The answer to the submission may come when the screen is gone, so hideSubmit() is wrapped in
    // the screen's own guard instead of being called through the bare reference.
    screen.addEventListener(events::POST_SCORE, this, [this, &screen] {
        // The score may go out long after the player has left the screen.
        submitTotalScore(screen.guard([&screen] { screen.hideSubmit(); }));
    });
    return screen;
}

// The meaning of `data` depends on the screen: a level index for loading, a total score for the
// two end screens. A 0 is tracked as an empty text. Names are compared in lower case, and an
// unknown one leaves no screen shown.
void Game::loadScreen(std::string_view type, int data) {
    removeScreen();
    base::trace("LOAD SCREEN: ", type);
    AnalyticsManager::trackScreen(std::string(type), data == 0 ? "" : std::to_string(data));

    const std::string name = base::toLower(type);
    if (name == screens::HOME)
        showHome();
    else if (name == screens::LOADING)
        showLoading(data);
    else if (name == screens::LEVELS)
        showLevels();
    else if (name == screens::CREDITS)
        answerLoadScreen(show<CreditsScreen>());
    else if (name == screens::INSTRUCTIONS)
        holdLevel(show<InstructionsScreen>());
    else if (name == screens::PAUSE)
        holdLevel(show<PauseScreen>());
    else if (name == screens::INTRA_LEVEL)
        showIntermission();
    else if (name == screens::GAME_OVER)
        showGameOver(data);
    else if (name == screens::UPGRADES)
        showUpgrades();
    else if (name == screens::WINNER)
        showWinner(data);
}

void Game::removeScreen() {
    // The exchange clears the pointer before the screen is disposed, and limits stopping the music
    // to the case where the winner screen was up.
    if (std::exchange(_winnerscn, nullptr))
        sounds::group(sounds::WINNER_MUSIC).stopAll();
    _screensBase->removeChildren(true);
}

// `onLeave` runs before loadScreen(), so the old level or run is cleared away before the next
// screen is built and reads the shared data.
void Game::answerLoadScreen(Screen& screen, std::function<void()> onLeave) {
    screen.addEventListener(events::LOAD_SCREEN, this,
                            [this, onLeave = std::move(onLeave)](const display::Event& event) {
                                const std::string& next = *event.dataAs<std::string>();
                                base::trace("load screen from a screen: ", next);
                                if (onLeave)
                                    onLeave();
                                loadScreen(next);
                            });
}

void Game::showHome() {
    showLevelLayers(false);
    auto& screen = show<HomeScreen>();
    screen.addEventListener(events::START, this, [this] {
        AnalyticsManager::trackEvent(ActivityId::GAME_START);
        loadScreen(screens::LOADING, 0);
    });
    screen.addEventListener(events::RESUME, this, [this] {
        // With level index 4 saved, the run goes on at index 5, which is just the level for which
        // showLoading() keeps the totals.
        const int next = Global::Data().SavedIndex + 1;
        AnalyticsManager::trackEvent(ActivityId::GAME_RESUME, next);
        loadScreen(screens::LOADING, next);
    });
    screen.addEventListener(events::LINK, this, &Game::handleLink);
    screen.addEventListener(events::HIGH_SCORES, this, [] { api::ZantoroAPI::viewHighScores(); });
    answerLoadScreen(screen);
    RatingPrompt::checkForRating();
}

void Game::showLoading(int levelIndex) {
    // Only the level after the saved one carries the saved run on.
    if (levelIndex == 0 || levelIndex != Global::Data().SavedIndex + 1)
        Global::Data().resetTotals();

    auto& screen = show<LoadingScreen>(levelIndex);
    screen.addEventListener(events::READY, this, [this](const display::Event& event) {
        // In this order: past the last level, loading shows the winner screen, which has to stay.
        removeScreen();
        loadLevel(*event.dataAs<int>());
    });
    // Called last, so that the READY listener is in place however soon loading ends.
    screen.load();
}

void Game::showLevels() {
    auto& screen = show<LevelsScreen>();
    screen.addEventListener(events::LOAD_LEVEL, this, &Game::loadLevelFromScreen);
    answerLoadScreen(screen);
}

// For screens laid over a paused level. Resuming uncovers the level and lets it run on; going to
// another screen gives the level up.
void Game::holdLevel(Screen& screen) {
    screen.addEventListener(events::RESUME, this, [this] {
        removeScreen();
        handleResume();
    });
    answerLoadScreen(screen, [this] { unloadLevel(); });
}

void Game::showIntermission() {
    // `CurrentIndex` still points at the level just won, since loadLevel() is what moves it on;
    // the announced feature is therefore that level's.
    auto& screen = show<IntraLevelScreen>(Global::Data().CurrentLevel().Unlocked);
    screen.addEventListener(events::LOAD_NEXT_LEVEL, this, [this] {
        removeScreen();
        loadNextLevel();
    });
    answerLoadScreen(screen, [this] { unloadLevel(); });
}

void Game::showGameOver(int totalScore) {
    auto& screen = showEndScreen<GameOverScreen>(totalScore);
    screen.addEventListener(events::TRY_AGAIN, this, [this] {
        // A retry goes through the upgrades screen once the level index reaches the first
        // powerup's threshold; below it the level restarts at once.
        if (Global::Data().CurrentIndex >= Constants::POWERUPS_ENABLEDAT[0])
            loadScreen(screens::UPGRADES);
        else
            resetCurrentLevel();
    });
    answerLoadScreen(screen, [this] {
        unloadLevel();
        // Leaving gives up the retry, so the index goes back to the first level. TRY_AGAIN does
        // not come through here and keeps the index that resetCurrentLevel() needs.
        Global::Data().CurrentIndex = 0;
        Global::Data().resetTotals();
    });
}

void Game::showUpgrades() {
    auto& screen = show<UpgradesScreen>();
    screen.addEventListener(events::LOAD_NEXT_LEVEL, this, &Game::resetCurrentLevel);
    screen.addEventListener(events::REWARD, this, &Game::rewardPowerUps);
}

// The restart is handed over as the callback. It rebuilds the powerup buttons, and they read the
// stored stock anew.
void Game::rewardPowerUps(const display::Event& event) {
    Global::Data().recordInAppReward(*event.dataAs<std::string>(), [this] { resetCurrentLevel(); });
}

void Game::showWinner(int totalScore) {
    showLevelLayers(false);
    playWinnerMusic();
    // Remembered so that removeScreen() knows to stop the music started above.
    _winnerscn = &showEndScreen<WinnerScreen>(totalScore);
    _winnerscn->addEventListener(events::LINK, this, &Game::handleLink);
    _winnerscn->addEventListener(events::MUTE, this, &Game::handleMute);
    // No unloading here: handleWinnerScreen() does that itself right after showing the screen.
    answerLoadScreen(*_winnerscn, [] { Global::Data().resetTotals(); });
}

} // namespace game
