#pragma once

#include <vector>

namespace game {

/// The score record of one run.
struct MatchPoints {
    double BasePoints = 0;  ///< The number of pieces in the run.
    double Multiplier = 1;  ///< Above 1 when a bonus piece took part.
    double MatchCount = 1;  ///< The number of runs scored in the same pass, the bomb sweep included.
    int UnclearedTiles = 0; ///< The run's cells that had never been cleared before.

    /// What the run is worth to the player.
    int score() const;
    bool hasBonus() const { return Multiplier > 1; }

    bool operator==(const MatchPoints&) const = default;
};

/// The runs of one scoring pass, in the order in which they were found; the bomb sweep is last.
using MatchPointsList = std::vector<MatchPoints>;

} // namespace game
