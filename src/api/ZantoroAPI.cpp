#include "api/ZantoroAPI.h"

#include "platform/base/Log.h"
#include "platform/display/Display.h"

namespace api {

void ZantoroAPI::init(Settings settings) {
    if (!settings.base)
        settings.base = display::Display::current().root();
    ZantoroAPI::settings() = std::move(settings);
}

void ZantoroAPI::viewHighScores(bool /*incFacesnaps*/, Callback /*showCallback*/, Callback /*hideCallback*/) {
    if (!isInitialized())
        return;
}

void ZantoroAPI::submitFacesnapHighScore(double score, Callback /*hideCallback*/, Callback /*submitCallback*/) {
    if (!isInitialized())
        return;
    base::trace("onAddToStageSubmitFacesnapHighScore():", score);
}

void ZantoroAPI::submitHighScore(double score, Callback /*submitCallback*/, Callback /*hideCallback*/) {
    if (!isInitialized())
        return;
    base::trace("onAddToStageSubmitHighScore():", score);
}

ZantoroAPI::Settings& ZantoroAPI::settings() {
    static Settings current;
    return current;
}

bool ZantoroAPI::isInitialized() {
    if (settings().gameId.empty())
        base::trace("[ZantoroAPI] API not initialized.");
    return !settings().gameId.empty();
}

} // namespace api
