#pragma once

namespace game {

/// The stored form of one level's best result.
struct SavedLevel {
    int LevelIndex = 0;
    int HighScore = 0;
    int HighScoreMatches = 0;
    int HighScoreCombos = 0;
    bool Completed = false;

    bool operator==(const SavedLevel&) const = default;
};

} // namespace game
