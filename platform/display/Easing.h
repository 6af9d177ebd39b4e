#pragma once

namespace display {

enum class Easing { Linear, EaseIn, EaseOut, EaseOutBounce, EaseInOutElastic };

/// How far a movement has come when `ratio`, from 0 to 1, of its time is over.
double ease(Easing easing, double ratio);

} // namespace display
