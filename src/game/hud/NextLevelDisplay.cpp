/*
 * Runs the coffee meter on the frame event: each tick may drain the supply and, once it is empty,
 * raise the warning level. Runs from the board flow the other way, through recordPoints() and
 * bump(), paying off warnings before they fill the tank. Pausing detaches the tick, and unpausing
 * shifts the stored times so that the pause does not count towards the delay or the next drain.
 */
#include "game/hud/NextLevelDisplay.h"

#include "game/Events.h"
#include "game/Global.h"
#include "game/core/GameImage.h"
#include "platform/base/Clock.h"
#include "platform/display/Scheduler.h"

namespace game {
namespace {

constexpr double ART_SCALE = 0.5;
/// The part of the dispenser through which the coffee shows.
constexpr display::Point TANK_POSITION{4, 4};
constexpr display::Rect TANK_WINDOW{0, 20, 102, 223};
constexpr double COFFEE_X = 14;
/// How far the coffee sinks from full to empty.
constexpr double COFFEE_TRAVEL = 200;
constexpr double REFILL_ANIM_SPEED = 23.0 / 30;

double now() {
    return static_cast<double>(base::now());
}

double positiveOr(double value, double fallback) {
    // NaN fails the comparison too, and so gives the fallback.
    return value > 0 ? value : fallback;
}

/// True, and noting the time, when there is no last time or more than the interval has passed since.
bool fallsDue(std::optional<double>& last, double interval) {
    if (last && now() <= *last + interval)
        return false;
    // The next interval counts from this frame and not from the missed moment, so a long frame
    // causes one drain, not several in a row.
    last = now();
    return true;
}

} // namespace

NextLevelDisplay::NextLevelDisplay(const MeterSettings& settings) {
    setVars(settings);

    add<GameImage>("coffeedispenser-background", ART_SCALE);
    // The coffee lies between background and foreground, and the clip hides what has sunk out of
    // the window.
    const auto tank = add<display::Sprite>();
    tank->setPosition(TANK_POSITION.x, TANK_POSITION.y);
    tank->clipRect = TANK_WINDOW;
    _coffee = tank->add<GameImage>("coffeedispenser-coffeefill", ART_SCALE);
    _coffee->setPosition(COFFEE_X, COFFEE_TRAVEL);
    add<GameImage>("coffeedispenser-foreground", ART_SCALE);
}

void NextLevelDisplay::setVars(const MeterSettings& settings) {
    // The new settings are built in full before the assignment, so the fallbacks still read the
    // old values.
    _settings = {.timerInterval = settings.timerInterval,
                 .timerPenaltyPercent = settings.timerPenaltyPercent,
                 .initialDelay = positiveOr(settings.initialDelay, 0),
                 .warningInterval = positiveOr(settings.warningInterval, _settings.warningInterval),
                 .difficultyModifier = positiveOr(settings.difficultyModifier, 1),
                 .warningIncrement = positiveOr(settings.warningIncrement, _settings.warningIncrement)};
}

void NextLevelDisplay::start() {
    _hasStarted = true;
    _delayStart = now();
    _lastWarning.reset();
    runClock();
}

void NextLevelDisplay::pause() {
    _pausedAtTime = now();
    hault();
}

void NextLevelDisplay::unpause() {
    if (!_hasStarted) {
        start();
        return;
    }
    // The warning clock is not moved: pausing buys an empty dispenser no time.
    const double pauseLength = now() - _pausedAtTime;
    // Keeps the part of the delay already served: a start at 1000, paused from 4000 to 9000,
    // becomes 6000.
    _delayStart += pauseLength;
    if (_lastPenaltyCheck)
        *_lastPenaltyCheck += pauseLength;
    runClock();
}

void NextLevelDisplay::hault() {
    removeEventListener(display::events::ENTER_FRAME, this, &NextLevelDisplay::timerTick);
}

void NextLevelDisplay::reset() {
    _hasStarted = false;
    // Without a last drain, the next start() waits out the initial delay again.
    _lastPenaltyCheck.reset();
    _lastWarning.reset();
    _supply = {.percent = CoffeeSupply::EMPTY};
    refresh();
}

void NextLevelDisplay::recordPoints(const display::Event& event) {
    const double tilesPerLevel = Global::Data().CurrentLevel().TilesPerLevel;
    for (const MatchPoints& run : *event.dataAs<MatchPointsList>())
        bump(refillFor(run.UnclearedTiles, run.Multiplier, tilesPerLevel, _settings.difficultyModifier));
}

void NextLevelDisplay::bump(double amount) {
    // Read first, because the refill may bring the level to 0, and listeners must hear of that
    // too.
    const bool wasWarning = _supply.warningLevel > 0;
    // With a warning level of 30, a refill of 0.2 pays off up to 60; the surplus of 30 pours in
    // 0.15. Once any refill gets that far, the next empty moment warns without waiting.
    if (_supply.updatePercent(amount))
        _lastWarning.reset();
    if (wasWarning)
        announceWarningLevel();
    refresh();
}

void NextLevelDisplay::runClock() {
    // The interval is checked only here, so raising it from 0 with setVars() takes effect at the
    // next start() or unpause().
    if (_settings.timerInterval > 0)
        addEventListener(display::events::ENTER_FRAME, this, &NextLevelDisplay::timerTick);
}

void NextLevelDisplay::timerTick() {
    // The first drain marks the end of the start delay.
    if (!_lastPenaltyCheck && now() < _delayStart + _settings.initialDelay)
        return;

    if (fallsDue(_lastPenaltyCheck, _settings.timerInterval)) {
        // The penalty is in hundredths: 5 takes the supply from 0.30 to 0.25.
        _supply.penalizePercent(_settings.timerPenaltyPercent);
        dispatchBubbling(events::PENALIZE);
        refresh();
    }
    // Checked after the drain, so the drain that empties the dispenser can warn in the same frame.
    if (_supply.isEmpty() && fallsDue(_lastWarning, _settings.warningInterval)) {
        _supply.warningLevel += _settings.warningIncrement;
        announceWarningLevel();
    }
}

void NextLevelDisplay::announceWarningLevel() {
    dispatchBubbling(events::WARNING_UPDATE, base::numberToText(_supply.warningLevel));
}

void NextLevelDisplay::refresh() {
    // The coffee sinks as y grows: a supply of 0.25 puts it at 150, a full one at 0.
    display::scheduler()
        .tween(*_coffee, REFILL_ANIM_SPEED, display::Easing::EaseInOutElastic)
        .animate(_coffee->y, COFFEE_TRAVEL - COFFEE_TRAVEL * _supply.percent);
}

} // namespace game
