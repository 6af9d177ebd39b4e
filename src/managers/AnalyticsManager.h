#pragma once

#include <optional>
#include <string>

namespace game {

/// The ids of what a player can do in the game. The online layer has others of the same numbering.
namespace activity {
inline constexpr int GAME_START = 63;
inline constexpr int GAME_LEVEL = 64;
inline constexpr int GAME_OVER = 65;
inline constexpr int GAME_RETRY = 66;
inline constexpr int GAME_WIN = 67;
inline constexpr int GAME_RESUME = 80;
inline constexpr int GAME_LEVEL_COMPLETE = 86;
inline constexpr int GAME_HIGHSCORE = 87;
} // namespace activity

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
