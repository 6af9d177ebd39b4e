/*
 * Tracks a scroll position through a drag, a glide and a spring back into the range from 0 to the
 * maximum. A touch runs through grab(), drag() and release(); after that advance() has to be
 * called with the time passed for as long as isMoving() holds.
 */
#include "platform/ui/core/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double ELASTICITY = 0.5;
// Rates of exponential decay, per second.
constexpr double FRICTION = 2.5;
constexpr double BRAKE = 30;
constexpr double SPRING = 12;

constexpr double MIN_SPEED = 10;
constexpr double MAX_SPEED = 4000;
constexpr double SETTLED = 0.25;
/// A finger that has rested this long throws nothing.
constexpr double REST = 0.1;
/// Moves that come closer together than this say little about speed.
constexpr double MIN_SAMPLE = 0.01;

} // namespace

bool ScrollAxis::isMoving() const {
    return !_dragging && (_velocity != 0 || overshoot(_position) != 0);
}

void ScrollAxis::setMaximum(double maximum) {
    maximum = std::max(0.0, maximum);
    if (maximum == _maximum)
        return;
    _maximum = maximum;
    // Shrinking content pulls the position to the new end at once, except under a finger.
    if (!_dragging)
        _position -= overshoot(_position);
}

void ScrollAxis::jumpTo(double position) {
    _position = std::clamp(position, 0.0, _maximum);
    _velocity = 0;
}

void ScrollAxis::grab(double finger, double time) {
    _dragging = true;
    _velocity = 0;
    // drag() halves what lies past an end, so it is doubled here to avoid a jump. With a maximum
    // of 100, position 110 and finger 50, the origin is 170; drag(50) pulls to 120 and lands on
    // 110 again.
    _origin = finger + _position + overshoot(_position) * (1 / ELASTICITY - 1);
    _sampleFinger = finger;
    _sampleTime = time;
}

void ScrollAxis::drag(double finger, double time) {
    const double pulled = _origin - finger;
    _position = pulled - overshoot(pulled) * (1 - ELASTICITY);

    const double elapsed = time - _sampleTime;
    // The old sample stays, so quick small moves add up until they span enough time.
    if (elapsed < MIN_SAMPLE)
        return;
    const double speed = std::clamp((_sampleFinger - finger) / elapsed, -MAX_SPEED, MAX_SPEED);
    _velocity = elapsed > REST ? speed : std::lerp(_velocity, speed, 0.7);
    _sampleFinger = finger;
    _sampleTime = time;
}

void ScrollAxis::release(double time) {
    _dragging = false;
    // Past an end only the spring acts.
    if (time - _sampleTime > REST || overshoot(_position) != 0)
        _velocity = 0;
}

void ScrollAxis::advance(double seconds) {
    if (!isMoving())
        return;
    _position += _velocity * seconds;
    const double past = overshoot(_position);
    _velocity *= std::exp(-(past == 0 ? FRICTION : BRAKE) * seconds);
    if (std::abs(_velocity) < MIN_SPEED)
        _velocity = 0;
    // The excess decays by time, not by frame: 10 points past the end become about 3 after 0.1
    // seconds. Below SETTLED it drops to zero, which lets isMoving() end.
    const double left = past * std::exp(-SPRING * seconds);
    _position = std::clamp(_position, 0.0, _maximum) + (std::abs(left) < SETTLED ? 0 : left);
}

double ScrollAxis::overshoot(double position) const {
    return position - std::clamp(position, 0.0, _maximum);
}

} // namespace ui
