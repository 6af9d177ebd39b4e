/*
 * Decides which screen the overlay shows. Requests come in through show() and moveOn(), which test
 * the terms first and then the connection. A request that fails a test is kept in _nextScreen
 * while a gate screen stands in front. Connection, terms and login events later pick the kept key
 * up again, mostly through waitingScreen(). showScreen() adds the login gate for a single screen,
 * and onTransitionComplete() pairs the onShow() and onHide() calls through _prevScreen.
 */
#include "api/remote/RemoteAPI.h"
#include "api/screens/LayoutScreen.h"
#include "platform/base/Log.h"

#include <utility>

namespace api::screens {
namespace {

bool isStatusScreen(std::string_view key) {
    return key == keys::CONNECTING || key == keys::NOT_CONNECTED;
}

/// Nobody asks for a gate: it only stands in front of the screen that was asked for.
bool isDestination(std::string_view key) {
    // The gates are left out so that a remembered key can never lead back to one. The login and
    // signup screens do count as destinations.
    return !key.empty() && !isStatusScreen(key) && key != keys::FIRST_USE;
}

std::string_view nameOf(ConnectStatus status) {
    return status == ConnectStatus::Connected    ? "CONNECTED"
           : status == ConnectStatus::Connecting ? "CONNECTING"
                                                 : "NOTCONNECTED";
}

} // namespace

void LayoutScreen::show(bool showDefault, std::string_view screen) {
    base::trace("LayoutScreen.show()");
    // Opened before any screen is chosen, since onTransitionComplete() gives no onShow() while the
    // overlay is closed.
    _background->visible = true;
    RemoteAPI::setDisableCallbacks(false);

    if (RemoteAPI::isConnected() && RemoteAPI::hasAgreedToTerms()) {
        if (!screen.empty())
            showScreen(screen);
        if (showDefault)
            showScreen(_defaultScreen);
        if (_showCallback)
            _showCallback();
        else
            dispatch(SHOW);
        _nextScreen.clear();
        return;
    }

    // Only one key is kept, so with showDefault set the screen argument is dropped here. For
    // example, moveOn("facesnap-snapshot") with neither terms nor connection stores that key and
    // shows "firstuse". Agreement calls show() again, which stores the same key and shows
    // "connecting". The Connected status then gets through, shows the snapshot screen and clears
    // the key.
    _nextScreen = showDefault ? _defaultScreen : screen;
    if (!RemoteAPI::hasAgreedToTerms()) {
        showScreen(keys::FIRST_USE);
        return;
    }
    // The screen is set before the attempt, so that a status reported from within
    // attemptConnection() would have the last word. An attempt already under way is not started
    // twice.
    showScreen(keys::CONNECTING);
    if (!RemoteAPI::isConnecting())
        RemoteAPI::attemptConnection();
}

void LayoutScreen::hide() {
    base::trace("hide()");
    // Closed first, so that a moveOn() made from an onHide() below has no effect.
    _background->visible = false;
    RemoteAPI::setDisableCallbacks(true);
    _signingIn.dropOwned();
    // Forgotten because the loop below pays the onHide() that was owed; otherwise the next
    // transition would send it a second time.
    _prevScreen.reset();
    // In the middle of a slide two screens are alive, and both are told. The list holds its own
    // shared pointers, so they outlast whatever an onHide() does to the navigator.
    for (const auto& screen : {_nav->activeScreen(), _nav->leavingScreen()})
        if (screen)
            static_cast<Screen&>(*screen).onHide();
    if (_hideCallback)
        _hideCallback();
    else
        dispatch(HIDE);
    RemoteAPI::trackEvent(activity::OVERLAY_HIDDEN);
}

void LayoutScreen::moveOn(std::string_view key) {
    if (isOpen())
        show(false, key);
}

// An unregistered key is ignored. A screen that needs a login is swapped for the login form, and
// its key waits in showAfterLoginKey for onLoginSuccess().
void LayoutScreen::showScreen(std::string_view key) {
    base::trace("showScreen: ", key);
    const auto registered = _registrations.find(key);
    if (registered == _registrations.end())
        return;
    if (registered->second.requiresLogin && !RemoteAPI::isUserLoggedIn()) {
        showAfterLoginKey = key;
        _nav->showScreen(keys::LOGIN);
        return;
    }

    // A screen that is still sliding in gets its onShow() when it has arrived.
    const bool isShowing = key == _nav->activeScreenID() && !_nav->isSliding();
    // isShowing has to be worked out before this call, which may change both the active screen and
    // the sliding state.
    _nav->showScreen(key);
    if (isShowing) {
        _prevScreen = activeScreen();
        activeScreen()->onShow();
        updateButtons();
    }
}

void LayoutScreen::onTransitionComplete() {
    base::trace("onTransitionComplete");
    updateButtons();
    const std::shared_ptr<Screen> arrived = activeScreen();
    // If the overlay was closed during the slide, the arrived screen gets no onShow() and
    // _prevScreen stays empty. Asking for that screen again later takes the isShowing path in
    // showScreen(), which makes up for it.
    if (isOpen()) {
        const std::shared_ptr<Screen> replaced = std::exchange(_prevScreen, arrived);
        arrived->onShow();
        if (replaced)
            replaced->onHide();
    }
    trackShowScreen(arrived->screenID());
}

void LayoutScreen::trackShowScreen(const std::string& key) const {
    // The optional is tested for presence, so an activity of 0 is tracked too. The key must be
    // registered, because at() throws otherwise.
    if (const std::optional<int>& view = _registrations.at(key).activity)
        RemoteAPI::trackEvent(*view);
}

void LayoutScreen::updateButtons() {
    using Offer = HeaderBar::AccountButton;
    const std::string key = _nav->activeScreenID();
    if (key == keys::SIGNUP)
        _header->offer(Offer::Login);
    else if (key == keys::LOGIN)
        _header->offer(Offer::Signup);
    else
        _header->offer(RemoteAPI::isUserLoggedIn() && !isStatusScreen(key) ? Offer::Logout : Offer::None);
}

std::string LayoutScreen::waitingScreen() const {
    // A request held back by a gate goes before the place where the connection was lost.
    for (const std::string& key : {_nextScreen, _disconnectLastScreenID})
        if (isDestination(key))
            return key;
    return _defaultScreen;
}

void LayoutScreen::onConnectionStatus(ConnectStatus status) {
    base::trace("onConnectionStatus: ", nameOf(status));
    if (status == ConnectStatus::Connected) {
        moveOn(waitingScreen());
        _disconnectLastScreenID.clear();
        return;
    }
    // A sign-in that was on the wire is never answered, and its form must not take the next one's answer.
    if (status == ConnectStatus::NotConnected)
        _signingIn.dropOwned();
    // The target is used rather than the active screen, so that a slide under way counts as
    // finished. When "connecting" is followed by "notconnected", the target is a status screen and
    // the key remembered earlier survives.
    if (const std::string key = _nav->targetScreenID(); isDestination(key))
        _disconnectLastScreenID = key;
    _nav->showScreen(status == ConnectStatus::Connecting ? keys::CONNECTING : keys::NOT_CONNECTED);
}

void LayoutScreen::onTermsResponse(bool agreed) {
    base::trace("onTermsResponse: ", agreed);
    if (agreed)
        moveOn(waitingScreen());
    else
        hide();
}

void LayoutScreen::onLoginNeeded() {
    base::trace("[LayoutScreen] onLoginNeeded");
    // A form whose answer went to somebody else must not take the one that is asked for now.
    _signingIn.dropOwned();
    if (showAfterLoginKey.empty()) {
        const std::string key = _nav->targetScreenID();
        showAfterLoginKey = isDestination(key) ? key : waitingScreen();
    }
    showScreen(keys::LOGIN);
}

void LayoutScreen::onLoginSuccess() {
    // The key is emptied before the screen is shown, because showScreen() may store a new one.
    if (!showAfterLoginKey.empty())
        showScreen(std::exchange(showAfterLoginKey, {}));
}

void LayoutScreen::logout() {
    RemoteAPI::logout();
    show();
}

} // namespace api::screens
