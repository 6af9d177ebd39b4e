/*
 * Holds the player's progress in memory and mirrors it to local storage under three keys: the
 * levels, the run's totals and the paid power-ups. The constructor reads all three. The functions
 * that add or reset a level's points, matches, combos, time or high score change memory only; a
 * save function has to follow. A StorageError is logged in load and save and goes no further, so
 * play continues on what memory holds.
 */
#include "game/GameData.h"

#include "Constants.h"
#include "game/LevelFile.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/services/Storage.h"

#include <algorithm>
#include <array>
#include <limits>

namespace game {
namespace {

constexpr std::string_view STORE = "zt_perkwell";
constexpr std::string_view LEVELS_KEY = "leveldata";
constexpr std::string_view TOTALS_KEY = "savestate";
constexpr std::string_view POWERUPS_KEY = "powerupdata";

struct Reward {
    std::string_view id;
    std::string_view type;
};

constexpr auto REWARDS = std::to_array<Reward>({
    {Constants::REWARD_ESPRESSO, powerups::ESPRESSO},
    {Constants::REWARD_SUPERDRAG, powerups::SUPERDRAG},
    {Constants::REWARD_SHUFFLE, powerups::SHUFFLE},
});

// The deduced return type serves both uses: a const list yields a const entry, a mutable one an
// entry to change. It is null when the type is not listed, and growing the list can leave it
// dangling.
template <typename Stock>
auto* findEntry(Stock& stock, std::string_view type) {
    const auto entry = std::ranges::find(stock, type, &PowerUpStock::type);
    return entry == stock.end() ? nullptr : &*entry;
}

} // namespace

GameData::GameData(services::Storage& storage, std::string_view levelData) : _storage(storage) {
    PaidPowerUps = savedTexts::readPowerUps(load(POWERUPS_KEY));
    // Has to come before loadPlayerData, which writes the saved records into Levels.
    Levels = loadLevelDataJSON(levelData);
    loadPlayerData();
    loadCurrentTotals();
}

void GameData::addLevelPoints(int points, int levelIndex) {
    Level& level = getLevel(levelIndex);
    // Points may be negative, but the sum stops at 0: 50 with -80 added gives 0, not -30.
    level.CurrentPoints = std::max(base::toInt(level.CurrentPoints + points), 0);
}

void GameData::resetLevelPoints(int levelIndex) {
    getLevel(levelIndex).CurrentPoints = 0;
}

void GameData::addLevelMatches(int matches, int levelIndex) {
    getLevel(levelIndex).CurrentMatches += matches;
}

void GameData::addLevelCombos(int combos, int levelIndex) {
    getLevel(levelIndex).CurrentCombos += combos;
}

void GameData::addLevelTimerBonus(int levelIndex) {
    Level& level = getLevel(levelIndex);
    level.CurrentTimerBonus = level.TimerBonusPoints;
}

void GameData::updateLevelTime(double time, int levelIndex) {
    getLevel(levelIndex).CurrentTime = time;
}

// Overwrites the old record without comparing, so the caller has to decide whether the score is a
// new best.
void GameData::addLevelHighScore(int score, int matches, int combos, int levelIndex) {
    Level& level = getLevel(levelIndex);
    level.HighScore = score;
    level.HighScoreMatches = matches;
    level.HighScoreCombos = combos;
}

void GameData::markLevelComplete(int levelIndex) {
    getLevel(levelIndex).Completed = true;
    savePlayerData();
}

void GameData::savePlayerData() {
    std::vector<SavedLevel> records;
    std::ranges::transform(Levels, std::back_inserter(records), &Level::toSave);
    save(LEVELS_KEY, savedTexts::writeLevels(records));
}

void GameData::saveCurrentTotals(bool reset) {
    // Set before currentTotals is called, so that the written text carries the new index.
    SavedIndex = reset ? -1 : CurrentIndex;
    save(TOTALS_KEY, savedTexts::writeTotals(currentTotals()));
}

void GameData::savePowerUpData() {
    save(POWERUPS_KEY, savedTexts::writePowerUps(PaidPowerUps));
}

void GameData::resetSavedIndex() {
    saveCurrentTotals(true);
}

void GameData::resetTotals() {
    TotalScore = TotalMatches = TotalCombos = 0;
    resetSavedIndex();
}

void GameData::gameOver() {
    // The copy has to come before the reset: a run with 900 points leaves 900 in
    // PrevGame.TotalScore and 0 in TotalScore.
    PrevGame = currentTotals();
    resetTotals();
}

void GameData::clearPrevGame() {
    PrevGame = {};
}

int GameData::getPaidPowerUpCount(std::string_view type) const {
    const PowerUpStock* entry = findEntry(PaidPowerUps, type);
    return entry ? entry->count : 0;
}

bool GameData::usePaidPowerUp(std::string_view type) {
    PowerUpStock* entry = findEntry(PaidPowerUps, type);
    if (!entry || entry->count <= 0)
        return false;
    --entry->count;
    savePowerUpData();
    return true;
}

// An unknown product id leaves the stock alone, yet the save and the callback still run. A known
// one adds 1, in a new entry if the type has none, and a count at the int maximum stays there
// instead of overflowing.
void GameData::recordInAppReward(std::string_view productId, const std::function<void()>& callback) {
    if (const auto* reward = std::ranges::find(REWARDS, productId, &Reward::id); reward != REWARDS.end()) {
        PowerUpStock* entry = findEntry(PaidPowerUps, reward->type);
        if (!entry)
            PaidPowerUps.push_back({std::string(reward->type), 1});
        else if (entry->count < std::numeric_limits<int>::max())
            ++entry->count;
    }
    savePowerUpData();
    if (callback)
        callback();
}

// Each record goes to the level that its own LevelIndex names, so the order of the saved records
// does not pick the level, and an index outside the list is skipped.
void GameData::loadPlayerData() {
    for (const SavedLevel& record : savedTexts::readLevels(load(LEVELS_KEY)))
        if (isLevelIndex(record.LevelIndex))
            Levels[record.LevelIndex].loadFromSave(record);
}

void GameData::loadCurrentTotals() {
    const RunTotals totals = savedTexts::readTotals(load(TOTALS_KEY)).value_or(RunTotals{});
    // An index that is no longer a level becomes -1, while the scores are kept as read.
    SavedIndex = isLevelIndex(totals.SavedIndex) ? totals.SavedIndex : -1;
    TotalScore = totals.TotalScore;
    TotalMatches = totals.TotalMatches;
    TotalCombos = totals.TotalCombos;
}

// A key that was never saved and a StorageError give the same result, empty text.
std::string GameData::load(std::string_view key) const {
    try {
        std::string text = _storage.open(STORE).getText(key).value_or("");
        base::trace("loaded ", key, ": ", text);
        return text;
    } catch (const services::StorageError& error) {
        base::warn("local storage load failed: ", error.what());
        return {};
    }
}

void GameData::save(std::string_view key, std::string text) {
    base::trace("saving ", key, ": ", text);
    try {
        services::Store& store = _storage.open(STORE);
        store.setText(key, std::move(text));
        store.flush();
    } catch (const services::StorageError& error) {
        base::warn("local storage save failed: ", error.what());
    }
}

} // namespace game
