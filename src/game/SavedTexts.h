#pragma once

#include "game/SavedLevel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The resume point and the totals of a run.
struct RunTotals {
    int SavedIndex = -1;
    int TotalScore = 0;
    int TotalMatches = 0;
    int TotalCombos = 0;

    bool operator==(const RunTotals&) const = default;
};

/// The stored units of one powerup.
struct PowerUpStock {
    std::string type;
    int count = 0;

    bool operator==(const PowerUpStock&) const = default;
};

/// The JSON texts of the saved game. Reading never fails: a text that is not what it should be reads as nothing, and
/// a record that lacks a key or has a value of the wrong type is left out, so that it costs no other record.
namespace savedTexts {

std::vector<SavedLevel> readLevels(std::string_view text);
std::string writeLevels(const std::vector<SavedLevel>& levels);

std::optional<RunTotals> readTotals(std::string_view text);
std::string writeTotals(const RunTotals& totals);

std::vector<PowerUpStock> readPowerUps(std::string_view text);
std::string writePowerUps(const std::vector<PowerUpStock>& stock);

} // namespace savedTexts
} // namespace game
