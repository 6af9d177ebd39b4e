#pragma once

#include "game/core/LevelElement.h"
#include "game/core/PlayArea.h"
#include "game/core/SpecialTile.h"

#include <vector>

namespace game {

/// A level's definition, its best result, and the numbers of its current play.
struct LevelBase {
    int LevelIndex = -1; ///< The position in the level file.

    int MaxRows = 10; ///< The grid that the shape is made for.
    int MaxCols = 10;
    int StartRows = 10; ///< The part of the grid that is filled and played.
    int StartCols = 10;
    int TileValueMax = 5;      ///< The number of kinds in play.
    double TilesPerLevel = 50; ///< Divides the dispenser's refill.
    int SpecialTileKey = 0;
    double SpecialTileRate = 0.01;
    double TileSize = 40;
    int TimerBonusSeconds = 90; ///< Only stored: the bonus timer takes its length from its element.
    int TimerBonusPoints = 1000;
    std::vector<LevelElement> Elements; ///< In build order.
    Shape Boundary;

    bool Completed = false;
    int HighScore = 0;
    int HighScoreMatches = 0;
    int HighScoreCombos = 0;

    double CurrentScore = 0; ///< Points plus time bonus, once the level has ended.
    double CurrentPoints = 0;
    double CurrentCombos = 0;
    double CurrentMatches = 0;
    double CurrentTime = 0; ///< Milliseconds.
    double CurrentTimerBonus = 0;

    PlayArea playArea() const { return {StartCols, StartRows, Boundary}; }

    /// Clears the numbers of the current play.
    void resetStats() {
        CurrentScore = CurrentPoints = CurrentCombos = CurrentMatches = CurrentTime = CurrentTimerBonus = 0;
    }
};

} // namespace game
