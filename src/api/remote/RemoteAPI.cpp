/*
 * Puts one lazily made client behind static functions and passes its responses to a registry of
 * waiting callbacks. The client, the game name, the registry and the mute flag are shared by the
 * whole program. A request that expects an answer registers its callback first and sends
 * afterwards, so an answer that arrives during the call still finds it. The game name has to be
 * set before the first operation that makes the client, because init() is given it once.
 */
#include "api/remote/RemoteAPI.h"

#include "api/com/APIManager.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/services/Services.h"

namespace api {
namespace {

std::unique_ptr<APIManager> mgr;
std::string gameName;
ResponseCallbacks registry;
bool disableCallbacks = false;

// A response dropped here never reaches the registry, so a one-shot callback keeps waiting and
// takes the next response of its type.
void onResponse(const Response& response) {
    base::trace("onResponse: ", response.type);
    if (disableCallbacks)
        base::trace("Callbacks disabled");
    else
        registry.deliver(response);
}

APIManager& getManager();

// Serves the client's own signal and doAfterLogin alike. The request for a login travels as an
// ordinary response, so the mute flag stops it too.
void onLoginNeeded() {
    base::trace("onLoginNeeded");
    if (!getManager().isLoggedIn())
        onResponse({responses::LOGIN_NEEDED, {}});
}

APIManager& getManager() {
    if (!mgr) {
        mgr = std::make_unique<APIManager>();
        // The hooks are in place before init(), so nothing it raises is missed. mgr is already set
        // as well: a hook that calls getManager() during init() gets this client and does not make
        // a second.
        mgr->onResponse = onResponse;
        mgr->onLoginNeeded = onLoginNeeded;
        mgr->useBinaryHighScores = true;
        mgr->init(gameName);
    }
    return *mgr;
}

} // namespace

// getHighScores and getPlainHighScores read the name at each call, so they use a new one even when
// the client was started with the old.
void RemoteAPI::setGameName(std::string name) {
    gameName = std::move(name);
}

bool RemoteAPI::isConnected() {
    // Without a client the answer is false, and asking does not create one.
    return mgr && mgr->isConnected();
}

bool RemoteAPI::isConnecting() {
    return mgr && mgr->isConnecting();
}

std::optional<std::string> RemoteAPI::CurrUsername() {
    return mgr ? mgr->CurrUsername() : std::nullopt;
}

bool RemoteAPI::hasAgreedToTerms() {
    return getManager().hasAgreedToTerms();
}

void RemoteAPI::userAgreedToTerms() {
    getManager().userAgreedToTerms();
}

void RemoteAPI::attemptConnection() {
    getManager().reconnect();
}

bool RemoteAPI::isUserLoggedIn() {
    return getManager().isLoggedIn();
}

bool RemoteAPI::login(const std::string& username, const std::string& password, const LoginCallback& callback) {
    // Checked before the callback is registered: a refused call must leave no entry behind, or
    // that entry would take the result of the login already under way.
    if (getManager().isSigningIn())
        return false;
    registry.add(responses::LOGIN, callback);
    getManager().login(username, password);
    return true;
}

void RemoteAPI::signup(const std::string& username, const std::string& password, const std::string& email,
                       const LoginCallback& callback) {
    if (getManager().isSigningIn())
        return;
    // One callback waits for two possible answers. If the group is 3 and LOGIN arrives, the
    // SIGNUP_FAILED entry of group 3 goes too, so the callback runs once and does not hear of a
    // later signup's refusal.
    const int both = registry.newGroup();
    registry.add(responses::LOGIN, callback, false, both);
    registry.add(responses::SIGNUP_FAILED, callback, false, both);
    getManager().signup(username, password, email);
}

void RemoteAPI::logout() {
    getManager().logout();
}

void RemoteAPI::doAfterLogin(const LoginCallback& callback) {
    // Registered even when a user is logged in; in that case no login is asked for and the
    // callback stays until a later one.
    registry.add(responses::LOGIN, callback);
    onLoginNeeded();
}

void RemoteAPI::enableBinaryHighScores() {
    getManager().useBinaryHighScores = true;
}

void RemoteAPI::getHighScores(const PhotoListCallback& callback) {
    registry.add(responses::FACESNAP_HIGH_SCORES, callback);
    getManager().getGameVars(gameName, net::protocol::FACESNAP_HIGH_SCORES);
}

void RemoteAPI::getPlainHighScores(const Callback<HighScoreListData<PlayerScore>>& callback) {
    registry.add(responses::HIGH_SCORES, callback);
    getManager().getGameVars(gameName, net::protocol::HIGH_SCORES);
}

void RemoteAPI::getFacesnapImages(const std::string& gameid, const std::vector<std::string>& dataids,
                                  const Callback<FacesnapImagesData>& callback) {
    // Answers are paired with callbacks by type and age, not by gameid or dataids.
    registry.add(responses::FACESNAP_IMAGES, callback);
    getManager().requestPictures(gameid, dataids);
}

void RemoteAPI::submitFacesnapHighScore(const std::string& gameid, double score, const display::Bitmap* bitmap,
                                        const PhotoListCallback& callback, SubmitCallback apiCallback) {
    registry.add(responses::FACESNAP_HIGH_SCORES, callback);
    getManager().submitScore(gameid, base::toInt(score), bitmap, std::move(apiCallback));
}

void RemoteAPI::submitHighScore(const std::string& gameid, double score, const PhotoListCallback& callback,
                                SubmitCallback apiCallback) {
    // The null picture marks a score without a photo. The callback joins the same queue as those
    // of getHighScores, since both wait for the photo list.
    submitFacesnapHighScore(gameid, score, nullptr, callback, std::move(apiCallback));
}

void RemoteAPI::trackEvent(int aid, int dataInt, const std::string& dataVar) {
    getManager().trackEvent(aid, dataInt, dataVar);
}

void RemoteAPI::setAPILoginNeeded(const Callback<NoData>& callback) {
    // Persistent, so it hears of more than one request. The oldest entry of a type takes the
    // response, so a second one registered here hears nothing while the first still has its owner.
    registry.add(responses::LOGIN_NEEDED, callback, true);
}

void RemoteAPI::setDisableCallbacks(bool disable) {
    disableCallbacks = disable;
}

bool RemoteAPI::DisableCallbacks() {
    return disableCallbacks;
}

void RemoteAPI::navigateToURL(const std::string& url, const std::string& tag) {
    // The query is appended as it stands: the url must not have one of its own, and the tag must
    // already be fit for a query.
    const std::string address =
        tag.empty() ? url
                    : url + "?utm_source=ingame&utm_medium=desktop&utm_content=" + tag + "&utm_campaign=zantoroapi";
    // A failure is logged and not reported to the caller.
    if (!services::Services::current().browser->open(address)) {
        base::trace("No browser has opened ", address);
        base::trace("navigateToURL Failed");
    }
}

ResponseCallbacks& RemoteAPI::callbacks() {
    return registry;
}

UICallbacks& RemoteAPI::uiCallbacks() {
    // The slots live in the client, so installing a UI callback creates it, and the game name must
    // be set by then.
    return getManager().ui;
}

void RemoteAPI::reportProgress() {
    getManager().getProgress();
}

} // namespace api
