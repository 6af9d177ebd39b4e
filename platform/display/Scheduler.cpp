/*
 * Moves tweens along a clock in microseconds that advance() alone drives. A step takes the tweens
 * in the order of their making, carries each through every end that falls within it, and removes
 * the dead ones last. While a callback runs, `_origin` is the moment it was due, and tween() hands
 * that to new tweens as their start.
 */
#include "platform/display/Scheduler.h"

#include "platform/display/ReleaseScope.h"

#include <algorithm>

namespace display {

Tween& Scheduler::tween(const base::Owner& target, double seconds, Easing easing) {
    return *_tweens.emplace_back(std::make_unique<Tween>(target, _origin, seconds, easing));
}

void Scheduler::delayCall(const base::Owner& owner, double seconds, std::function<void()> callback) {
    tween(owner, seconds).onComplete(std::move(callback));
}

void Scheduler::cancel(const base::Owner& owner) {
    for (const auto& tween : _tweens)
        if (tween->_target == &owner)
            tween->_over = true;
}

bool Scheduler::isAnimating(const base::Owner& owner) const {
    return std::ranges::any_of(_tweens, [&](const auto& tween) { return tween->_target == &owner && tween->isLive(); });
}

bool Scheduler::isIdle() const {
    return std::ranges::none_of(_tweens, [](const auto& tween) { return tween->isLive(); });
}

void Scheduler::advance(std::int64_t micros) {
    const ReleaseScope scope;
    _now += micros;
    // By index: callbacks append tweens, and those get the rest of this step.
    for (std::size_t i = 0; i < _tweens.size(); ++i) // NOLINT(modernize-loop-convert)
        advance(*_tweens[i]);
    // What is started between steps counts from the end of this one.
    _origin = _now;
    std::erase_if(_tweens, [](const auto& tween) { return !tween->isLive(); });
}

void Scheduler::advance(Tween& tween) {
    // One step may hold several rounds: with length 100, no pause and a step from 0 to 250, the
    // ends at 100 and 200 both run, and the third round stands at 50.
    while (tween._start < _now && tween.isLive()) {
        const std::int64_t end = tween._start + tween._length;
        _origin = std::min(end, _now);
        tween.moveTo(_origin);
        if (end > _now || !tween.isLive())
            return;

        // A negative pause means no repeat. This and the new start are set before the callback, so
        // a cancel() made there holds.
        tween._over = tween._pause < 0;
        tween._start = end + tween._pause;
        if (tween._onEnd)
            tween._onEnd();
    }
}

} // namespace display
