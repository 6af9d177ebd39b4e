/*
 * Builds the two screens that close a run by placing the formatted total and the buttons relative
 * to a popup's box. Both constructors create the submit button in any case and take it out through
 * hideSubmit() if submitting is not allowed, the same method that serves once the score is sent.
 * The game-over screen lays its buttons out as a row, while the winner screen pins each one to an
 * edge of its picture or of the stage.
 */
#include "game/screens/EndScreens.h"

#include "animation/GMovieClip.h"
#include "game/Events.h"
#include "game/Global.h"
#include "game/core/GameImage.h"
#include "game/core/GameText.h"
#include "game/hud/MuteButton.h"

#include <cmath>

namespace game {
namespace {

// From the popups' top left.
constexpr display::Rect GAME_OVER_SCORE{128, 130, 190, 50};
constexpr display::Rect WINNER_SCORE{128, 100, 240, 50};

constexpr double WINNER_BUTTON_INSET = 50;
constexpr double SPACING = 10;
constexpr double DANCER_SCALE = 0.9;

// `box` is relative to the popup, and the popup's position is added here: with a popup at 200,
// 100, the game-over score lands at 328, 230.
void addScore(display::Sprite& screen, double score, const display::Rect& popup, const display::Rect& box) {
    const auto text =
        screen.add<GameText>(box.width, box.height, fonts::DIGITS_36, Global::FormatNumberWithCommas(score));
    text->setAlign(display::HAlign::Center, display::VAlign::Top);
    text->setPosition(popup.x + box.x, popup.y + box.y);
}

} // namespace

GameOverScreen::GameOverScreen(double totalScore, bool allowSubmit)
    : OverlayScreen("gameoverscreen_popup"), _menu(addMenuButton()),
      _retry(addButton("Button_Retry", events::TRY_AGAIN)),
      _submit(addButton("Button_SubmitScore", events::POST_SCORE)) {
    addScore(*this, totalScore, popup(), GAME_OVER_SCORE);
    if (allowSubmit)
        layOutRow({_retry, _menu, _submit});
    else
        hideSubmit();
}

// The row is laid out again so that the remaining two buttons do not keep the places of a row of
// three. The member still holds the removed button.
void GameOverScreen::hideSubmit() {
    _submit->removeFromParent();
    layOutRow({_retry, _menu});
}

WinnerScreen::WinnerScreen(double totalScore, bool allowSubmit) {
    const auto picture = add<GameImage>("winnerscreen");
    centerOnBackground(*picture);
    // Replaces the vertical centring: three quarters of the picture lie above the background's
    // middle. With heights of 600 and 400, y is 300 - 300 = 0. The floor keeps y whole.
    picture->y = std::floor(background().height / 2 - picture->height() * 3 / 4);
    // Must be read after the picture has its final place, since the score, both buttons and the
    // dancer are positioned from it.
    const display::Rect popup = picture->bounds();

    const auto menu = addMenuButton();
    // Half of the button hangs below the popup's bottom edge.
    menu->setPosition(popup.x + WINNER_BUTTON_INSET, popup.bottom() - menu->height() / 2);
    addLinks();
    _mute = add<MuteButton>(Global::muteSFX, true);
    _mute->setPosition(stageBox().x + SPACING, stageBox().y + SPACING);
    _submit = addButton("Button_SubmitScore", events::POST_SCORE);
    // Mirrors the menu button: its right edge is 50 in from the popup's right, at the same height.
    _submit->setPosition(popup.right() - WINNER_BUTTON_INSET - _submit->width(), menu->y);
    if (!allowSubmit)
        hideSubmit();
    addScore(*this, totalScore, popup, WINNER_SCORE);
    addDancer(popup);
}

void WinnerScreen::hideSubmit() {
    // Nothing else has to move, as the menu button's place does not depend on this one.
    _submit->removeFromParent();
}

void WinnerScreen::updateMute(bool muted) {
    _mute->update(muted);
}

void WinnerScreen::addLinks() {
    const auto plank = add<GameImage>("startscreen_linksbg");
    // Reaches 5 past the stage's right edge.
    plank->setPosition(stageBox().right() - plank->width() + 5, stageBox().bottom() - plank->height());
    const auto maker = addLink("zt-icon", "moregames");
    const auto twitter = addLink("twitter-icon", "twitter");
    const auto facebook = addLink("facebook-icon", "facebook");

    const double middle = plank->bounds().center().y + 5;
    double left = plank->x + 25;
    // This order, not the order of creation above, sets the icons from left to right. Each is
    // centred on `middle` by its own height, and the next starts 10 after it: an icon 40 wide at
    // 525 puts its neighbour at 575.
    for (const auto& icon : {maker, facebook, twitter}) {
        icon->setPosition(left, middle - icon->height() / 2);
        left += icon->width() + SPACING;
    }
}

void WinnerScreen::addDancer(const display::Rect& popup) {
    const auto dancer = add<GMovieClip>(Assets::getTimeline("perkwell-sheets", "perkwell-animations-winning"));
    // He swings his arms over the buttons, and must not catch their touches.
    dancer->touchable = false;
    dancer->loadAnim("irishjig");
    dancer->setScale(DANCER_SCALE);
    dancer->setPosition(popup.center().x + dancer->width() * 3 / 8, popup.bottom() + dancer->height() / 4);
    dancer->play();
}

} // namespace game
