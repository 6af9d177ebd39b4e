#include "platform/display/Tween.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

std::int64_t toMicros(double seconds) {
    return seconds > 0 ? std::llround(seconds * 1e6) : 0;
}

} // namespace

Tween::Tween(const base::Owner& target, std::int64_t start, double seconds, Easing easing)
    // A length of at least one keeps a chain of callbacks moving forward in time.
    : _target(&target), _alive(target.lifetime()), _start(start), _length(std::max<std::int64_t>(toMicros(seconds), 1)),
      _easing(easing) {}

Tween& Tween::animate(double& property, double end) {
    _tracks.push_back({&property, property, end});
    return *this;
}

Tween& Tween::delay(double seconds) {
    _start += toMicros(seconds);
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    _onEnd = std::move(callback);
    return *this;
}

Tween& Tween::repeatForever(std::function<void()> onRepeat, double pause) {
    _onEnd = std::move(onRepeat);
    _pause = toMicros(pause);
    return *this;
}

void Tween::moveTo(std::int64_t time) {
    const double progress = ease(_easing, static_cast<double>(time - _start) / static_cast<double>(_length));
    for (Track& track : _tracks) {
        if (!_started)
            track.from = *track.property;
        // Exact at both ends, so that an object comes to rest on the very point it was sent to.
        *track.property = std::lerp(track.from, track.to, progress);
    }
    _started = true;
    if (_onUpdate)
        _onUpdate();
}

} // namespace display
