#pragma once

#include "game/core/Screen.h"

namespace game {

class MuteButton;

// The two screens that end a run. Both show its total, and with `allowSubmit` send events::POST_SCORE for it.

/// Sends events::TRY_AGAIN, or asks for the home screen.
class GameOverScreen : public OverlayScreen {
public:
    GameOverScreen(double totalScore, bool allowSubmit);

    /// The score has been sent.
    void hideSubmit();

private:
    std::shared_ptr<GameButton> _menu;
    std::shared_ptr<GameButton> _retry;
    std::shared_ptr<GameButton> _submit;
};

/// Sends events::LINK and, through its mute button, events::MUTE, or asks for the home screen.
class WinnerScreen : public FullScreen {
public:
    WinnerScreen(double totalScore, bool allowSubmit);

    /// The score has been sent.
    void hideSubmit();
    void updateMute(bool muted);

private:
    void addLinks();
    void addDancer(const display::Rect& popup);

    std::shared_ptr<MuteButton> _mute;
    std::shared_ptr<GameButton> _submit;
};

} // namespace game
