/*
 * Computes a run's score from its size and multiplier, with halves rounded up.
 */
#include "game/core/MatchPoints.h"

#include "Constants.h"
#include "platform/base/Text.h"

#include <cmath>

namespace game {

int MatchPoints::score() const {
    return base::toInt(std::floor(Constants::POINTSPERTILE * BasePoints * Multiplier + 0.5));
}

} // namespace game
