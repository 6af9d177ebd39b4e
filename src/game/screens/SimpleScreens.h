#pragma once

#include "game/core/Screen.h"

namespace game {

/// Stands in while a run's first level is built. Sends events::READY with the level index, a moment after load().
class LoadingScreen : public FullScreen {
public:
    explicit LoadingScreen(int levelIndex);

    void load();

private:
    int _levelIndex;
};

/// Holds a level: sends events::RESUME, or asks for the home screen.
class HoldScreen : public OverlayScreen {
protected:
    explicit HoldScreen(std::string_view popupTexture);
};

class InstructionsScreen : public HoldScreen {
public:
    InstructionsScreen() : HoldScreen("instructionsscreen_popup") {}
};

class PauseScreen : public HoldScreen {
public:
    PauseScreen() : HoldScreen("pausescreen_popup") {}
};

class CreditsScreen : public FullScreen {
public:
    CreditsScreen();
};

/// Offers an espresso for a video before a retry. Sends events::REWARD after the video, or events::LOAD_NEXT_LEVEL.
class UpgradesScreen : public OverlayScreen {
public:
    UpgradesScreen();

private:
    void showVideo();
};

} // namespace game
