#pragma once

#include "platform/services/VideoAds.h"

#include <filesystem>
#include <memory>

namespace display {
class Sprite;
}

namespace desktop {

/// The rewarded video of a desktop: a few seconds of our own poster over the whole stage, which takes all touches.
class HouseAds final : public services::VideoAds {
public:
    static constexpr double CLIP_SECONDS = 5;

    /// Without a poster the service is not supported.
    explicit HouseAds(std::filesystem::path poster) : _poster(std::move(poster)) {}

    bool isSupported() const override { return !_poster.empty(); }
    void setStatusListener(StatusListener listener) override { _listener = std::move(listener); }
    void configure(const std::string& version, const std::string& appId, const Zones& zones) override;

    bool isRewardReady(const std::string& zone) const override;
    void showRewardVideo(const std::string& zone, bool askFirst) override;

private:
    void finish(const std::string& zone);

    std::filesystem::path _poster;
    StatusListener _listener;
    Zones _zones;
    std::shared_ptr<display::Sprite> _clip;
};

} // namespace desktop
