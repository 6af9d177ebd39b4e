#pragma once

#include "tools/autoplay/Trials.h"

#include <string>

namespace bot {

/// How the bot fared in the games of one level. Shares are in percent.
struct LevelReport {
    int number = 0;
    double wins = 0;
    double noMoves = 0;
    /// Medians, of the games won and lost alike.
    double moves = 0;
    double seconds = 0;
    /// Of the wins.
    double timeBonuses = 0;
};

/// There must be at least one outcome.
LevelReport summarize(int levelIndex, std::span<const Outcome> outcomes);

/// A header, and a line for each level.
std::string formatTable(std::span<const LevelReport> reports);

/// An SVG document with a bar chart for each column of the table.
std::string formatPlot(std::span<const LevelReport> reports, std::string_view title);

} // namespace bot
