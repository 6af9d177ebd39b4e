/*
 * Joins the list, the snapshot and the share form into one overlay and decides which comes next.
 * The list speaks through events, the other two through callbacks. A score with a photo goes from
 * submitFacesnapHighScore to the snapshot, comes back through facesnapPostCallback and is sent by
 * the list.
 */
#include "api/screens/FacesnapHighScoresScreen.h"

#include "platform/ui/text/Html.h"

namespace api::screens {

FacesnapHighScoresScreen::FacesnapHighScoresScreen(std::string gameid, std::function<void()> showCallback,
                                                   std::function<void()> hideCallback,
                                                   const std::optional<display::Rect>& viewPort)
    : LayoutScreen(std::move(showCallback), std::move(hideCallback), viewPort),
      _hs(std::make_shared<FacesnapHighScores>(std::move(gameid), availWidth(), availHeight(), "REIGNING DRAVIN")) {
    _hs->addEventListener(FacesnapHighScores::ALERT, this, &FacesnapHighScoresScreen::onPopup);
    _hs->addEventListener(FacesnapHighScores::FB_SHARE, this, &FacesnapHighScoresScreen::onFacebookShare);
    _hs->addEventListener(FacesnapHighScores::FOCUS, this, &FacesnapHighScoresScreen::returnToList);
    _fbshare->setCallback(std::bind_front(&FacesnapHighScoresScreen::facesnapFacebookShareCallback, this),
                          [this] { returnToList(); });

    // The screens are registered as instances, not factories, so what setCallback and loadData put
    // into them before they show is still there when they do.
    addScreen(keys::HIGH_SCORES, {.instance = _hs, .activity = activity::HIGH_SCORES_SCREEN, .isDefault = true});
    addScreen(keys::SNAPSHOT, {.instance = _snapshot, .activity = activity::SNAPSHOT_SCREEN});
    addScreen(keys::FACEBOOK_SHARE, {.instance = _fbshare, .activity = activity::FACEBOOK_SCREEN});
}

void FacesnapHighScoresScreen::show(bool showDefault, std::string_view screen) {
    // The two submit methods open the overlay through here as well, so their openings are counted
    // too.
    RemoteAPI::trackEvent(activity::OVERLAY_SHOWN);
    LayoutScreen::show(showDefault, screen);
}

void FacesnapHighScoresScreen::submitFacesnapHighScore(double score, RemoteAPI::SubmitCallback submitCallback) {
    _facesnapSubmitCallback = std::move(submitCallback);
    // Set before the screen shows, so that a quick post or skip finds its callback and score.
    _snapshot->setCallback(std::bind_front(&FacesnapHighScoresScreen::facesnapPostCallback, this), score);
    show(false, keys::SNAPSHOT);
}

void FacesnapHighScoresScreen::submitHighScore(double score, RemoteAPI::SubmitCallback submitCallback) {
    show(false, keys::HIGH_SCORES);
    _hs->submitHighScore(score, {}, std::move(submitCallback));
}

void FacesnapHighScoresScreen::facesnapPostCallback(double score, const display::Bitmap* picture) {
    RemoteAPI::trackEvent(activity::SNAPSHOT_COMPLETE, picture ? 1 : 0);
    // For a guest the client keeps the score and asks for a login.
    if (RemoteAPI::isUserLoggedIn())
        returnToList();
    else
        showAfterLoginKey = keys::HIGH_SCORES;
    // Sent after the next screen is settled, because for a guest this call can bring up the login,
    // which needs showAfterLoginKey. The submit callback is passed without a move and stays for
    // another post from the same snapshot.
    _hs->submitFacesnapHighScore(score, picture, {}, _facesnapSubmitCallback);
}

void FacesnapHighScoresScreen::onPopup(const display::Event& event) {
    // An event with other data, or with an empty text, shows nothing; a missing title becomes
    // "Woah!".
    if (const auto* message = event.dataAs<PopupMessage>(); message && !message->text.empty())
        showPopup(message->title.empty() ? "Woah!" : message->title, message->text);
}

void FacesnapHighScoresScreen::onFacebookShare(const display::Event& event) {
    // Dereferenced unchecked: FB_SHARE has to be dispatched with a FacesnapShareRequest. The form
    // is filled before moveOn brings it into view.
    const FacesnapShareRequest& request = *event.dataAs<FacesnapShareRequest>();
    _fbshare->loadData(request.text, request.data, request.score);
    moveOn(keys::FACEBOOK_SHARE);
}

void FacesnapHighScoresScreen::facesnapFacebookShareCallback(bool success, const SharingEvent* failure) {
    if (success) {
        showPopup("Woot!", "Awesomeness sharing achieved!");
    } else {
        // A failure of type "ioError" with the data "timeout" adds "[ioError]" and "timeout" on
        // lines of their own; a null failure adds nothing. The details are escaped so that a "<"
        // in them shows as a character and does not start a tag.
        const std::string details =
            failure ? "\n[" + std::string(failure->type) + "]\n" + failure->data.value_or("") : "";
        showPopup("Sorries!", "Uh, that didn't quite work. Try again?" + ui::escapeHtml(details));
    }
    returnToList();
}

} // namespace api::screens
