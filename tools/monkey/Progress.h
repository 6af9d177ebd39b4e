#pragma once

#include "game/SavedLevel.h"
#include "platform/services/Storage.h"

#include <string>
#include <vector>

namespace monkey {

/// The saved game, which must never shrink.
class Progress {
public:
    explicit Progress(services::Storage& storage);

    /// Adds a saved run that has won that many levels, and powerups. The application must not have started yet.
    void grant(int levelsWon);
    /// Throws std::runtime_error when a level has lost its completion or some of its high score since the last check.
    void check();
    /// Of all the saved texts. A restart must find the same.
    std::size_t fingerprint() const;

private:
    std::string text(std::string_view key) const { return _store.getText(key).value_or(""); }

    services::Store& _store;
    std::string _checkedText;
    std::vector<game::SavedLevel> _levels;
};

} // namespace monkey
