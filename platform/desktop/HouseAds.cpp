/*
 * Plays a stand-alone clip in place of a rewarded video: a slowly zooming poster with a progress
 * bar, laid over the stage. showRewardVideo() accepts only a zone given to configure(), and a
 * timer then leads to finish(), which removes the clip and tells the listener. A non-null _clip
 * means that one is running.
 */
#include "platform/desktop/HouseAds.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"

#include <algorithm>

namespace desktop {
namespace {

using namespace display;

constexpr double ZOOM = 1.08;
constexpr double BAR_HEIGHT = 8;
constexpr Color BAR_COLOR = 0xF4B740;

std::shared_ptr<Sprite> makeClip(const Texture& picture, double width, double height) {
    auto clip = std::make_shared<Sprite>();
    clip->touchGroup = true;
    clip->add<Quad>(width, height, BLACK);

    const auto poster = clip->add<Image>(picture);
    // The larger ratio fills the area without gaps: a 1000x1000 poster on 1280x720 gets max(1.28,
    // 0.72) = 1.28, and its height overhangs by 560.
    const double cover = std::max(width / picture.width(), height / picture.height());
    poster->centerPivot();
    poster->setPosition(width / 2, height / 2);
    poster->setScale(cover);
    scheduler()
        .tween(*poster, HouseAds::CLIP_SECONDS)
        .animate(poster->scaleX, cover * ZOOM)
        .animate(poster->scaleY, cover * ZOOM);

    const auto track = clip->add<Quad>(width, BAR_HEIGHT, BLACK);
    track->alpha = 0.6;
    const auto bar = clip->add<Quad>(width, BAR_HEIGHT, BAR_COLOR);
    track->y = bar->y = height - BAR_HEIGHT;
    // The bar grows to full width over the same CLIP_SECONDS after which finish() is called.
    bar->scaleX = 0;
    scheduler().tween(*bar, HouseAds::CLIP_SECONDS).animate(bar->scaleX, 1);
    return clip;
}

} // namespace

void HouseAds::configure(const std::string& /*version*/, const std::string& /*appId*/, const Zones& zones) {
    _zones = zones;
}

bool HouseAds::isRewardReady(const std::string& zone) const {
    return isSupported() && !zone.empty() && std::ranges::find(_zones, zone) != _zones.end();
}

void HouseAds::showRewardVideo(const std::string& zone, bool /*askFirst*/) {
    // A second request while the clip runs ends with the first.
    if (_clip || !isRewardReady(zone))
        return;
    Display& display = Display::current();
    _clip = makeClip(Texture::fromFile(_poster), display.stage().stageWidth, display.stage().stageHeight);
    display.nativeLayer().addChild(_clip);
    // The zone is captured by value, as the caller's string may be gone when the timer fires.
    scheduler().delayCall(*_clip, CLIP_SECONDS, [this, zone] { finish(zone); });
}

void HouseAds::finish(const std::string& zone) {
    // _clip is cleared before the listener runs, so the listener may ask for another video at
    // once.
    std::exchange(_clip, nullptr)->removeFromParent(true);
    if (_listener)
        _listener("AdFinished|" + zone);
}

} // namespace desktop
