/*
 * Runs the one overlay that all opening calls share, and keeps the settings and the latest hide
 * callback. An opening call checks for a game id, gets or builds the overlay, registers what to do
 * once it is on the stage, and then adds it to the base sprite. `init` has to come first, because
 * the id and the base sprite come from there.
 */
#include "api/ZantoroAPI.h"

#include "api/facesnap/CameraView.h"
#include "api/remote/RemoteAPI.h"
#include "api/screens/FacesnapHighScoresScreen.h"
#include "platform/base/Log.h"
#include "platform/display/Display.h"

namespace api {
namespace {

/// Made by the first opening call. Closing only takes it off the display.
std::shared_ptr<screens::FacesnapHighScoresScreen> overlay;
/// That of the latest opening call.
ZantoroAPI::Callback onHidden;

void hideScreen() {
    base::trace("[ZantoroAPI] hideScreen");
    // Taken off before the callback runs; the other way round, an overlay reopened by the callback
    // would be removed again.
    overlay->removeFromParent();
    // The callback may open the overlay again, and so replace itself.
    if (const ZantoroAPI::Callback callback = onHidden)
        callback();
}

} // namespace

void ZantoroAPI::init(Settings settings) {
    if (!settings.gameName.empty())
        RemoteAPI::setGameName(settings.gameName);
    CameraView::isIOS = settings.isIOS;
    // Later code uses `base` without a null check, so the root is filled in here, and the display
    // must exist by now.
    if (!settings.base)
        settings.base = display::Display::current().root();
    // Replaces all settings at once. An overlay that exists already keeps the game id and view
    // port it was built with.
    ZantoroAPI::settings() = std::move(settings);
}

void ZantoroAPI::viewHighScores(bool incFacesnaps, Callback showCallback, Callback hideCallback) {
    if (!isInitialized())
        return;
    if (incFacesnaps)
        RemoteAPI::enableBinaryHighScores();
    open(std::move(showCallback), std::move(hideCallback), [] { overlay->show(); });
}

void ZantoroAPI::submitFacesnapHighScore(double score, Callback hideCallback, Callback submitCallback) {
    if (!isInitialized())
        return;
    // The action runs later, possibly after this call has returned, so it owns the score and the
    // callback instead of referring to the parameters.
    open({}, std::move(hideCallback), [score, onSent = std::move(submitCallback)] {
        base::trace("onAddToStageSubmitFacesnapHighScore():", score);
        overlay->submitFacesnapHighScore(score, onSent);
    });
}

void ZantoroAPI::submitHighScore(double score, Callback submitCallback, Callback hideCallback) {
    if (!isInitialized())
        return;
    open({}, std::move(hideCallback), [score, onSent = std::move(submitCallback)] {
        base::trace("onAddToStageSubmitHighScore():", score);
        overlay->submitHighScore(score, onSent);
    });
}

void ZantoroAPI::trackEvent(int aid, int dataInt, const std::string& dataVar) {
    RemoteAPI::trackEvent(aid, dataInt, dataVar);
}

// Once the base sprite has left the stage the overlay is gone, and the next call builds another
// from the settings of that moment.
display::Sprite& ZantoroAPI::getFacesnapScreen(Callback showCallback, Callback hideCallback) {
    onHidden = std::move(hideCallback);
    if (!overlay) {
        overlay = std::make_shared<screens::FacesnapHighScoresScreen>(settings().gameId, std::move(showCallback),
                                                                      hideScreen, settings().viewPort);
        // Its camera and its textures must not outlast the platform.
        settings().base->addEventListener(display::events::REMOVED_FROM_STAGE, overlay.get(), [] { overlay.reset(); });
    }
    return *overlay;
}

void ZantoroAPI::open(Callback showCallback, Callback hideCallback, Callback action) {
    display::Sprite& screen = getFacesnapScreen(std::move(showCallback), std::move(hideCallback));
    // Registered before the overlay is added, since adding it can raise the event at once. It
    // listens once only, or the actions of earlier openings would run again each time.
    screen.addEventListenerOnce(display::events::ADDED_TO_STAGE, &screen, std::move(action));
    settings().base->addChild(overlay);
}

ZantoroAPI::Settings& ZantoroAPI::settings() {
    // Until `init` has run this holds the defaults, whose empty game id makes the opening calls
    // return early.
    static Settings current;
    return current;
}

bool ZantoroAPI::isInitialized() {
    if (settings().gameId.empty())
        base::trace("[ZantoroAPI] API not initialized.");
    return !settings().gameId.empty();
}

} // namespace api
