#pragma once

#include <array>
#include <functional>
#include <string>

namespace services {

class VideoAds {
public:
    /// A code is fields with "|" between them; the first is "AdFinished" when a video is over.
    using StatusListener = std::function<void(const std::string& code)>;
    using Zones = std::array<std::string, 5>;

    virtual ~VideoAds() = default;

    virtual bool isSupported() const = 0;
    virtual void setStatusListener(StatusListener listener) = 0;
    virtual void configure(const std::string& version, const std::string& appId, const Zones& zones) = 0;

    virtual bool isRewardReady(const std::string& zone) const = 0;
    /// `askFirst` is for services that can put a question of their own before the video.
    virtual void showRewardVideo(const std::string& zone, bool askFirst) = 0;
};

} // namespace services
