/*
 * Reads a level element's loosely typed parameters as numbers or flags, with a defined answer for
 * a missing one.
 */
#include "game/core/LevelElement.h"

#include "platform/base/Text.h"

#include <cmath>
#include <limits>

namespace game {

double LevelElement::number(std::size_t index) const {
    if (index >= properties.size())
        return std::numeric_limits<double>::quiet_NaN();
    const Property& property = properties[index];
    if (const auto* value = std::get_if<double>(&property))
        return *value;
    if (const auto* text = std::get_if<std::string>(&property))
        return base::textToNumber(*text);
    // Only true gives 1; false and the empty alternative both give 0.
    return property == Property(true) ? 1 : 0;
}

bool LevelElement::flag(std::size_t index) const {
    if (index >= properties.size())
        return false;
    // Text is settled before the numeric test, so "0" is true here although its number is 0.
    if (const auto* text = std::get_if<std::string>(&properties[index]))
        return !text->empty();
    return std::abs(number(index)) > 0;
}

} // namespace game
