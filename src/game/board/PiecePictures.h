#pragma once

#include "game/board/rules/Piece.h"

#include <array>
#include <string>
#include <string_view>

namespace game::pictures {

inline constexpr std::array<std::string_view, MAX_TILE_KINDS> KINDS{
    "coffeebean", "bagofgrounds", "coffeecup", "espressocup", "muffin", "coffeepress", "coffeepot", "chafer",
};

/// What covers a cell that has never been cleared.
inline constexpr std::string_view CELL = "gamepiecebg";

/// The texture of a plain piece; for a special one, the prefix of its frames.
inline std::string nameOf(Piece piece) {
    std::string kind(KINDS.at(piece.kind));
    switch (piece.special) {
    case SPECIALTILE_BONUS: return kind + "bonus";
    case SPECIALTILE_BOMB: return "bombanim";
    case SPECIALTILE_IMMOVABLE: return "immovableanim";
    case SPECIALTILE_INDESTRUCTIBLE: return kind + "steel";
    default: return kind;
    }
}

} // namespace game::pictures
