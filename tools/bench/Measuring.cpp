#include "tools/bench/Measuring.h"

#include "game/LevelFile.h"

#include <fmt/core.h>

#include <fstream>

namespace bench {
namespace {

/// A figure of /proc/PROCESS/status, such as "VmRSS:".
double statusMegabytes(const std::string& process, std::string_view figure) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word && word != figure;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace

double residentMegabytes(const std::string& process) {
    return statusMegabytes(process, "VmRSS:");
}

double peakResidentMegabytes(const std::string& process) {
    return statusMegabytes(process, "VmHWM:");
}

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
