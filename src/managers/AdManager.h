#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The game's bridge to the video-ad service.
class AdManager {
public:
    AdManager() = delete;

    /// The service takes the last five zones.
    static void init(std::string_view appId, const std::vector<std::string>& zones);

    static bool isRewardReady(std::string_view zone);
    /// Calls back once when the video is over; at once when none is ready, so that the caller always goes on.
    /// A later request replaces the callback of one that has not finished.
    static void showRewardVideo(std::string_view zone, std::function<void()> callback = {});
};

} // namespace game
