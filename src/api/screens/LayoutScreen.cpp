/*
 * Builds the overlay's frame, registers the sign-in screens and connects both to the client. The
 * player's choices arrive through the header's actions and the screens' outcome callbacks, the
 * client's news through the UI callbacks; both lead to methods that switch the screen or update
 * the header. The navigator holds the screens, while the registrations keep what is set on a
 * screen before use.
 */
#include "api/screens/LayoutScreen.h"

#include "api/Assets.h"
#include "api/auth/FirstUse.h"
#include "api/auth/Login.h"
#include "api/auth/Signup.h"
#include "api/auth/StatusScreens.h"
#include "api/remote/RemoteAPI.h"
#include "api/screens/Widgets.h"
#include "api/screens/ZTAlert.h"
#include "platform/base/Log.h"
#include "platform/display/Display.h"
#include "platform/ui/images/TiledImage.h"

namespace api::screens {
namespace {

/// The screens begin under the header's shadow, 8 points above the end of its 50.
constexpr double CONTENT_TOP = 42;
constexpr double SLIDE_SECONDS = 0.6;

} // namespace

LayoutScreen::LayoutScreen(std::function<void()> showCallback, std::function<void()> hideCallback,
                           const std::optional<display::Rect>& viewPort)
    : _showCallback(std::move(showCallback)), _hideCallback(std::move(hideCallback)) {
    const display::Stage& whole = display::Display::current().stage();
    clipRect = viewPort;
    // Without a viewport the overlay takes the whole stage, and clipRect stays empty.
    build(viewPort.value_or(
        display::Rect{0, 0, static_cast<double>(whole.stageWidth), static_cast<double>(whole.stageHeight)}));
    addSignInScreens();
    // Has to follow the other two steps. Installing the progress callback asks the client for a
    // report right away, which needs _header, and other news may open a screen that must be
    // registered by then.
    loadAPI();
    RemoteAPI::trackEvent(activity::OVERLAY_BUILT);
}

void LayoutScreen::build(const display::Rect& area) {
    _background->visible = false;
    _background->setPosition(area.x, area.y);
    const auto tiles = _background->add<ui::TiledImage>(Assets::getTexture("ov_bg_block_333"), Assets::textureScale());
    tiles->smoothing = display::Smoothing::Trilinear;
    tiles->setSize(area.width, area.height);
    // A child of the background, so it is hidden and shown together with it.
    _header = _background->add<HeaderBar>(area.width, HeaderBar::Actions{
                                                          .back = [this] { hide(); },
                                                          .signup = [this] { showScreen(keys::SIGNUP); },
                                                          .login = [this] { showScreen(keys::LOGIN); },
                                                          .logout = [this] { logout(); },
                                                      });

    _nav->setPosition(area.x, area.y + CONTENT_TOP);
    // What the top gives up is taken off the height: an area 640 high leaves 598 for the screens,
    // which end at its lower edge.
    _nav->setSize(area.width, area.height - CONTENT_TOP);
    _nav->transitionSeconds = SLIDE_SECONDS;
    _nav->transitionEasing = display::Easing::Linear;
    _nav->addEventListener(ui::events::TRANSITION_COMPLETE, this, &LayoutScreen::onTransitionComplete);
}

void LayoutScreen::addSignInScreens() {
    // The outcome's flag is ignored: for signup and login alike, being called back counts as
    // signed in.
    const Screen::Outcome signedIn = [this](bool) { onLoginSuccess(); };
    const Screen::Outcome handleReconnect = [](bool) {
        base::trace("[LayoutScreen] handleReconnect()");
        RemoteAPI::attemptConnection();
    };
    // The factory captures this, so it reads _signingIn when the screen is made, not at
    // registration.
    addScreen(keys::SIGNUP, {.factory = [this] { return std::make_shared<auth::Signup>(_signingIn); },
                             .callback = signedIn,
                             .activity = activity::SIGNUP_SCREEN});
    addScreen(keys::LOGIN, {.factory = [this] { return std::make_shared<auth::Login>(_signingIn); },
                            .callback = signedIn,
                            .activity = activity::LOGIN_SCREEN});
    addScreen(keys::CONNECTING, {.factory = [] { return std::make_shared<auth::Connecting>(); }});
    addScreen(keys::NOT_CONNECTED,
              {.factory = [] { return std::make_shared<auth::NotConnected>(); }, .callback = handleReconnect});
    // Here the flag matters, since the terms can be declined.
    addScreen(keys::FIRST_USE, {.factory = [] { return std::make_shared<auth::FirstUse>(); },
                                .callback = [this](bool agreed) { onTermsResponse(agreed); },
                                .activity = activity::TERMS_SCREEN});
}

void LayoutScreen::addScreen(std::string_view key, Registration registration) {
    if (registration.isDefault)
        _defaultScreen = key;
    // The prepare function below keeps this reference. _registrations must therefore leave its
    // elements in place when others are added, and an entry must not be erased while the navigator
    // can still show its screen.
    const Registration& kept = _registrations[std::string(key)] = std::move(registration);
    // Cancel leads to HIGH_SCORES from whichever screen raises it. addSignInScreens does not
    // register that key, so a derived class has to.
    _nav->addScreen(key, {.instance = kept.instance,
                          .factory = kept.factory,
                          .events = {{std::string(CANCEL), std::string(keys::HIGH_SCORES)}},
                          .prepare = [&kept](ui::Screen& shown) {
                              // The cast is unchecked: what an instance or factory supplies must
                              // derive from this namespace's Screen, not just from ui::Screen.
                              auto& screen = static_cast<Screen&>(shown);
                              screen.requiresLogin = kept.requiresLogin;
                              screen.callback = kept.callback;
                          }});
}

void LayoutScreen::loadAPI() {
    const auto showLoading = [this](bool isIdle) {
        base::trace("showLoading: hide=", isIdle);
        // The client reports idleness and the header wants busyness, so the flag is turned round.
        _header->setBusy(!isIdle);
    };
    const auto onLoginStatus = [this](const LoginStatusData& data) {
        base::trace("onLoginStatus: ", data.status);
        // The status itself is just logged; updateButtons works out what to offer.
        updateButtons();
    };
    // The first of these calls creates the client if there is none, so the game's name must be set
    // before an overlay is built.
    RemoteAPI::setAPICallback(&UICallbacks::popup, {*this, showPopup});
    RemoteAPI::setAPICallback(&UICallbacks::failed, {*this, [this] { showDefaultScreen(); }});
    RemoteAPI::setAPICallback(&UICallbacks::progress, {*this, showLoading});
    RemoteAPI::setAPICallback(&UICallbacks::connectStatus,
                              {*this, [this](const ConnectStatusData& data) { onConnectionStatus(data.status); }});
    RemoteAPI::setAPICallback(&UICallbacks::loginStatus, {*this, onLoginStatus});
    RemoteAPI::setAPICallback(&UICallbacks::termsNeeded, {*this, [this] { onTermsNeeded(); }});
    // Unlike the slots above, this one goes through the response registry, as a persistent entry,
    // so setDisableCallbacks silences it while the others still run.
    RemoteAPI::setAPILoginNeeded({*this, [this](NoData) { onLoginNeeded(); }});
}

void LayoutScreen::showPopup(const std::string& title, const std::string& text) {
    // ZTAlert takes the text first and the title second, the reverse of this method.
    ZTAlert::show(text, title);
}

} // namespace api::screens
