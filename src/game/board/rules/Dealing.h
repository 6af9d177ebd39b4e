#pragma once

#include "game/Level.h"
#include "game/board/rules/Piece.h"
#include "platform/base/Random.h"

#include <vector>

namespace game {

/// The special state of a new piece. Each entry of the key's table comes up with the chance `SpecialTileRate`.
SpecialTile getSpecialTileValue(const Level& level, base::RandomSequence& random);

/// A level's first pieces. None is of the kind of the nearest piece above it or to its left, if that can be helped.
PieceGrid dealBoard(const Level& level, base::RandomSequence& random);

/// New pieces for one column, from the bottom up; none is of the kind of the one below it.
std::vector<Piece> dealColumn(const Level& level, int count, base::RandomSequence& random);

} // namespace game
