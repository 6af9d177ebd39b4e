#pragma once

#include "game/core/GameButton.h"
#include "game/core/GameRect.h"

#include <any>

namespace game {

/// The names by which screens are asked for.
namespace screens {
inline constexpr std::string_view HOME = "home";
inline constexpr std::string_view LEVELS = "levels";
inline constexpr std::string_view LOADING = "loading";
inline constexpr std::string_view INSTRUCTIONS = "instructions";
inline constexpr std::string_view PAUSE = "pause";
inline constexpr std::string_view INTRA_LEVEL = "intralevel";
inline constexpr std::string_view GAME_OVER = "gameover";
inline constexpr std::string_view UPGRADES = "upgrades";
inline constexpr std::string_view WINNER = "winner";
inline constexpr std::string_view CREDITS = "credits";
} // namespace screens

/// The base of the screens. A screen never removes itself nor opens another: it sends events, and Game answers them.
class Screen : public GameSprite {
public:
    /// Puts the middle of the background on the middle of the area.
    void centerOn(const GameRect& area);

protected:
    /// The background lies at the origin, under everything else.
    explicit Screen(const std::shared_ptr<display::DisplayObject>& background);

    const display::Rect& background() const { return _background; }
    /// The part of the screen that the stage shows.
    display::Rect stageBox() const;

    /// Adds a button that makes the screen send an event.
    std::shared_ptr<GameButton> addButton(std::string_view texture, std::string_view event, std::any data = {});
    /// Adds the button that asks for the home screen.
    std::shared_ptr<GameButton> addMenuButton();
    /// Adds an icon that asks for a web page.
    std::shared_ptr<GameButton> addLink(std::string_view texture, std::string key);

    /// On whole points.
    void centerOnBackground(display::DisplayObject& object) const;

private:
    display::Rect _background;
};

/// A screen that fills the stage with the cafe.
class FullScreen : public Screen {
protected:
    FullScreen();
};

/// A popup over the dimmed level, which no touch reaches meanwhile.
class OverlayScreen : public Screen {
protected:
    explicit OverlayScreen(std::string_view popupTexture);

    const display::Rect& popup() const { return _popup; }
    /// Gives two or three buttons their standard size and spreads them astride the popup's bottom edge.
    void layOutRow(const std::vector<std::shared_ptr<GameButton>>& buttons) const;

private:
    display::Rect _popup;
};

} // namespace game
