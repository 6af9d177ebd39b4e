#include "platform/display/Easing.h"

#include <cmath>
#include <numbers>

namespace display {
namespace {

double cube(double value) {
    return value * value * value;
}

/// A fall and three ever lower hops, all under the same gravity.
double bounce(double ratio) {
    const double time = ratio * 2.75;
    const auto hop = [time](double top, double halfLength) {
        return 1 + (time - top) * (time - top) - halfLength * halfLength;
    };
    if (time < 1)
        return hop(0, 1);
    if (time < 2)
        return hop(1.5, 0.5);
    return time < 2.5 ? hop(2.25, 0.25) : hop(2.625, 0.125);
}

/// A spring that is let go: from 1 it swings about 0 and dies down.
double spring(double time) {
    constexpr double PERIOD = 0.3;
    return std::exp2(-10 * time) * std::cos(2 * std::numbers::pi * time / PERIOD);
}

} // namespace

double ease(Easing easing, double ratio) {
    if (ratio <= 0)
        return 0;
    if (ratio >= 1)
        return 1;
    switch (easing) {
    case Easing::Linear: break;
    case Easing::EaseIn: return cube(ratio);
    case Easing::EaseOut: return 1 - cube(1 - ratio);
    case Easing::EaseOutBounce: return bounce(ratio);
    case Easing::EaseInOutElastic: return ratio < 0.5 ? spring(1 - 2 * ratio) / 2 : 1 - spring(2 * ratio - 1) / 2;
    }
    return ratio;
}

} // namespace display
