/*
 * Turns the elements of a level into widgets on the stage. loadLevelElement() picks a build method
 * by the element's type and places the widget it returns. Each build method creates its widget and
 * adds the game's listeners when the handle in `_level` is empty; otherwise it reuses the one from
 * the level before, with new settings where it has any. The board is the source of the runs that
 * feed the meter and the points, so it has to exist before them.
 */
#include "Constants.h"
#include "game/Events.h"
#include "game/Game.h"
#include "game/Global.h"
#include "game/board/TileBox2.h"
#include "game/core/Screen.h"
#include "game/hud/MuteButton.h"
#include "game/hud/NextLevelDisplay.h"
#include "game/hud/PointsDisplay.h"
#include "game/hud/PowerupButton.h"
#include "game/hud/ScreenLoadButton.h"
#include "game/hud/TimerDisplay.h"
#include "game/hud/WarningDisplay.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace game {
namespace {

// Ties an element type of the level file to its entry in the stored stock and to the look of its
// button.
struct PowerupKind {
    std::string_view elementType;
    std::string_view stock;
    PowerupButton::Style style;
};

// These values index `POWERUP_KINDS`, the handlers in buildPowerup(), `_level.powerups` and
// `Constants::POWERUPS_ENABLEDAT`, so the order must be the same in all of them.
enum : std::size_t { ESPRESSO, SHUFFLE, SUPERDRAG };
constexpr auto POWERUP_KINDS = std::to_array<PowerupKind>({
    {"PowerupWarning", powerups::ESPRESSO, {"powerup-espresso", "powerup-espresso-gray", 0, {79, 5}, {124, 19}}},
    {"PowerupShuffle", powerups::SHUFFLE, {"powerup-shuffle", "powerup-shuffle-gray", 0, {76, 10}, {123, 21}}},
    {"PowerupDrag", powerups::SUPERDRAG, {"powerup-drag", "powerup-drag-gray", 10000, {80, 5}, {120, 20}}},
});

/// The meter and the timer give the player this much grace: as long as the pieces take to drop in.
double dropInMillis(const Level& level) {
    // A grid of 8 by 8 gives 64 * 100 = 6400 ms. Cells that the shape excludes are counted too.
    return level.TileCount() * 100.0;
}

} // namespace

// A type that matches nothing is passed over without an error. Elements are built in the order of
// the file, which matters for feedRunsTo().
void Game::loadLevelElement(const LevelElement& element, const Level& level) {
    const auto placeOnStage = [&element](auto& widget) { widget.move(element.position.x, element.position.y); };
    // Most widgets are positioned relative to the game area, the three plain buttons to the stage:
    // with the area at x = 100, an element at x = 20 lands at 120 or at 20.
    const auto placeInArea = [&element](GameSprite& widget) {
        widget.move(Constants::GAMEAREA.x + element.position.x, Constants::GAMEAREA.y + element.position.y);
    };

    const auto* powerup = std::ranges::find(POWERUP_KINDS, element.type, &PowerupKind::elementType);
    if (powerup != POWERUP_KINDS.end())
        placeInArea(buildPowerup(powerup - POWERUP_KINDS.begin(), element, level));
    else if (element.type == "TileBox")
        placeInArea(buildBoard(level));
    else if (element.type == "NextLevel")
        placeInArea(buildMeter(element, level));
    else if (element.type == "Warning")
        placeInArea(buildWarning());
    else if (element.type == "Points")
        placeInArea(buildPoints());
    else if (element.type == "Timer")
        placeInArea(buildTimer(element, level));
    else if (element.type == "MenuButton")
        placeOnStage(buildMenuButton());
    else if (element.type == "PauseButton")
        placeOnStage(buildPauseButton());
    else if (element.type == "MuteButton")
        placeOnStage(buildMuteButton());
}

// Subscribes a widget to the board's runs. On a first build the "TileBox" element must come before
// "NextLevel" and "Points" in the file, or there is no board to listen to and only a trace is
// left. In later levels the board of the level before is still there.
template <typename Widget>
void Game::feedRunsTo(Widget& widget) {
    if (_level.box)
        _level.box->addEventListener(events::DATA, &widget, &Widget::recordPoints);
    else
        base::trace("Points Object, addEventListener Expection: _box not found");
}

GameSprite& Game::buildBoard(const Level& level) {
    auto& box = _level.box;
    // The listeners are added just on creation, because the board stays for the following levels;
    // adding them again on each load could make one event count twice.
    if (!box) {
        box = _tileboxBase->add<TileBox2>();
        box->addEventListener(events::READY, this, &Game::handleLevelReady);
        box->addEventListener(events::NEXT_LEVEL, this, &Game::handleNextLevel);
        box->addEventListener(events::BG_PLAY_END, this, &Game::handleLevelEnd);
    }
    box->loadBackground(level.Unlocked);
    box->load();
    return *box;
}

GameSprite& Game::buildMeter(const LevelElement& element, const Level& level) {
    // The numbers come from fixed places in the element's list, so the order in the level file
    // matters. With an 8 by 8 grid and 500 at place 2, the initial delay is 6400 + 500 = 6900 ms.
    const MeterSettings settings{.timerInterval = element.number(0),
                                 .timerPenaltyPercent = element.number(1),
                                 .initialDelay = dropInMillis(level) + element.number(2),
                                 .warningInterval = element.number(3),
                                 .difficultyModifier = element.number(4),
                                 .warningIncrement = element.number(7)};
    auto& meter = _level.nextlevel;
    if (meter) {
        // The new settings go in before the reset, so that the meter restarts with this level's
        // values and not those of the level before.
        meter->setVars(settings);
        meter->reset();
    } else {
        meter = _widgetBase->add<NextLevelDisplay>(settings);
        meter->addEventListener(events::WARNING_UPDATE, this, &Game::handleNextLevelTimerWarningUpd);
        meter->addEventListener(events::PENALIZE, this, &Game::handleNextLevelPenalize);
        base::trace("nextlevel added");
    }
    feedRunsTo(*meter);
    return *meter;
}

GameSprite& Game::buildWarning() {
    auto& warning = _level.warning;
    if (warning) {
        warning->reset();
    } else {
        warning = _widgetBase->add<WarningDisplay>();
        // A loss comes in two steps: exceeding the warning stops play, and the end of the freakout
        // brings up the game over screen.
        warning->addEventListener(events::WARNING_EXCEEDED, this, &Game::handleFreakoutStart);
        warning->addEventListener(events::FREAKOUT_DONE, this, &Game::handleGameOver);
    }
    return *warning;
}

GameSprite& Game::buildPoints() {
    auto& points = _level.points;
    if (points)
        points->reset();
    else
        points = _textBase->add<PointsDisplay>();
    feedRunsTo(*points);
    return *points;
}

GameSprite& Game::buildTimer(const LevelElement& element, const Level& level) {
    const int seconds = base::toInt(element.number(0));
    // Contains the same grace as the meter's delay: a grid of 6 by 5 adds 3000 ms to the element's
    // own number.
    const int delay = base::toInt(dropInMillis(level) + element.number(1));
    auto& timer = _level.timer;
    if (timer) {
        timer->setVars(seconds, delay);
        timer->reset();
    } else {
        timer = _widgetBase->add<TimerDisplay>(seconds, delay);
    }
    return *timer;
}

// Unlike the other widgets, a powerup button depends on the level's index as well as on its
// element, so availability and count are set again on each load, for a kept button too.
GameSprite& Game::buildPowerup(std::size_t kind, const LevelElement& element, const Level& level) {
    auto& button = _level.powerups[kind];
    if (!button) {
        constexpr std::array HANDLERS{&Game::handlePowerupWarning, &Game::handlePowerupShuffle,
                                      &Game::handlePowerupDrag};
        button = _powerupBase->add<PowerupButton>(POWERUP_KINDS[kind].style);
        // The button's text is a separate object and goes into the text layer, which unloadLevel()
        // empties together with the button's own layer.
        _textBase->addChild(button->getTextLayer());
        button->addEventListener(events::POWERUP, this, HANDLERS[kind]);
        if (kind == SUPERDRAG)
            button->addEventListener(events::END_POWERUP, this, &Game::handlePowerupDragEnd);
        // Lets the button ask at the time of use whether the board still has a shuffle waiting.
        // The board is looked up through `_level` on each call, not captured.
        if (kind == SHUFFLE)
            button->isBusy = [this] { return _level.box && _level.box->isShuffleWaiting(); };
    }

    const bool available = level.LevelIndex >= Constants::POWERUPS_ENABLEDAT[kind];
    if (kind == ESPRESSO)
        base::trace("warning, available = ", available);
    button->update(base::toInt(element.number(1)), base::toInt(element.number(2)));
    button->setAvailable(available);
    // The stored units are added on top of what update() has set, so this must come after it. A
    // negative stock counts as 0, and a button that is not available yet gets none.
    if (available)
        button->increment(std::max(Global::Data().getPaidPowerUpCount(POWERUP_KINDS[kind].stock), 0));
    // Off while the pieces drop in; handleLevelStart() enables the buttons when the board is
    // ready.
    button->setEnabled(false);
    return *button;
}

ScreenLoadButton& Game::buildMenuButton() {
    auto& button = _level.menubtn;
    if (!button) {
        button = _widgetBase->add<ScreenLoadButton>(screens::HOME, "Button_Menu");
        button->setStandardSize();
        // Goes straight home without pausing: the level is unloaded first, so nothing of it runs
        // on behind the home screen.
        button->addEventListener(events::LOAD_SCREEN, this, [this] {
            unloadLevel();
            base::trace("load screen from menu btn");
            loadScreen(screens::HOME);
        });
    }
    return *button;
}

ScreenLoadButton& Game::buildPauseButton() {
    auto& button = _level.pausebtn;
    if (!button) {
        button = _widgetBase->add<ScreenLoadButton>(screens::PAUSE, "Button_Pause");
        button->setStandardSize();
        // handlePause() instead of a direct loadScreen(), since the level has to be held before
        // the screen covers it.
        button->addEventListener(events::LOAD_SCREEN, this, &Game::handlePause);
    }
    return *button;
}

MuteButton& Game::buildMuteButton() {
    auto& button = _level.mutebtn;
    if (!button) {
        button = _widgetBase->add<MuteButton>(Global::muteSFX);
        button->setSize(53, GameButton::STANDARD_HEIGHT);
        button->addEventListener(events::MUTE, this, &Game::handleMute);
    }
    return *button;
}

} // namespace game
