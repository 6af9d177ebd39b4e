#pragma once

#include "Constants.h"

/// With Constants::USEHD, art and fonts come at double size and are drawn at half scale.
namespace game::hd {

template <typename T>
T pick(T standard, T doubleSize) {
    return Constants::USEHD ? doubleSize : standard;
}

/// The scale at which a picture with a double-size twin is drawn, given that of the standard one.
inline double scale(double standard = 1) {
    return pick(standard, standard / 2);
}

} // namespace game::hd
