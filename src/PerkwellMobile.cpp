/*
 * Starts the application: the constructor fixes the settings and the stage size, queues the
 * assets, shows the splash and makes a Game the display's root. After that the stage's events
 * drive it. READY removes the splash and starts analytics, while activation and deactivation open
 * and close an analytics session.
 */
#include "PerkwellMobile.h"

#include "Constants.h"
#include "DeviceDetails.h"
#include "StageSize.h"
#include "game/Events.h"
#include "game/Game.h"
#include "game/core/GameImage.h"
#include "game/core/GameText.h"
#include "managers/AnalyticsManager.h"
#include "managers/RatingPrompt.h"
#include "platform/base/Log.h"
#include "platform/display/Display.h"
#include "platform/display/Png.h"
#include "platform/display/StatsDisplay.h"
#include "platform/services/Services.h"

#include <fmt/core.h>

#include <cmath>

namespace game {
namespace {

/// The largest screen that the ordinary splash covers.
constexpr display::Size ORDINARY_SCREEN{1280, 800};

// Takes the longer side as the width however the screen is reported: 480x800 becomes 800x480.
display::Size landscapeScreen() {
    const display::Size screen = display::Display::current().screenSize();
    return {std::max(screen.width, screen.height), std::min(screen.width, screen.height)};
}

// Has to run before sizeStage, which reads Constants::IOS.
void applyDeviceSettings() {
    const DeviceDetails& device = DeviceDetails::getDeviceDetails();
    Constants::IOS = device.iOS();
    Constants::DISABLEFADES = device.isTooSlowForFades();
    Constants::GAMEMODE_DEBUG = settings::DEBUG_MODE;
    Constants::GAME_ICON =
        std::make_shared<display::Bitmap>(display::loadPng(base::assetDirectory() / "embedded/icon.png"));
}

void sizeStage(display::Stage& stage) {
    const display::Size screen = landscapeScreen();
    // The platform can change the result: 1024x768 gives a stage of 768x576 on iOS and of 682x512
    // elsewhere.
    const StageSize size = calcStageSize(screen.width, screen.height, Constants::IOS);
    base::trace("viewPort=(x=0, y=0, w=", screen.width, ", h=", screen.height, ")");
    base::trace("stage=", size.width, "x", size.height, ", scale=", size.scale);
    // Constants and the stage take the same numbers here, so that layout by either agrees.
    Constants::PLAYERWIDTH = stage.stageWidth = size.width;
    Constants::PLAYERHEIGHT = stage.stageHeight = size.height;
}

void showDebugInfo(display::Display& display) {
    const auto stats = display.nativeLayer().add<display::StatsDisplay>(fonts::REGULAR_20.name());
    stats->y = std::floor((Constants::PLAYERHEIGHT - stats->height()) / 2);

    // Cuts the scale to three decimals, so 1.33333 is shown as 1.333.
    const std::string lines = fmt::format("Display: {}x{}\nScale: {}", Constants::PLAYERWIDTH, Constants::PLAYERHEIGHT,
                                          std::trunc(display.pixelsPerPoint().x * 1000) / 1000);
    display.nativeLayer()
        .add<GameText>(200, 40, fonts::REGULAR_20, lines)
        ->setAlign(display::HAlign::Left, display::VAlign::Top);
}

} // namespace

PerkwellMobile::PerkwellMobile() {
    display::Display& display = display::Display::current();
    display::Stage& stage = display.stage();

    services::Services::current().system->setKeepAwake(true);
    applyDeviceSettings();
    RatingPrompt::create();
    sizeStage(stage);
    Assets::enqueueAll(_assets);
    showSplash();

    // Listening starts before the game gets its assets, so READY cannot slip by unheard. Once is
    // enough and needed: handleReady lets go of _splash, and a second run would go through a null
    // pointer.
    stage.addEventListenerOnce(events::READY, this, &PerkwellMobile::handleReady);
    stage.addEventListener(display::events::CONTEXT_CREATED, this, [] { base::trace("NEW CONTEXT CREATED"); });
    stage.addEventListener(display::events::ACTIVATE, this, [] {
        base::trace("application activated");
        AnalyticsManager::startSession();
    });
    stage.addEventListener(display::events::DEACTIVATE, this, [] {
        base::trace("application deactivated");
        AnalyticsManager::endSession();
    });

    const auto game = std::make_shared<Game>();
    display.setRoot(game);
    game->loadAssetManager(_assets);
}

void PerkwellMobile::showSplash() {
    const display::Size screen = landscapeScreen();
    // One side over the limit is enough. A screen of exactly 1280x800 still takes the ordinary
    // picture.
    const bool large = screen.width > ORDINARY_SCREEN.width || screen.height > ORDINARY_SCREEN.height;
    const auto file = base::assetDirectory() / (large ? "embedded/splash-large.png" : "embedded/splash.png");

    // Pixel for pixel, in the middle of the screen.
    _splash = display::Display::current().nativeLayer().add<GameImage>(display::Texture::fromFile(file));
    _splash->centerPivot();
    _splash->setPosition(Constants::PLAYERWIDTH / 2.0, Constants::PLAYERHEIGHT / 2.0);
    // Undoes the stretching of the stage: 1920x1080 has a stage of 960 points across, so a scale
    // of 0.5 puts one picture pixel on one screen pixel. The axes are scaled apart because they
    // can differ slightly: 1280x720 has a stage of 852x480, which gives 0.6656 and 0.6667.
    _splash->scaleX = static_cast<double>(Constants::PLAYERWIDTH) / screen.width;
    _splash->scaleY = static_cast<double>(Constants::PLAYERHEIGHT) / screen.height;
}

void PerkwellMobile::handleReady() {
    _splash->removeFromParent(true);
    _splash.reset();
    AnalyticsManager::init();
    RatingPrompt::countEvent();
    if (Constants::GAMEMODE_DEBUG)
        showDebugInfo(display::Display::current());
}

} // namespace game
