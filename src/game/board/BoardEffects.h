#pragma once

#include "game/board/MatchPointAnimation.h"

#include <vector>

namespace game {

/// What a scoring pass shows above the board: each run's points, and the bonus and combo texts.
class BoardEffects : public display::Sprite {
public:
    BoardEffects();

    /// The points rise by one cell from `center`, and fade.
    void executeMatchAnimation(display::Point center, int points, double tileSize);
    /// Each text hides the other.
    void executeBonusAnimation(display::Point center);
    void executeComboAnimation(display::Point center, int runs);

    /// Ends all of them at once.
    void clear();

private:
    void removeMatchAnimation(const MatchPointAnimation& popup);
    void showText(display::Image& text, display::Point center, double fromScale, double toScale);
    void hideTexts();

    std::shared_ptr<display::Sprite> _pointsAnimBase;
    std::vector<std::shared_ptr<MatchPointAnimation>> _popups;
    std::shared_ptr<display::Image> _bonusAnim;
    std::shared_ptr<display::Image> _comboAnim;
};

} // namespace game
