#pragma once

#include "api/data/Activity.h"
#include "api/remote/ResponseCallbacks.h"

namespace api {

/// The screens' way to the game server. It makes the one client when an operation first needs it, and hands each of
/// the client's responses to the callback that has waited longest for its type.
class RemoteAPI {
public:
    RemoteAPI() = delete;

    using LoginCallback = Callback<LoginResultData>;
    using PhotoListCallback = Callback<HighScoreListData<FacesnapHighScore>>;
    /// Runs when the score is sent, not when it is answered; never for a score that is stored for later.
    using SubmitCallback = std::function<void()>;

    /// Names the game's room. It does not reach a client that exists.
    static void setGameName(std::string name);

    // These three do not make the client.
    static bool isConnected();
    static bool isConnecting();
    /// The session's user, guest or registered.
    static std::optional<std::string> CurrUsername();

    static bool hasAgreedToTerms();
    /// Makes no connection.
    static void userAgreedToTerms();
    static void attemptConnection();

    /// False in a guest session.
    static bool isUserLoggedIn();
    /// Ignored, callback and all, while a login or a signup is on the wire. Tells whether it went out.
    static bool login(const std::string& username, const std::string& password, const LoginCallback& callback);
    /// Likewise. The callback hears of the refusal, or of the login that follows. The server holds the name and the
    /// address to the rules in platform/net/Protocol.h.
    static void signup(const std::string& username, const std::string& password, const std::string& email,
                       const LoginCallback& callback);
    static void logout();
    /// Waits for the next login's result, and asks for a login unless a user is logged in.
    static void doAfterLogin(const LoginCallback& callback);

    static void enableBinaryHighScores();
    /// Answered by responses::FACESNAP_HIGH_SCORES; at once when the game's room is joined.
    static void getHighScores(const PhotoListCallback& callback = {});
    /// The list without pictures, answered by responses::HIGH_SCORES.
    static void getPlainHighScores(const Callback<HighScoreListData<PlayerScore>>& callback = {});
    static void getFacesnapImages(const std::string& gameid, const std::vector<std::string>& dataids,
                                  const Callback<FacesnapImagesData>& callback = {});
    /// The score loses its fraction. `bitmap` may be null. `callback` waits for the next photo list.
    static void submitFacesnapHighScore(const std::string& gameid, double score, const display::Bitmap* bitmap,
                                        const PhotoListCallback& callback = {}, SubmitCallback apiCallback = {});
    static void submitHighScore(const std::string& gameid, double score, const PhotoListCallback& callback = {},
                                SubmitCallback apiCallback = {});

    /// `aid` is one of api::activity. A number below 0 and an empty text are left out.
    static void trackEvent(int aid, int dataInt = -1, const std::string& dataVar = "");

    /// `setCallback(responses::PLAYER_SCORE, {*this, [this](const PlayerScoreData& data) { ... }}, true)`.
    /// With `override` the type's other callbacks are removed.
    template <typename Data>
    static void setCallback(ResponseType<Data> type, const std::type_identity_t<Callback<Data>>& callback,
                            bool persistent = false, bool override = false) {
        if (override)
            callbacks().removeAll(type.name);
        callbacks().add(type, callback, persistent);
    }
    /// Hears every response of the type as well, whichever callback takes it.
    template <typename Data>
    static void watch(ResponseType<Data> type, const std::type_identity_t<Callback<Data>>& callback) {
        callbacks().watch(type, callback);
    }
    static void setAPILoginNeeded(const Callback<NoData>& callback);
    /// While set, responses are dropped. The UI callbacks still run.
    static void setDisableCallbacks(bool disable);
    static bool DisableCallbacks();

    /// `setAPICallback(&UICallbacks::failed, {*this, [this] { ... }})`.
    template <typename Slot>
    static void setAPICallback(Slot UICallbacks::*type, std::type_identity_t<Slot> callback) {
        uiCallbacks().*type = std::move(callback);
        if constexpr (std::is_same_v<Slot, decltype(UICallbacks::progress)>)
            reportProgress();
    }

    /// Opens the system's browser; a tag adds the campaign's query to the address.
    static void navigateToURL(const std::string& url, const std::string& tag = "");

private:
    static ResponseCallbacks& callbacks();
    static UICallbacks& uiCallbacks();
    static void reportProgress();
};

} // namespace api
