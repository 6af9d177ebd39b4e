#pragma once

#include <optional>
#include <string>

namespace game {

/// The ids of what a player can do in the game. The online layer has others of the same numbering.
struct ActivityId {
    static constexpr int GAME_START = 63;
    static constexpr int GAME_LEVEL = 64;
    static constexpr int GAME_OVER = 65;
    static constexpr int GAME_RETRY = 66;
    static constexpr int GAME_WIN = 67;
    static constexpr int GAME_RESUME = 80;
    static constexpr int GAME_LEVEL_COMPLETE = 86;
    static constexpr int GAME_HIGHSCORE = 87;
};

/// Turns the game's reports into hits of the analytics service. Before init(), or without a service, it sends nothing.
class AnalyticsManager {
public:
    AnalyticsManager() = delete;

    static void init();

    static void trackEvent(int aid, int dataInt = -1, const std::optional<std::string>& dataVar = std::nullopt);
    static void trackScreen(const std::string& name, const std::string& value);
    static void startSession();
    static void endSession();
};

} // namespace game
