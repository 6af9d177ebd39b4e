/*
 * Compares the level records in the store with the copy from the last check that passed. The copy
 * and its text are replaced only after the comparison succeeds, so a loss shows against the last
 * good state.
 */
#include "tools/monkey/Progress.h"

#include "game/SavedTexts.h"

#include <algorithm>
#include <stdexcept>

namespace monkey {

using game::SavedLevel;
namespace texts = game::savedTexts;

Progress::Progress(services::Storage& storage) : _store(storage.open("zt_perkwell")) {
    check();
}

void Progress::grant(int levelsWon) {
    // Starts from the known records, so that their high scores stay and the check() below passes.
    std::vector<SavedLevel> levels = _levels;
    levels.resize(std::max<std::size_t>(levels.size(), levelsWon));
    for (int index = 0; index < levelsWon; ++index) {
        levels[index].LevelIndex = index;
        levels[index].Completed = true;
    }
    _store.setText("leveldata", texts::writeLevels(levels));
    // For 3 levels this writes index 2, a total score of 9000 and 3 of each powerup.
    _store.setText("savestate", texts::writeTotals({.SavedIndex = levelsWon - 1, .TotalScore = 3000 * levelsWon}));
    _store.setText("powerupdata", texts::writePowerUps({{"shuffle", levelsWon}, {"superdrag", levelsWon}}));
    _store.flush();
    check();
}

void Progress::check() {
    std::string stored = text("leveldata");
    if (stored == _checkedText)
        return;
    std::vector<SavedLevel> levels = texts::readLevels(stored);
    // Only levels known before are looked up, so a new record passes whatever it holds.
    for (const SavedLevel& before : _levels) {
        const auto now = std::ranges::find(levels, before.LevelIndex, &SavedLevel::LevelIndex);
        if (now == levels.end() || now->HighScore < before.HighScore || (before.Completed && !now->Completed))
            throw std::runtime_error("the record of level " + std::to_string(before.LevelIndex + 1) + " has shrunk");
    }
    _levels = std::move(levels);
    _checkedText = std::move(stored);
}

std::size_t Progress::fingerprint() const {
    return std::hash<std::string>()(text("leveldata") + text("savestate") + text("powerupdata"));
}

} // namespace monkey
