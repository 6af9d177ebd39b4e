#pragma once

#include "game/core/Grid.h"
#include "game/core/SpecialTile.h"

#include <optional>

namespace game {

/// A piece as the rules see it. Every piece has a kind, even one whose picture does not show it.
struct Piece {
    int kind = 0;
    SpecialTile special = SPECIALTILE_NONE;

    bool operator==(const Piece&) const = default;
};

/// The pieces of a board; an excluded cell holds none.
using PieceGrid = Grid<std::optional<Piece>>;

/// Whether such a piece is a wildcard, which counts as any kind.
constexpr bool checkSpecialMatchAll(SpecialTile special) {
    return special == SPECIALTILE_BOMB || special == SPECIALTILE_IMMOVABLE;
}

/// Whether the player can pick such a piece up, or push it aside.
constexpr bool isMovable(SpecialTile special) {
    return special != SPECIALTILE_IMMOVABLE && special != SPECIALTILE_INDESTRUCTIBLE;
}

} // namespace game
