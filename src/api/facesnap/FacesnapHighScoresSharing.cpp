/*
 * Takes a touch on a share button through a series of checks to a Twitter post or to an FB_SHARE
 * event with the finished picture. handleShareTouch() looks at the platform and the service,
 * checkSharePreview() at the selection, the login and the owner, and share() at the score and the
 * photo. The first two answer a failed check with a popup or a login, while share() just returns.
 */
#include "BuildSettings.h"
#include "api/Assets.h"
#include "api/ZantoroAPI.h"
#include "api/data/Pictures.h"
#include "api/facesnap/FacesnapHighScores.h"
#include "api/facesnap/ShareContent.h"
#include "api/social/SocialManager.h"
#include "platform/display/Png.h"
#include "platform/display/Scheduler.h"

namespace api {

void FacesnapHighScores::initSocial() {
    // The controller is asked for its state at each touch, so this screen needs none of its events.
    if (!ZantoroAPI::FB_APP_ID().empty())
        _social = &SocialManager::getController(ZantoroAPI::FB_APP_ID(), {}, {}, ZantoroAPI::IsWebMode());
}

void FacesnapHighScores::handleShareTouch(ShareService service) {
    const bool isTwitter = service == ShareService::Twitter;
    // _social needs no null test here: loadPreview() shows the share buttons only when there is a
    // controller.
    const bool isAvailable =
        _social->isReady() && (isTwitter ? _social->isTwitterSupported() : _social->isFacebookSupported());
    // Web mode is tested first, so there the player gets this message whatever state the
    // controller is in.
    if (ZantoroAPI::IsWebMode())
        showPopup("Sorries!", std::string("Sharing is only available on ") + settings::MAKER_SITE_NAME +
                                  ", Facebook or mobile. Bummers.");
    else if (!isAvailable)
        showPopup("Oops!", std::string("Looks like ") + (isTwitter ? "Twitter" : "Facebook") +
                               " isn't setup on your device.\nMaybe look into that and try again?");
    else
        checkSharePreview(service);
}

void FacesnapHighScores::checkSharePreview(ShareService service) {
    if (!_currSelectedDataItem) {
        showPopup("One Sec...", "Maybe you should SELECT a Facesnap\nBEFORE trying to share one.");
        return;
    }
    if (!RemoteAPI::isUserLoggedIn()) {
        // Runs all the checks again after the login, because the selection may have changed and
        // the user name is known only then.
        RemoteAPI::doAfterLogin({*this, [this, service](const LoginResultData&) { checkSharePreview(service); }});
        return;
    }
    requestFocus();
    // A missing name counts as an empty one and gets its own popup, before it could be compared
    // with the entry's name and blamed on the player.
    const std::string username = RemoteAPI::CurrUsername().value_or("");
    if (username.empty())
        showPopup("Oops!", "Something about that didn't work quite\nas expected. Try again?");
    else if (_currSelectedDataItem->username() != username)
        showPopup("Hey Now!", "Why don't you stick to sharing\nyour OWN awesomeness? KThxBye.");
    else
        share(service, *_currSelectedDataItem);
}

void FacesnapHighScores::share(ShareService service, const FacesnapHighScore& entry) {
    // loadPreview() requests the full picture when the store lacks it; until it has come there is
    // no photo, and a touch does nothing.
    const std::optional<display::Bitmap> photo =
        Assets::getFacesnapBitmapData(Assets::FULL_PICTURE_PREFIX + entry.ID(), pictures::FULL_IMAGE_RECT.width);
    // Also guards the use of *photo below.
    if (entry.score() == 0 || !entry.hasImage || !photo)
        return;
    const std::string message = createShareMessage(entry, _preview->topTitle());
    const display::Bitmap picture = generateFacesnapShareBitmap(entry, *photo, ZantoroAPI::GameIcon());
    if (service == ShareService::Twitter)
        sharePreviewTwitter(message, entry.score(), picture);
    else
        buildFBCompressedPreview(message, entry.score(), picture);
}

void FacesnapHighScores::sharePreviewTwitter(const std::string& message, int score, const display::Bitmap& picture) {
    // Counted before the post, whatever becomes of it.
    RemoteAPI::trackEvent(activity::TWITTER_SHARE, score);
    _social->postTwitterPic(message, picture);
}

// The picture is encoded at once, while the lambda is being made, and decoded in the delayed call.
// The lambda owns the PNG data, so the caller's bitmap may be gone by then.
void FacesnapHighScores::buildFBCompressedPreview(const std::string& message, int score,
                                                  const display::Bitmap& picture) {
    // The message and the score travel with the picture: the preview may have moved on when it is decoded.
    display::scheduler().delayCall(*this, 0, [this, message, score, png = display::encodePng(picture)] {
        dispatch(FB_SHARE, FacesnapShareRequest{message, score, display::decodePng(png)});
    });
}

void FacesnapHighScores::showPopup(std::string title, std::string text) {
    dispatch(ALERT, PopupMessage{std::move(title), std::move(text)});
}

} // namespace api
