#pragma once

#include <string>

namespace game {

/// A playable level object. Keys in `changes` (`"key": value, ...`) replace its own, as the later of two keys holds.
inline std::string levelText(const std::string& changes = "") {
    return R"({"ID": 9, "maxRows": 10, "maxCols": 12, "startRows": 9, "startCols": 11, "tileValueMax": 4,
               "tilesPerLevel": 49, "specialTilesKey": 2, "specialTileRate": 0.02, "tileSize": 30,
               "timerBonusSecs": 60, "timerBonusPts": 1250, "boundary": "NONE",
               "elements": [{"type": "TileBox", "x": 315, "y": 102}])" +
           (changes.empty() ? "" : ", " + changes) + "}";
}

} // namespace game
