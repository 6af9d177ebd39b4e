/*
 * Forwards posts and logins to the platform's sharing service and turns the service's reports into
 * events. Nothing reaches Facebook or Twitter until init() has found the service supported and set
 * _ready. A photo posted without a Facebook login is parked in _fbQueued, and the LoggedIn report
 * sends it through postPhotoToFB() again.
 */
#include "api/social/SocialController.h"

#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace api {
namespace {

constexpr const char* FB_PERMISSIONS = "user_photos";

} // namespace

SocialController::SocialController(std::string facebookAppId)
    : _facebookAppId(std::move(facebookAppId)), _service(services::Services::current().sharing) {}

void SocialController::init() {
    if (!_service->isSupported()) {
        send(NOTSUPPORTED, "");
        return;
    }
    // The flag is raised inside the test because isFacebookSupported() below depends on it. A
    // second init() skips the setup and only sends READY again. The listener goes in before
    // initFacebook(), so that reports caused by that call are heard.
    if (!std::exchange(_ready, true)) {
        _service->setReportListener(guard([this](const services::SharingReport& report) { handleReport(report); }));
        if (isFacebookSupported())
            _service->initFacebook(_facebookAppId);
    }
    send(READY, "");
}

void SocialController::postPhotoToFB(const std::string& message, const display::Bitmap& data) {
    if (!isFacebookSupported()) {
        send(FB_NOTSUPPORTED, "");
    } else if (!_service->isFacebookAuthenticated()) {
        // There is room for one post: a second one made before the login replaces the first.
        _fbQueued = {message, data};
        facebookLogin();
    } else {
        base::trace("postPhotoToFB()");
        _service->postFacebookPhoto(message, data);
    }
}

void SocialController::facebookLogin() {
    // Does nothing, and sends no event, before init() or when the player is logged in already.
    if (_ready && !_service->isFacebookAuthenticated())
        _service->authenticateWithFacebook(FB_PERMISSIONS);
}

void SocialController::facebookLogout() {
    if (_ready)
        _service->logOutOfFacebook();
}

void SocialController::postTwitterPic(const std::string& message, const display::Bitmap& data) {
    if (isTwitterSupported())
        _service->showTweetSheet(message, data);
    else
        send(TW_NOTSUPPORTED, "");
}

void SocialController::handleReport(const services::SharingReport& report) {
    using Kind = services::SharingReport::Kind;
    // Dialog and tweet outcomes are only logged. A login sends no event of its own; it just
    // releases the queued photo.
    switch (report.kind) {
    case Kind::DialogCancelled: base::trace("Facebook dialog '", report.dialog, "' canceled."); break;
    case Kind::DialogFailed: base::trace("dialog err:", report.detail); break;
    case Kind::DialogFinished: base::trace("fin dialog '", report.dialog, "'=", report.detail); break;
    case Kind::LoggedIn: postQueued(); break;
    case Kind::LoggedOut: send(FB_LOGOUT); break;
    case Kind::LoginCancelled: send(FB_LOGIN_CANCELLED); break;
    case Kind::LoginFailed: send(FB_LOGIN_FAILED); break;
    case Kind::RequestFailed: send(FB_REQUEST_FAILED, report.detail); break;
    case Kind::RequestAnswered: send(FB_REQUEST_RESPONSE, report.detail); break;
    case Kind::TweetCancelled: base::trace("Twitter canceled."); break;
    case Kind::TweetFailed: base::trace("Twitter failed: ", report.detail); break;
    case Kind::TweetFinished: base::trace("Twitter finished."); break;
    }
}

void SocialController::postQueued() {
    // The queue is emptied before posting, because postPhotoToFB() fills it again if the login
    // turns out not to hold.
    if (const std::optional<Post> post = std::exchange(_fbQueued, std::nullopt))
        postPhotoToFB(post->message, post->data);
}

void SocialController::send(std::string_view type, std::optional<std::string> data) {
    // The type is also put in the payload, so one callback can serve all events. Data may be
    // absent, as for FB_LOGOUT, or an empty string, as for READY.
    dispatch(type, SharingEvent{type, std::move(data)});
}

} // namespace api
