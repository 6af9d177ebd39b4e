#pragma once

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace game {

/// One widget that a level places: the board, a meter, a panel or a button.
struct LevelElement {
    /// A parameter as the level file gives it; null, an array or an object is kept as the empty alternative.
    using Property = std::variant<std::monostate, bool, double, std::string>;

    struct Position {
        double x = 0;
        double y = 0;
    };

    std::string type;
    bool persistsFrom = false;
    bool persistsTo = false;
    Position position;
    std::vector<Property> properties;

    /// A parameter read as a number: a numeric text gives its value, a missing parameter not-a-number.
    double number(std::size_t index) const;
    /// A parameter read as a flag: any text but the empty one is true, even "false".
    bool flag(std::size_t index) const;
};

} // namespace game
