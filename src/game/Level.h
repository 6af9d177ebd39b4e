#pragma once

#include "game/SavedLevel.h"
#include "game/core/LevelBase.h"

#include <string>

namespace game {

struct Level : LevelBase {
    /// The feature that is announced after the level and drawn behind its board; empty for none.
    std::string Unlocked;
    /// Above 0: the chance that a new piece is a bomb. Exactly 1 also blows up the whole first fill.
    double BombOverrideRate = -1;

    /// The cells of the whole grid, excluded ones included.
    int TileCount() const { return MaxCols * MaxRows; }

    void loadFromSave(const SavedLevel& saved) {
        HighScore = saved.HighScore;
        Completed = saved.Completed;
        HighScoreMatches = saved.HighScoreMatches.value_or(HighScoreMatches);
        HighScoreCombos = saved.HighScoreCombos.value_or(HighScoreCombos);
    }
    SavedLevel toSave() const { return {LevelIndex, HighScore, HighScoreMatches, HighScoreCombos, Completed}; }
};

} // namespace game
