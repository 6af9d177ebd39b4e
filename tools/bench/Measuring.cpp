#include "tools/bench/Measuring.h"

#include "game/LevelFile.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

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

/// The figures of /proc/PROCESS/stat from the third, the state, on.
std::istringstream statFigures(const std::string& process) {
    std::ifstream stat("/proc/" + process + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The name before them, in parentheses, may hold spaces.
    const std::size_t nameEnd = text.rfind(')');
    return std::istringstream(nameEnd == std::string::npos ? "" : text.substr(nameEnd + 1));
}

} // namespace

double residentMegabytes(const std::string& process) {
    return statusMegabytes(process, "VmRSS:");
}

double peakResidentMegabytes(const std::string& process) {
    return statusMegabytes(process, "VmHWM:");
}

bool isRunning(const std::string& process) {
    std::istringstream figures = statFigures(process);
    std::string state;
    // A process that has ended is a zombie until its parent waits for it.
    return figures >> state && state != "Z";
}

double processorSeconds(const std::string& process) {
    std::istringstream figures = statFigures(process);
    std::string skipped;
    for (int figure = 3; figure < 14 && figures >> skipped;)
        ++figure;
    double user = 0;
    double system = 0;
    figures >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double fileMegabytes(const std::vector<std::filesystem::path>& files) {
    std::uintmax_t bytes = 0;
    for (const std::filesystem::path& file : files) {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(file, missing);
        bytes += missing ? 0 : size;
    }
    return static_cast<double>(bytes) / (1U << 20U);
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
