/*
 * Keeps the server connection going: it opens a series of attempts once the terms are agreed,
 * retries failures, and hands each network event to its handler. _status gates the rest, since
 * connect() starts only from NotConnected and requests are sent only while Connected. A success
 * reads the stored requests back and logs in as a guest; a failed series stores them and tells the
 * player.
 */
#include "api/com/APIManager.h"

#include "api/data/Activity.h"
#include "platform/base/Log.h"
#include "platform/display/Display.h"

namespace api {
namespace {

// Retries come on top of the first attempt. Failures that find the count at 0, 1, 2 and 3 start
// another, and the one that finds 4 ends the series, after five attempts.
constexpr int MAX_RETRIES = 4;
constexpr const char* TERMS_FIELD = "userAgreedToTerms";

} // namespace

// _terms is declared before _userAgreedToTerms, so the store exists when the flag is read from it.
// Keep that order in the class.
APIManager::APIManager() : _userAgreedToTerms(_terms.text(TERMS_FIELD) == "true") {
    initServerClient();
}

void APIManager::init(std::string gameName, std::string authkey, int authid) {
    base::trace("[CommMgr] init()");
    _reqAuthkey = std::move(authkey);
    _reqAuthid = authid;
    _reqRoomName = std::move(gameName);
    // The listener looks up _connection when it fires, so it reaches the current object even after
    // a retry has replaced the one of today.
    if (display::Sprite* root = display::Display::current().root())
        root->addEventListener(display::events::REMOVED_FROM_STAGE, this, [this] { _connection->disconnect(); });
    connect();
}

void APIManager::connect() {
    if (!_userAgreedToTerms)
        ui.termsNeeded();
    else if (_status == ConnectStatus::NotConnected)
        startAttempt();
}

// Records the consent, but connects nothing; connect() has to be called again afterwards.
void APIManager::userAgreedToTerms() {
    _userAgreedToTerms = true;
    _terms.setText(TERMS_FIELD, "true");
    _terms.flush();
}

// The argument is true when nothing is busy.
void APIManager::getProgress() const {
    ui.progress(_progressFlags.empty());
}

void APIManager::initServerClient() {
    _connection =
        std::make_unique<ServerConnection>(net::protocol::ZONE, [this](const net::Event& event) { onEvent(event); });
}

// An event type without a branch here does not compile. Retry and resume are accepted without
// effect, so _status stays as it was.
void APIManager::onEvent(const net::Event& event) {
    std::visit(net::Overloaded{
                   [this](const net::ConnectionResult& result) { onConnection(result.success); },
                   [this](const net::ConnectionLost&) { onConnectionLost(); },
                   [](const net::ConnectionRetry&) {},
                   [](const net::ConnectionResume&) {},
                   [this](const net::Login& login) { onLogin(login); },
                   [this](const net::LoginError& error) { onLoginError(error.message); },
                   [this](const net::Logout&) { onLogout(); },
                   [this](const net::ExtensionResponse& answer) { onExtensionResponse(answer); },
                   [this](const net::RoomJoin& join) { onJoinRoom(join.room); },
                   [this](const net::RoomJoinError& error) { onJoinRoomError(error.message); },
                   [this](const net::RoomVariablesUpdate& update) { onRoomVarsUpdate(update); },
               },
               event);
}

void APIManager::startAttempt() {
    _connection->connect();
    _status = ConnectStatus::Connecting;
    updateProgress({Busy::Connect}, true);
    sendConnectStatus();
}

void APIManager::onConnection(bool success) {
    if (success) {
        _status = ConnectStatus::Connected;
        _connectionRetries = 0;
        // Before the guest login, because its answer releases what is waiting in the queues.
        processCachedRequests();
        loginAsGuest();
        sendConnectStatus();
        trackEvent(activity::CONNECTED);
    } else if (_connectionRetries < MAX_RETRIES) {
        if (_connectionRetries == 0)
            sendConnectStatus();
        ++_connectionRetries;
        initServerClient();
        startAttempt();
    } else {
        onSeriesFailed();
    }
}

void APIManager::onSeriesFailed() {
    updateProgress({Busy::Connect, Busy::Login, Busy::Signup, Busy::FacesnapImages}, false);
    cacheRequests();
    _status = ConnectStatus::NotConnected;
    // Set before the callbacks below, which may make requests and must then find them stored.
    _connectionFailed = true;
    sendConnectStatus();
    trackEvent(activity::CONNECTION_FAILED);
    showPopup("Oh, Bananas!", "Before ya get all 'clicky clicky', why\ndon't ya check your interwebs connections?");
}

void APIManager::onConnectionLost() {
    _status = ConnectStatus::NotConnected;
    // Without a room, tracking events and list reads wait again for the next join.
    _currentRoom.reset();
    // What was on the wire will never be answered.
    _signIn = {};
    updateProgress({Busy::Connect, Busy::Login, Busy::Signup, Busy::FacesnapImages}, false);
    sendConnectStatus();
    trackEvent(activity::CONNECTION_LOST);
}

void APIManager::sendConnectStatus() const {
    ui.connectStatus({_status});
}

// Reports only a change between idle and busy. With Connect and Login set, erasing Login is
// silent, and erasing Connect then reports idle.
void APIManager::updateProgress(std::initializer_list<Busy> keys, bool isBusy) {
    const bool wasIdle = _progressFlags.empty();
    for (const Busy key : keys) {
        if (isBusy)
            _progressFlags.insert(key);
        else
            _progressFlags.erase(key);
    }
    if (_progressFlags.empty() != wasIdle)
        getProgress();
}

void APIManager::showPopup(const std::string& title, const std::string& text) {
    if (ui.popup)
        ui.popup(title, text);
    else
        dispatch(POPUP, PopupMessage{title, text});
}

// None stands for an answer that could not be used, and is dropped silently.
void APIManager::respond(const std::optional<Response>& response) const {
    if (response && onResponse)
        onResponse(*response);
}

} // namespace api
