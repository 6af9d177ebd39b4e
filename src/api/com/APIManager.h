#pragma once

#include "api/com/ServerConnection.h"
#include "api/com/Tracker.h"
#include "api/com/WaitingQueue.h"
#include "api/data/Callbacks.h"
#include "api/data/Responses.h"
#include "platform/display/EventDispatcher.h"
#include "platform/net/Protocol.h"

#include <set>

namespace api {

/// The client of the game server: a connection with retries, a session on it, and requests that wait for either.
/// It calls its callbacks from within its own steps, with its state already set, and they may call it back.
class APIManager : public display::EventDispatcher {
public:
    /// Sent, with a PopupMessage, for a popup that no callback takes.
    static constexpr std::string_view POPUP = "popup";

    APIManager();

    std::function<void(const Response&)> onResponse;
    /// A score waits for a registered user.
    std::function<void()> onLoginNeeded;
    UICallbacks ui;
    /// Asks for the pictures in the answer to a score.
    bool useBinaryHighScores = false;

    /// Connects, if the terms are agreed. The game's name is that of its room.
    /// A key and an id above 0 are what the guest login is made with, until the first logout or refusal.
    void init(std::string gameName, std::string authkey = "", int authid = -1);

    // The connection: APIManager.cpp.

    /// Starts a series of attempts, unless the client is connected or connecting. It needs the terms agreed.
    void connect();
    void reconnect() { connect(); }
    bool isConnected() const { return _status == ConnectStatus::Connected; }
    bool isConnecting() const { return _status == ConnectStatus::Connecting; }
    bool hasAgreedToTerms() const { return _userAgreedToTerms; }
    void userAgreedToTerms();
    /// Reports whether anything is busy.
    void getProgress() const;

    // Sessions: APIManagerSessions.cpp.

    /// Without a connection these two wait for one. While isSigningIn() they are ignored.
    void login(const std::string& username, const std::string& password);
    void signup(const std::string& username, const std::string& password, const std::string& email);
    /// A guest session follows.
    void logout();
    /// A login or a signup is on the wire.
    bool isSigningIn() const { return _signIn.step != SignInStep::None; }
    /// False for a guest. A lost connection does not change it; the next session does.
    bool isLoggedIn() const { return _isLoggedIn; }
    std::optional<std::string> CurrUsername() const;

    // Requests and their answers: APIManagerRequests.cpp.

    void requestPictures(const std::string& gameid, const std::vector<std::string>& dataids);
    /// Waits for a registered user. `picture` may be null.
    void submitScore(const std::string& gameid, int score, const display::Bitmap* picture,
                     std::function<void()> onSent = {});
    void trackEvent(int aid, int dataInt = -1, const std::string& dataVar = "");
    /// Reads one of the lists of the room named `game`, now or when that room is joined.
    void getGameVars(const std::string& game, const std::string& type);

private:
    enum class Busy { Connect, Login, Signup, FacesnapImages };

    /// What a login or a signup is waiting for. Either ends with the switch: a logout, and the login with the hash.
    enum class SignInStep { None, Salt, Signup, Logout, Login };
    struct SignIn {
        SignInStep step = SignInStep::None;
        std::string username;
        /// Replaced by its hash as soon as the salt is known.
        std::string password;
    };
    struct Credentials {
        std::string username;
        std::string password;
        std::string email;
    };

    void initServerClient();
    void onEvent(const net::Event& event);
    void startAttempt();
    void onConnection(bool success);
    void onSeriesFailed();
    void onConnectionLost();
    void sendConnectStatus() const;
    void updateProgress(std::initializer_list<Busy> keys, bool isBusy);
    void showPopup(const std::string& title, const std::string& text);
    void systemMessage(const std::string& text) { showPopup("Trundlebot says...", text); }
    void errorMessage(const std::string& text) { showPopup("Crap On a Cracker!", text); }
    void respond(const std::optional<Response>& response) const;

    void setLoggedIn(bool loggedIn);
    void loginAsGuest();
    void runQueuedSignIn();
    void sendUserSaltRequest(const std::string& username, const std::string& password);
    void sendSignUpRequest(const Credentials& newUser);
    void processUserSaltResponse(const net::ServerObject& answer);
    void processSignUpResponse(const net::ServerObject& answer);
    void switchToUser();
    void loginAfterGuestLogout();
    void onLogout();
    void onLogin(const net::Login& login);
    void onLoginError(const std::string& message);
    void joinRoom();
    void handleUserSaltError(std::string_view code);
    void handleSignUpError(std::string_view code);
    void endFailedLogin();
    void clearRequestCredentials();
    void reportSignInError(ResponseType<LoginResultData> type, std::string_view text);

    void sendExtensionRequest(const char* kind, ServerRequestData request);
    void processUserRequest(const ServerRequestData& request);
    void processQueuedRequests(bool incAuthReqs, bool incRoomReqs);
    void cacheRequests();
    void processCachedRequests();
    void processQueuedRoomVarsRequests(const std::string& room);
    void processCachedTrackingEvents();
    void onExtensionResponse(const net::ExtensionResponse& answer);
    void onJoinRoom(const std::string& room);
    void onJoinRoomError(const std::string& message);
    void onRoomVarsUpdate(const net::RoomVariablesUpdate& update);
    void processRoomVarResponse(const std::string& type, const std::string& room);
    bool isJoinedGameRoom() const { return _currentRoom && _currentRoom != net::protocol::LOBBY; }

    std::unique_ptr<ServerConnection> _connection;
    ConnectStatus _status = ConnectStatus::NotConnected;
    /// Failed attempts since the last connection.
    int _connectionRetries = 0;
    /// A whole series has failed in this run. From then on a request starts no connection, but is stored.
    bool _connectionFailed = false;
    std::set<Busy> _progressFlags;
    LocalStore _terms{"zt_api_termsagreed"};
    bool _userAgreedToTerms;

    std::string _reqRoomName;
    /// The room joined last.
    std::optional<std::string> _currentRoom;
    std::string _username;
    int _userid = 0;
    bool _isLoggedIn = false;
    /// A guest login is under way.
    bool _isLoggingIn = false;
    /// Keeps the guest session that follows a failed login from asking for a login again.
    bool _loginErrorOccurred = false;
    std::string _reqAuthkey;
    int _reqAuthid = -1;
    SignIn _signIn;
    std::optional<Credentials> _queuedLogin;
    std::optional<Credentials> _queuedSignup;

    LocalStore _requestCache{"zt_api_cachedreqs"};
    WaitingQueue<QueuedRequestData> _queuedRequests{_requestCache, "requests"};
    WaitingQueue<QueuedRequestData> _queuedAuthRequests{_requestCache, "authrequests"};
    WaitingQueue<RoomVarsRequestData> _queuedRoomVarsRequests{_requestCache, "roomrequests"};
    Tracker _tracker;
};

} // namespace api
