#pragma once

#include <optional>

namespace game {

/// The stored form of one level's best result.
struct SavedLevel {
    int LevelIndex = 0;
    int HighScore = 0;
    /// None when a stored record lacks the key; loading such a record keeps the level's own value.
    std::optional<int> HighScoreMatches = 0;
    std::optional<int> HighScoreCombos = 0;
    bool Completed = false;

    bool operator==(const SavedLevel&) const = default;
};

} // namespace game
