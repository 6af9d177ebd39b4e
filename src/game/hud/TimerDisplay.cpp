/*
 * Counts played milliseconds and turns them into the whole seconds left, shown on a plate that
 * slides in and out of a clip rectangle. The ENTER_FRAME listener doubles as the running flag:
 * run() adds it and stop() removes it. While it is there, tick() moves elapsed time into the count
 * through account(), then refresh() rewrites the number and ends the countdown at zero.
 */
#include "game/hud/TimerDisplay.h"

#include "game/Global.h"
#include "game/core/GameImage.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/display/Scheduler.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr std::int64_t ACCOUNTING_INTERVAL_MS = 500;
constexpr double SLIDE_SECONDS = 2;

} // namespace

TimerDisplay::TimerDisplay(int seconds, int delayMs)
    : _plate(add<display::Sprite>()), _timerLength(seconds), _timerDelay(delayMs), _accountedAt(base::now()) {
    // The background's size becomes the clip rectangle, so a plate moved down by its full height
    // is out of sight.
    clipRect = _plate->add<GameImage>("gameboard-timer-bg")->bounds();
    _text = _plate->add<GameText>(50, 28, fonts::BOLD_24, "  ");
    _text->setPosition((clipRect->width - _text->width()) / 2, (clipRect->height - _text->height()) / 2);
    _plate->y = clipRect->height;
}

void TimerDisplay::setVars(int seconds, int delayMs) {
    _timerLength = seconds;
    _timerDelay = delayMs;
}

// refresh() comes last because a length of 0 expires at once: its slide out and its stopTimer()
// must then override the slide in and run().
void TimerDisplay::start() {
    _started = true;
    _counted = 0;
    slideTo(0);
    run();
    refresh();
}

void TimerDisplay::pause() {
    // Only play is counted: not the time before the start, nor that since an earlier pause.
    if (!hasEventListener(display::events::ENTER_FRAME))
        return;
    stopTimer();
    refresh();
}

void TimerDisplay::resume() {
    if (!_started)
        start();
    else if (!_expired)
        run();
}

void TimerDisplay::stopTimer() {
    stop();
    account();
}

void TimerDisplay::stop() {
    removeEventListener(display::events::ENTER_FRAME, this, &TimerDisplay::tick);
}

void TimerDisplay::nextLevel() {
    // This counts the last stretch without a refresh(), so _expired still holds what the latest
    // refresh saw.
    stopTimer();
    if (!_expired)
        Global::Data().addLevelTimerBonus();
}

void TimerDisplay::reset() {
    _accountedAt = base::now();
    _counted = 0;
    _started = _expired = false;
    display::scheduler().cancel(*_plate);
    _plate->y = clipRect->height;
    refresh();
}

void TimerDisplay::run() {
    // Moves the mark to now, so that the time spent paused is not counted.
    _accountedAt = base::now();
    addEventListener(display::events::ENTER_FRAME, this, &TimerDisplay::tick);
}

void TimerDisplay::tick() {
    if (base::now() <= _accountedAt + ACCOUNTING_INTERVAL_MS)
        return;
    account();
    refresh();
}

void TimerDisplay::account() {
    _counted += base::now() - std::exchange(_accountedAt, base::now());
    Global::Data().updateLevelTime(static_cast<double>(_counted));
}

void TimerDisplay::refresh() {
    // Rounds up, so a second is taken off as soon as it begins. With a length of 60 and a delay of
    // 3000, a count of 3000 shows 60, 3001 shows 59 and 62001 shows 0.
    const std::int64_t secondsBegun = (std::max<std::int64_t>(_counted - _timerDelay, 0) + 999) / 1000;
    const std::int64_t secondsLeft = std::max<std::int64_t>(_timerLength - secondsBegun, 0);
    if (secondsLeft == 0) {
        _expired = true;
        slideTo(clipRect->height);
        stopTimer();
        base::trace("bonus times up!");
    }
    _text->setText(std::to_string(secondsLeft));
}

void TimerDisplay::slideTo(double plateY) {
    // Drops an unfinished slide, which would otherwise compete for y; the new one sets out from
    // wherever the plate is.
    display::scheduler().cancel(*_plate);
    display::scheduler().tween(*_plate, SLIDE_SECONDS).animate(_plate->y, plateY);
}

} // namespace game
