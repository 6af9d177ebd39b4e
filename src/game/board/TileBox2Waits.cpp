// Checks, shuffles and the return of input all wait for a still board. That is what keeps it whole: whenever one of
// them runs, each playable cell holds exactly one piece, and no piece is anywhere else.

#include "game/board/TileBox2.h"
#include "platform/base/Log.h"

#include <algorithm>

namespace game {

const TileBox2::Wait TileBox2::ENABLE_DRAGGING{"queueEnableDragging", &TileBox2::enableDragging};
const TileBox2::Wait TileBox2::CHECK_FOR_MATCHES{"queueCheckForMatches", &TileBox2::checkForMatches};
const TileBox2::Wait TileBox2::CHECK_LEVEL_COMPLETE{"queueCheckLevelComplete", &TileBox2::checkLevelComplete};
const TileBox2::Wait TileBox2::RESHUFFLE_TILES{"queueReshuffleTiles", &TileBox2::shuffleTiles};

bool TileBox2::isStill() const {
    return !_firstRun && _tilesInMotion == 0 && _tilesRemoving == 0 && !_dragging;
}

void TileBox2::queue(const Wait& wait) {
    base::trace(wait.name);
    if (isStill()) {
        std::erase(_waits, &wait);
        (this->*wait.action)();
    } else if (std::ranges::find(_waits, &wait) == _waits.end()) {
        _waits.push_back(&wait);
        addEventListener(display::events::ENTER_FRAME, this, &TileBox2::runWaits);
    }
}

void TileBox2::runWaits() {
    for (const Wait* wait : _waits)
        base::trace(wait->name);
    // An action may set the board moving again, or end the waits behind it.
    while (!_waits.empty() && isStill()) {
        const Wait* wait = _waits.front();
        _waits.erase(_waits.begin());
        (this->*wait->action)();
    }
    if (_waits.empty())
        removeEventListener(display::events::ENTER_FRAME, this, &TileBox2::runWaits);
}

void TileBox2::endPlayWaits() {
    // The player has paid for a shuffle, so that one stays.
    std::erase_if(_waits, [](const Wait* wait) { return wait != &RESHUFFLE_TILES; });
}

} // namespace game
