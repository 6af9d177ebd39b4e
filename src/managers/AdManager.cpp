/*
 * Passes video requests to the ad service and keeps one callback until the service reports the end
 * of the video. Without a configured service no video counts as ready, and a request then calls
 * back at once.
 */
#include "managers/AdManager.h"

#include "platform/base/Log.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

bool configured = false;
// Empty while no video is awaited.
std::function<void()> completion;

services::VideoAds& service() {
    return *services::Services::current().ads;
}

void handleStatus(const std::string& code) {
    base::trace(code);
    // The status is the part before the first bar, or the whole code if it has none.
    if (code.substr(0, code.find('|')) != "AdFinished")
        return;
    // Taken out first: a report that comes twice must not reward twice.
    if (const auto callback = std::exchange(completion, nullptr))
        callback();
}

} // namespace

void AdManager::init(std::string_view appId, const std::vector<std::string>& zones) {
    base::trace("AdManager.init(), zones=", zones.size());
    if (!service().isSupported()) {
        base::trace("[AdManager] AD PROVIDER NOT SUPPORTED");
        return;
    }
    services::VideoAds::Zones reversed;
    // Copies from the end: seven zones arrive as the seventh, sixth, fifth, fourth and third.
    std::copy_n(zones.rbegin(), std::min(zones.size(), reversed.size()), reversed.begin());
    service().setStatusListener(handleStatus);
    service().configure("1.0", std::string(appId), reversed);
    configured = true;
}

bool AdManager::isRewardReady(std::string_view zone) {
    return configured && service().isRewardReady(std::string(zone));
}

void AdManager::showRewardVideo(std::string_view zone, std::function<void()> callback) {
    if (isRewardReady(zone)) {
        // Stored before the video is requested, so that it is in place whenever the report
        // arrives.
        completion = std::move(callback);
        service().showRewardVideo(std::string(zone), false);
    } else if (callback) {
        callback();
    }
}

} // namespace game
