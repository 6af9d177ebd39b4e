/*
 * Moves the client between guest and registered sessions. A login first asks for the user's salt
 * and hashes the password with it, while a signup makes its own salt and hash. Both then log the
 * guest out and log in under the new name, and _signIn.step tells which answer is awaited. A
 * logout outside that switch, or a refused user login, leads back to a guest session.
 */
#include "api/com/APIManager.h"
#include "api/com/CommErrorMsgs.h"
#include "api/com/EncryptLib.h"
#include "api/data/Activity.h"

namespace api {

namespace protocol = net::protocol;

void APIManager::login(const std::string& username, const std::string& password) {
    if (isSigningIn())
        return;
    updateProgress({Busy::Login}, true);
    if (isConnected())
        return sendUserSaltRequest(username, password);
    // A later call replaces the waiting login, so the last one counts. It is taken up after the
    // guest login.
    _queuedLogin = {username, password};
    connect();
}

// The password stays here, since only the user's name goes out with this request.
void APIManager::sendUserSaltRequest(const std::string& username, const std::string& password) {
    _signIn = {SignInStep::Salt, username, password};
    _connection->sendRequest(net::ExtensionRequest{protocol::USER_SALT, {{"Username", username}}});
}

void APIManager::signup(const std::string& username, const std::string& password, const std::string& email) {
    if (isSigningIn())
        return;
    updateProgress({Busy::Signup}, true);
    if (isConnected())
        return sendSignUpRequest({username, password, email});
    _queuedSignup = {username, password, email};
    connect();
}

void APIManager::sendSignUpRequest(const Credentials& newUser) {
    const auto& [username, password, email] = newUser;
    // An incomplete form takes the path of a refused signup, without a request.
    if (username.empty() || password.empty() || email.empty())
        return handleSignUpError("");

    // The salt travels with the hash, so that a later login can ask for it and arrive at the same
    // hash. value() throws if EncryptPassword() gives none for this salt.
    const std::string salt = EncryptLib::GenerateSalt();
    _signIn = {SignInStep::Signup, username, EncryptLib::EncryptPassword(password, salt).value()};
    _connection->sendRequest(net::ExtensionRequest{
        protocol::SIGNUP,
        {{"Username", username}, {"PasswordEnc", _signIn.password}, {"PasswordSalt", salt}, {"Email", email}}});
}

// Leaves _signIn.step alone, which is how onLogout() tells this from a switch to a user. Login
// stays busy until the next session is there.
void APIManager::logout() {
    updateProgress({Busy::Login}, true);
    _connection->logout();
}

// Set by guest logins too, so a name here does not mean a registered user; isLoggedIn() tells
// that.
std::optional<std::string> APIManager::CurrUsername() const {
    return _username.empty() ? std::nullopt : std::optional(_username);
}

void APIManager::setLoggedIn(bool loggedIn) {
    _isLoggedIn = loggedIn;
    ui.loginStatus({loggedIn});
}

// Only an id above 0 is sent as the name: 42 becomes "42", while the default of -1 gives an empty
// name.
void APIManager::loginAsGuest() {
    _isLoggingIn = true;
    _connection->login(_reqAuthid > 0 ? std::to_string(_reqAuthid) : "", _reqAuthkey);
}

// A signup goes before a login, which then keeps waiting. Each slot is emptied before its call, so
// it cannot run twice.
void APIManager::runQueuedSignIn() {
    if (isSigningIn())
        return;
    if (const auto newUser = std::exchange(_queuedSignup, std::nullopt))
        signup(newUser->username, newUser->password, newUser->email);
    else if (const auto user = std::exchange(_queuedLogin, std::nullopt))
        login(user->username, user->password);
}

void APIManager::processUserSaltResponse(const net::ServerObject& answer) {
    // A late answer, for a sign-in that has ended or moved on, must not disturb the current one.
    if (_signIn.step != SignInStep::Salt)
        return;
    // A missing salt counts as ERROR. The codes have to be sorted out before hashing: USERNOTFOUND
    // and PWDRESET have 12 and 8 letters, both multiples of four, and would pass as salts.
    const std::string salt = answer.get<std::string>("PasswordSalt").value_or("ERROR");
    // Two of the codes happen to be good Base64.
    const bool isCode = salt == "ERROR" || salt == "USERNOTFOUND" || salt == "PWDRESET";
    if (const auto hash = isCode ? std::nullopt : EncryptLib::EncryptPassword(_signIn.password, salt)) {
        _signIn.password = *hash;
        switchToUser();
    } else {
        handleUserSaltError(salt);
    }
}

void APIManager::processSignUpResponse(const net::ServerObject& answer) {
    if (_signIn.step != SignInStep::Signup)
        return;
    const std::string code = answer.get<std::string>("ReturnValue").value_or("");
    if (code != "SUCCESS")
        return handleSignUpError(code);
    trackEvent(activity::SIGNUP_ACCEPTED);
    switchToUser();
}

// The step is set before the logout, because onLogout() reads it to choose between the user's
// login and a new guest session.
void APIManager::switchToUser() {
    _signIn.step = SignInStep::Logout;
    _connection->logout();
}

void APIManager::onLogout() {
    // Cleared first, so the logout event below is kept by the tracker and not sent to the room
    // just left.
    _currentRoom.reset();
    setLoggedIn(false);
    const bool isSwitch = _signIn.step == SignInStep::Logout;
    trackEvent(activity::LOGOUT, isSwitch ? 0 : 1);
    if (isSwitch)
        return loginAfterGuestLogout();
    clearRequestCredentials();
    loginAsGuest();
}

void APIManager::loginAfterGuestLogout() {
    _signIn.step = SignInStep::Login;
    // The exchange leaves no copy of the hash in _signIn.
    _connection->login(_signIn.username, std::exchange(_signIn.password, {}));
}

void APIManager::onLogin(const net::Login& login) {
    _username = login.userName;
    if (login.isGuest) {
        setLoggedIn(false);
        processQueuedRequests(false, false);
        // After a failed login the player has just seen an error, so the waiting requests do not
        // ask again until a user login has succeeded.
        if (!_queuedAuthRequests.empty() && !_loginErrorOccurred && onLoginNeeded)
            onLoginNeeded();
        updateProgress({Busy::Connect, Busy::Signup, Busy::Login}, false);
        trackEvent(activity::LOGIN, 0);
    } else {
        _userid = login.data.get<int>("UserID").value_or(_userid);
        // Ended before the callbacks run, so one of them may start a new login or signup.
        _signIn = {};
        setLoggedIn(true);
        updateProgress({Busy::Connect, Busy::Signup, Busy::Login}, false);
        _loginErrorOccurred = false;
        trackEvent(activity::LOGIN, 1);
        respond(Response(responses::LOGIN, {.success = true}));
    }
    _isLoggingIn = false;
    // The user's waiting requests are not released above, but in onJoinRoom().
    joinRoom();
}

void APIManager::joinRoom() {
    if (!_reqRoomName.empty() && _reqRoomName != protocol::LOBBY && !_connection->isRoomJoined(_reqRoomName))
        _connection->sendRequest(net::JoinRoomRequest{_reqRoomName});
}

void APIManager::onLoginError(const std::string& message) {
    // Read before endFailedLogin() clears it. A refused guest login is not repeated, which would
    // go round in circles; a refused user has already left the guest session and needs a new one.
    const bool wasGuestLogin = _isLoggingIn;
    _loginErrorOccurred = true;
    endFailedLogin();
    if (!wasGuestLogin)
        loginAsGuest();
    reportSignInError(responses::LOGIN, CommErrorMsgs::forLogin(message));
}

// The salt is asked for while the guest session still stands, so no new guest login is needed.
void APIManager::handleUserSaltError(std::string_view code) {
    endFailedLogin();
    reportSignInError(responses::LOGIN, CommErrorMsgs::forSalt(code));
}

void APIManager::handleSignUpError(std::string_view code) {
    _signIn = {};
    clearRequestCredentials();
    updateProgress({Busy::Signup}, false);
    trackEvent(activity::SIGNUP_ERROR);
    reportSignInError(responses::SIGNUP_FAILED, CommErrorMsgs::forSignup(code));
}

void APIManager::endFailedLogin() {
    _isLoggingIn = false;
    _signIn = {};
    clearRequestCredentials();
    updateProgress({Busy::Login}, false);
    trackEvent(activity::LOGIN_ERROR);
}

void APIManager::clearRequestCredentials() {
    _reqAuthkey.clear();
    _reqAuthid = -1;
}

// The popup and the response carry the same text.
void APIManager::reportSignInError(ResponseType<LoginResultData> type, std::string_view text) {
    systemMessage(std::string(text));
    respond(Response(type, {.success = false, .err = std::string(text)}));
}

} // namespace api
