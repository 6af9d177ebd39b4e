#pragma once

#include "game/core/GameSprite.h"
#include "game/core/GameText.h"

namespace game {

/// Shows the level's number and points, and does the scoring: every number that it counts lives in the GameData.
class PointsDisplay : public GameSprite {
public:
    PointsDisplay();

    /// Listens to the board's events::DATA.
    void recordPoints(const display::Event& event);
    /// The level is won, and has its time bonus: settles its score, its best result and the run, and stores them.
    void nextLevel();
    /// The level is lost: only its points count towards the run.
    void gameover();
    void reset();

private:
    void refresh();

    std::shared_ptr<GameText> _text;
};

} // namespace game
