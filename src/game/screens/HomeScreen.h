#pragma once

#include "game/core/Screen.h"

namespace game {

/// The title screen. Sends events::START, RESUME, HIGH_SCORES, LINK and LOAD_SCREEN.
class HomeScreen : public FullScreen {
public:
    HomeScreen();

private:
    void addMainButtons();
    void addLinks();
    void slideCreditsTab(const display::Event& event);
    /// Where the credits tab stands with that share of it behind the logo.
    double creditsTabX(double hiddenShare) const;

    std::shared_ptr<GameButton> _creditsTab;
    display::Rect _logo;
};

} // namespace game
