#pragma once

#include <cstdint>

namespace game {

/// What a piece is, besides its kind.
enum SpecialTile : std::uint8_t {
    SPECIALTILE_NONE,
    SPECIALTILE_BONUS,          ///< Doubles the run that holds it.
    SPECIALTILE_BOMB,           ///< A wildcard; its run sweeps every piece of the run's kind off the board.
    SPECIALTILE_IMMOVABLE,      ///< A wildcard that the player cannot move.
    SPECIALTILE_INDESTRUCTIBLE, ///< Steel: cannot be moved or matched; only a bomb sweep removes it.
};

/// A level plays with between two and eight kinds of pieces. With one, a cascade would never end.
inline constexpr int MIN_TILE_KINDS = 2;
inline constexpr int MAX_TILE_KINDS = 8;
/// A level's special-piece key lies between 0 (no special pieces) and this (all of them).
inline constexpr int MAX_SPECIAL_TILE_KEY = 4;

} // namespace game
