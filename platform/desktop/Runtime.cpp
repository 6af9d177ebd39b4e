/*
 * Puts together the parts an application runs on from its start options, then moves them forward
 * in steps. The constructor chooses where data goes: with a data folder, the stores and analytics
 * have files in it, and without one the stores live in an in-memory database. After that, repeated
 * calls to advance drive display, network and sound in a fixed order.
 */
#include "platform/desktop/Runtime.h"

#include "BuildSettings.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/HouseAds.h"
#include "platform/desktop/SqliteStorage.h"
#include "platform/desktop/camera/PictureCameras.h"
#include "platform/display/Png.h"
#include "platform/display/ReleaseScope.h"

namespace desktop {
namespace {

std::filesystem::path picturesFolder(const Options& options) {
    // A folder named in the options wins. With neither folder given, the result is an empty path.
    const bool isInData = options.picturesFolder.empty() && !options.dataFolder.empty();
    return isInData ? options.dataFolder / "pictures" : options.picturesFolder;
}

std::vector<display::Bitmap> cameraPictures(const Options& options) {
    if (options.cameraPicture.empty())
        return {};
    return {display::loadPng(options.cameraPicture)};
}

} // namespace

Runtime::Runtime(const Options& options, audio::Output output, BrowserSharing::Notice notice)
    : clock(options.startDate), random(options.seed), mixer(output), network(options.server),
      display(landscape(options.screen)) {
    const bool keepsData = !options.dataFolder.empty();
    // Events are kept only when there is both a folder to write to and a property id in the build
    // settings.
    const bool hasAnalytics = keepsData && !std::string_view(settings::ANALYTICS_PROPERTY_ID).empty();
    services.storage = std::make_shared<SqliteStorage>(keepsData ? options.dataFolder / "stores.sqlite" : ":memory:");
    services.analytics = std::make_shared<FileAnalytics>(hasAnalytics, options.dataFolder / "analytics.jsonl");
    services.ads = std::make_shared<HouseAds>(base::assetDirectory() / "embedded" / "house-clip.png");
    services.cameras = std::make_shared<PictureCameras>(cameraPictures(options));
    services.sharing = std::make_shared<BrowserSharing>(
        picturesFolder(options), BrowserSharing::Pages{settings::FACEBOOK_SHARE_URL, settings::TWITTER_SHARE_URL},
        std::move(notice));
    if (!options.levelFile.empty())
        services.levelFile = options.levelFile;
}

void Runtime::advance(std::int64_t micros) {
    display.advance(micros);
    // Lives until the function returns, so it spans the network poll, the settling and the mixer
    // update, but not the display's own advance.
    const display::ReleaseScope scope;
    network.poll();
    display.settle();
    mixer.update();
}

} // namespace desktop
