#pragma once

#include "api/data/PlayerScore.h"
#include "platform/base/Text.h"

// How an entry's numbers read, wherever it is shown.
namespace api {

/// The server ranks only the best ten thousand.
inline std::string rankText(const PlayerScore& entry) {
    return entry.rank() > 0 ? "#" + std::to_string(entry.rank()) : "#10k+";
}

inline std::string scoreText(const PlayerScore& entry) {
    return base::formatWithCommas(entry.score());
}

} // namespace api
