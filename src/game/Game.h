#pragma once

#include "game/core/GameSprite.h"

#include <array>
#include <functional>
#include <string_view>

namespace display {
class AssetManager;
}

namespace game {

class GameImage;
class MuteButton;
class NextLevelDisplay;
class PointsDisplay;
class PowerupButton;
class Screen;
class ScreenLoadButton;
class TileBox2;
class TimerDisplay;
class WarningDisplay;
class WinnerScreen;
struct Level;
struct LevelElement;

/// The root of the display and the game's only orchestrator. It shows one screen at a time, builds each level from
/// its elements, and answers whatever the screens and the widgets send.
class Game : public display::Sprite {
public:
    /// Loads the manager's queue, and then starts up to the home screen. The manager stays the caller's.
    void loadAssetManager(display::AssetManager& manager);

    /// Replaces the screen on show. `data` is a level index for the loading screen, and a score for the end screens.
    void loadScreen(std::string_view type, int data = 0);

private:
    enum class Phase { Playing, Won, Lost };

    /// A run's first level makes them, its later levels reuse them, and its end drops them.
    /// Each is null until a level has listed it.
    struct Widgets {
        std::shared_ptr<TileBox2> box;
        /// The dispenser.
        std::shared_ptr<NextLevelDisplay> nextlevel;
        std::shared_ptr<WarningDisplay> warning;
        std::shared_ptr<TimerDisplay> timer;
        std::shared_ptr<PointsDisplay> points;
        std::shared_ptr<ScreenLoadButton> menubtn;
        std::shared_ptr<ScreenLoadButton> pausebtn;
        std::shared_ptr<MuteButton> mutebtn;
        /// In the order of Constants::POWERUPS_ENABLEDAT.
        std::array<std::shared_ptr<PowerupButton>, 3> powerups;
    };

    // Game.cpp: start-up, sound and the outside world.
    void init();
    void initGame();
    void createComponents();
    /// Centres the game area on the stage, and when that moved the area, the backdrop on the area.
    void realignViewPort();
    void showLevelLayers(bool shown);
    void handleMute();
    void updateSounds();
    void handleLink(const display::Event& event);
    void submitTotalScore(std::function<void()> onSent);
    void playWinnerMusic();

    // GameScreens.cpp
    template <typename Kind, typename... Arguments>
    Kind& show(Arguments&&... arguments);
    template <typename Kind>
    Kind& showEndScreen(int totalScore);
    void removeScreen();
    bool isScreenShown() const { return _screensBase->numChildren() > 0; }
    /// `onLeave` runs before the screen that was asked for is loaded.
    void answerLoadScreen(Screen& screen, std::function<void()> onLeave = {});
    void showHome();
    void showLoading(int levelIndex);
    void showLevels();
    void holdLevel(Screen& screen);
    void showIntermission();
    void showGameOver(int totalScore);
    void showUpgrades();
    void rewardPowerUps(const display::Event& event);
    void showWinner(int totalScore);

    // GameLevels.cpp
    void loadLevel(int num);
    void loadLevelFromScreen(const display::Event& event);
    void loadNextLevel();
    void resetCurrentLevel();
    void unloadLevel();
    void loadLevelElements(const Level& level);
    void unloadLevelElements();

    // GameWidgets.cpp: each of these makes its widget, or readies the one that the run already has.
    void loadLevelElement(const LevelElement& element, const Level& level);
    GameSprite& buildBoard(const Level& level);
    GameSprite& buildMeter(const LevelElement& element, const Level& level);
    GameSprite& buildWarning();
    GameSprite& buildPoints();
    GameSprite& buildTimer(const LevelElement& element, const Level& level);
    GameSprite& buildPowerup(std::size_t kind, const LevelElement& element, const Level& level);
    ScreenLoadButton& buildMenuButton();
    ScreenLoadButton& buildPauseButton();
    MuteButton& buildMuteButton();
    template <typename Widget>
    void feedRunsTo(Widget& widget);

    // GamePlay.cpp
    void handleLevelReady();
    void handleLevelStart();
    void enablePowerups(bool enabled);
    void pauseGame();
    void handlePause();
    void handleResume();
    void handleNextLevel();
    void handleLevelEnd();
    void handleWinnerScreen();
    void handleNextLevelTimerWarningUpd(const display::Event& event);
    void handleNextLevelPenalize();
    void handleFreakoutStart();
    void handleGameOver();
    void handlePowerupWarning();
    void handlePowerupShuffle();
    void handlePowerupDrag();
    void handlePowerupDragEnd();

    // The layers, from the back.
    std::shared_ptr<display::Sprite> _gameBase;
    /// The backdrop, at the back of _gameBase.
    std::shared_ptr<GameImage> _bg;
    /// Inside _gameBase, over its backdrop.
    std::shared_ptr<display::Sprite> _widgetBase;
    std::shared_ptr<display::Sprite> _tileboxBase;
    std::shared_ptr<display::Sprite> _powerupBase;
    std::shared_ptr<display::Sprite> _textBase;
    std::shared_ptr<display::Sprite> _screensBase;

    Widgets _level;
    Phase _phase = Phase::Playing;
    bool _isGamePaused = false;
    /// Null unless it is the screen on show.
    WinnerScreen* _winnerscn = nullptr;
};

} // namespace game
