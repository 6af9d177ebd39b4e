#pragma once

#include "game/board/MatchPointAnimation.h"
#include "game/board/Pool.h"
#include "game/board/Tile.h"
#include "game/board/TileBg.h"

namespace game {

// The pools outlive the boards; each new board sizes them again.
inline Pool<Tile> TilePool("TilePool");
inline Pool<TileBg> TileBgPool("TileBgPool", PoolTrace::None);
inline Pool<MatchPointAnimation> MatchPointPool("MatchPointPool", PoolTrace::Changes);

} // namespace game
