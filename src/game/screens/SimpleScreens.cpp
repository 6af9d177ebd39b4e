/*
 * Holds the screens that need little code of their own: a picture or popup with a few buttons
 * whose events do the work. Two of them do more. The loading screen waits some frames after load()
 * before it reports ready, and the upgrades screen decides while it is built whether its video can
 * be offered.
 */
#include "game/screens/SimpleScreens.h"

#include "game/Events.h"
#include "game/Global.h"
#include "game/core/GameImage.h"
#include "game/core/GameText.h"
#include "managers/AdManager.h"

#include <cmath>

namespace game {
namespace {

// Counted in frames.
constexpr int WAIT_LENGTH = 10;
/// From the top left of the packs popup.
constexpr display::Point VIDEO_BOX{41, 120};

// Centres the button on the picture's lower edge, half of it hanging below. It reads the button's
// size, so any resizing has to come before.
void hangOnBottomEdge(GameButton& button, const display::Rect& picture) {
    button.setPosition(std::floor(picture.center().x - button.width() / 2),
                       std::floor(picture.bottom() - button.height() / 2));
}

} // namespace

LoadingScreen::LoadingScreen(int levelIndex) : _levelIndex(levelIndex) {
    const auto logo = add<GameImage>("start_screen_logo");
    centerOnBackground(*logo);
    const auto text = add<GameText>(108, 25, fonts::BOLD_24, "brewing...");
    centerOnBackground(*text);
    // Centring has set x already; this moves the text down to four fifths of the logo's height.
    text->y = std::floor(logo->y + logo->height() * 0.8 - text->height() / 2);
}

void LoadingScreen::load() {
    // Let the logo reach the screen before the level build takes the thread.
    afterFrames(WAIT_LENGTH, [this] { dispatch(events::READY, _levelIndex); });
}

HoldScreen::HoldScreen(std::string_view popupTexture) : OverlayScreen(popupTexture) {
    layOutRow({addButton("Button_Resume", events::RESUME), addMenuButton()});
}

CreditsScreen::CreditsScreen() {
    const auto picture = add<GameImage>("creditsscreen_popup_full", hd::scale());
    centerOnBackground(*picture);
    const auto menu = addMenuButton();
    menu->setStandardSize();
    hangOnBottomEdge(*menu, picture->bounds());
}

UpgradesScreen::UpgradesScreen() : OverlayScreen("upgrades_popup") {
    hangOnBottomEdge(*addButton("Button_Skip", events::LOAD_NEXT_LEVEL), popup());

    const auto videoBox = add<GameButton>("chalk-checkbox-video");
    videoBox->setPosition(popup().x + VIDEO_BOX.x, popup().y + VIDEO_BOX.y);
    // Needs both a run that has reached the level of the first powerup and a video that is ready
    // now. This is not checked again while the screen is open. Otherwise the box stays in sight,
    // but faded and disabled.
    if (Global::Data().CurrentIndex >= Constants::POWERUPS_ENABLEDAT[0] &&
        AdManager::isRewardReady(Constants::ADPROVIDER_REWARDKEY)) {
        videoBox->onTouchEnded(this, [this] { showVideo(); });
    } else {
        videoBox->setEnabled(false);
        videoBox->alpha = 0.5;
    }
}

void UpgradesScreen::showVideo() {
    // If the video is no longer ready by the time of the tap, AdManager calls back at once and the
    // reward is sent without it.
    AdManager::showRewardVideo(Constants::ADPROVIDER_REWARDKEY,
                               guard([this] { dispatch(events::REWARD, std::string(Constants::REWARD_ESPRESSO)); }));
}

} // namespace game
