#include "game/SavedTexts.h"

#include <cstdint>
#include <cstdlib>

/// Any stored text can be read, and what was read survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game::savedTexts;
    const std::string text(data, data + size);
    const auto levels = readLevels(text);
    const auto stock = readPowerUps(text);
    const auto totals = readTotals(text);
    if (readLevels(writeLevels(levels)) != levels || readPowerUps(writePowerUps(stock)) != stock ||
        (totals && readTotals(writeTotals(*totals)) != totals))
        std::abort();
    return 0;
}
