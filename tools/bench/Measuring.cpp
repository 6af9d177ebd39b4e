#include "tools/bench/Measuring.h"

#include "game/LevelFile.h"

#include <fmt/core.h>

namespace bench {

void saveRunBeforeLargestLevel(services::Storage& storage) {
    std::vector<game::Level> levels = game::loadLevelDataJSON(base::readFile(base::assetDirectory() / "levels.json"));
    // The last level plays itself.
    levels.pop_back();
    const auto largest = std::ranges::max_element(levels, {}, [](const game::Level& level) {
        return level.TileCount() - static_cast<int>(level.Boundary.size());
    });

    services::Store& store = storage.open("zt_perkwell");
    store.setText("savestate",
                  fmt::format(R"({{"SavedIndex": {}, "TotalScore": 0, "TotalMatches": 0, "TotalCombos": 0}})",
                              largest->LevelIndex - 1));
    store.flush();
}

} // namespace bench
