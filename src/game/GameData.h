#pragma once

#include "game/Level.h"
#include "game/SavedTexts.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace services {
class Storage;
}

namespace game {

/// The types of the stored powerup stock.
namespace powerups {
inline constexpr std::string_view ESPRESSO = "espresso";
inline constexpr std::string_view SHUFFLE = "shuffle";
inline constexpr std::string_view SUPERDRAG = "superdrag";
} // namespace powerups

/// The state that outlives screens and levels. It is read from the local store once; every save is flushed at once,
/// and a store that fails is logged and otherwise ignored.
class GameData {
public:
    /// As a level index, means `CurrentIndex`.
    static constexpr int CURRENT = -1;

    /// `levelData` is the text of the level file. Throws base::InputError when that is malformed.
    GameData(services::Storage& storage, std::string_view levelData);

    int CurrentIndex = 0; ///< The level being played, or the last one played.
    int SavedIndex = -1;  ///< The resume point: the level just won, or -1.
    int TotalScore = 0;
    int TotalMatches = 0;
    int TotalCombos = 0;
    std::vector<Level> Levels;
    RunTotals PrevGame; ///< The run that has just ended, until the next level is loaded.
    std::vector<PowerUpStock> PaidPowerUps;

    Level& getLevel(int levelIndex = CURRENT) { return Levels.at(levelIndex < 0 ? CurrentIndex : levelIndex); }
    Level& CurrentLevel() { return getLevel(); }
    int LevelCount() const { return static_cast<int>(Levels.size()); }
    int LevelCountAll() const { return LevelCount(); }

    /// A level's points never go below 0.
    void addLevelPoints(int points, int levelIndex = CURRENT);
    void resetLevelPoints(int levelIndex = CURRENT);
    void addLevelMatches(int matches, int levelIndex = CURRENT);
    void addLevelCombos(int combos, int levelIndex = CURRENT);
    void addLevelTimerBonus(int levelIndex = CURRENT);
    void updateLevelTime(double time, int levelIndex = CURRENT);
    /// Replaces the best result, better or not; markLevelComplete() stores it.
    void addLevelHighScore(int score, int matches, int combos, int levelIndex = CURRENT);
    void markLevelComplete(int levelIndex = CURRENT);

    void savePlayerData();
    /// Makes the current level the resume point, or with `reset` clears it, and stores it with the totals.
    void saveCurrentTotals(bool reset = false);
    void savePowerUpData();

    void resetSavedIndex();
    void resetTotals();
    /// Ends the run: its numbers move to `PrevGame`.
    void gameOver();
    void clearPrevGame();

    int getPaidPowerUpCount(std::string_view type) const;
    /// Spends one stored unit; false when there is none.
    bool usePaidPowerUp(std::string_view type);
    /// Stores one more unit of the powerup that a reward id stands for; an unknown id grants nothing.
    void recordInAppReward(std::string_view productId, const std::function<void()>& callback = {});

private:
    void loadPlayerData();
    void loadCurrentTotals();
    std::string load(std::string_view key) const;
    void save(std::string_view key, std::string text);

    RunTotals currentTotals() const { return {SavedIndex, TotalScore, TotalMatches, TotalCombos}; }
    bool isLevelIndex(int index) const { return index >= 0 && index < LevelCount(); }

    services::Storage& _storage;
};

} // namespace game
