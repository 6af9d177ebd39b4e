/*
 * Derives position and volume from the clock at each call, so nothing needs to be advanced between
 * calls.
 */
#include "platform/audio/Playback.h"

#include "platform/base/Clock.h"

#include <algorithm>
#include <cmath>

namespace audio {

namespace {

double now() {
    return static_cast<double>(base::Clock::current().micros()) / 1000;
}

} // namespace

Playback::Playback(double length, bool loops, double volume, double from)
    : _length(length), _loops(loops), _origin(now() - std::max(0.0, from)), _fade{.to = volume} {}

double Playback::played() const {
    return _pausedAt.value_or(now()) - _origin;
}

double Playback::position() const {
    return _loops ? std::fmod(played(), _length) : std::min(played(), _length);
}

double Playback::volume() const {
    const double elapsed = now() - _fade.start;
    // Halfway through a fade from 1 to 0.5 this gives 0.75. A duration of 0 takes the first
    // branch, which also avoids dividing by it.
    return elapsed >= _fade.duration ? _fade.to : std::lerp(_fade.from, _fade.to, elapsed / _fade.duration);
}

bool Playback::hasFadedOut() const {
    return _fade.atZero == AtZero::Stop && _fade.to <= 0 && now() - _fade.start >= _fade.duration;
}

void Playback::fade(double volume, double duration, AtZero atZero) {
    _fade = {.from = this->volume(), .to = volume, .start = now(), .duration = duration, .atZero = atZero};
}

void Playback::pause() {
    if (!_pausedAt)
        _pausedAt = now();
}

void Playback::resume() {
    // Moving the origin by the length of the pause keeps played() unbroken: origin 100, paused at
    // 400 and resumed at 1000 gives origin 700, and still 300 ms played.
    if (_pausedAt)
        _origin += now() - *_pausedAt;
    _pausedAt.reset();
}

} // namespace audio
