#include "game/hud/CoffeeSupply.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// What is left over from paying off the warnings is poured in at a better rate: a small reward for recovering.
constexpr double WARNINGS_PAID_PER_PERCENT = 3;
constexpr double SURPLUS_PER_DISPENSER = 200;

} // namespace

void CoffeeSupply::penalizePercent(double hundredths) {
    percent = std::fmax(percent - hundredths / 100, EMPTY);
}

bool CoffeeSupply::updatePercent(double amount) {
    if (warningLevel > 0) {
        warningLevel -= amount * 100 * WARNINGS_PAID_PER_PERCENT;
        if (warningLevel >= 0)
            return false;
        amount = -warningLevel / SURPLUS_PER_DISPENSER;
        warningLevel = 0;
    }
    percent = std::min(percent + amount, 1.0);
    return true;
}

double refillFor(double freshCells, double multiplier, double tilesPerLevel, double difficulty) {
    const double share = freshCells * multiplier / (tilesPerLevel * difficulty);
    return std::isnan(share) ? 0 : std::floor(share * 100 + 0.5) / 100;
}

} // namespace game
