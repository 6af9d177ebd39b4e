#pragma once

#include "platform/base/Owner.h"
#include "platform/display/Easing.h"

#include <cstdint>
#include <vector>

namespace display {

/// One movement on the scheduler. Set it up in the statement that makes it, and keep no reference.
/// It lives as long as its target: a callback that captures something else goes through that owner's guard().
class Tween {
public:
    Tween(const base::Owner& target, std::int64_t start, double seconds, Easing easing);

    /// Moves a number of the target, from the value that it has when the tween starts.
    Tween& animate(double& property, double end);
    Tween& delay(double seconds);
    Tween& onUpdate(std::function<void()> callback);
    Tween& onComplete(std::function<void()> callback);
    /// The tween never completes: each time it ends it calls back, rests for `pause` seconds and starts over.
    Tween& repeatForever(std::function<void()> onRepeat, double pause = 0);

private:
    friend class Scheduler;

    struct Track {
        double* property;
        double from;
        double to;
    };

    bool isLive() const { return !_over && _alive; }
    void moveTo(std::int64_t time);

    const base::Owner* _target;
    base::Lifetime _alive;
    /// In the scheduler's microseconds.
    std::int64_t _start;
    std::int64_t _length;
    /// Negative unless the tween repeats.
    std::int64_t _pause = -1;
    Easing _easing;
    bool _started = false;
    bool _over = false;
    std::vector<Track> _tracks;
    std::function<void()> _onUpdate;
    std::function<void()> _onEnd;
};

} // namespace display
