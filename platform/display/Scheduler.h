#pragma once

#include "platform/display/Tween.h"

namespace display {

/// Runs tweens and delayed calls, in the order in which they were made. What a callback starts counts from the moment
/// at which that callback was due, so a chain of them does not drift with the length of the steps.
class Scheduler {
public:
    /// `scheduler().tween(*tab, 1, Easing::EaseOut).animate(tab->x, 40).onComplete(...)`
    Tween& tween(const base::Owner& target, double seconds, Easing easing = Easing::Linear);
    void delayCall(const base::Owner& owner, double seconds, std::function<void()> callback);

    /// Ends the owner's tweens and delayed calls where they stand, without their callbacks.
    void cancel(const base::Owner& owner);
    bool isAnimating(const base::Owner& owner) const;
    bool isIdle() const;

    void advance(std::int64_t micros);

private:
    void advance(Tween& tween);

    std::vector<std::unique_ptr<Tween>> _tweens;
    std::int64_t _now = 0;
    /// When a tween that is made now starts.
    std::int64_t _origin = 0;
};

/// That of the current display.
Scheduler& scheduler();

} // namespace display
