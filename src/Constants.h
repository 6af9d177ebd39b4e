#pragma once

#include "BuildSettings.h"
#include "game/core/GameRect.h"

#include <array>
#include <memory>
#include <string_view>

namespace display {
class Bitmap;
}

namespace game {

/// The game's settings. The few variables among them are written once, at start-up.
struct Constants {
    Constants() = delete;

    /// Use the double-size art and fonts, drawn at half scale. Set it before start-up or not at all.
    static inline bool USEHD = settings::USEHD;
    /// Hide at once what would otherwise fade: the oldest devices are too slow for it.
    static inline bool DISABLEFADES = true;
    static inline bool GAMEMODE_DEBUG = false;
    static inline bool IOS = false;
    static constexpr bool UNLOCKLEVELS = false;
    static constexpr bool ENABLESUBMITHIGHSCORE = true;

    /// The stage, in points.
    static inline int PLAYERWIDTH = 720;
    static inline int PLAYERHEIGHT = 480;
    /// Where a level is laid out. Start-up centres it on the stage.
    static inline GameRect GAMEAREA{0, 0, 700, 480};
    /// The boxes into which the stages of uncommon screens are fitted: of small ones, and of large ones.
    static constexpr GameRect GAMEAREAMINH{0, 0, 960, 480};
    static constexpr GameRect GAMEAREAMAXH{0, 0, 960, 600};

    static constexpr int POINTSPERTILE = 25;
    static constexpr double BONUSMULTIPLIER = 2;

    /// The level indexes from which the espresso, the shuffle and the superdrag can be used.
    static constexpr std::array POWERUPS_ENABLEDAT{1, 21, 30};

    static constexpr std::string_view REWARD_ESPRESSO = "zantoro.perkwell.reward.espresso";
    static constexpr std::string_view REWARD_SUPERDRAG = "zantoro.perkwell.reward.superdrag";
    static constexpr std::string_view REWARD_SHUFFLE = "zantoro.perkwell.reward.shuffle";

    static constexpr std::string_view ZT_GAMENAME = "Perkwell";
    static constexpr std::string_view ZT_GAMEAPI_ID = settings::GAMEAPI_ID;
    static constexpr std::string_view FB_APP_ID = settings::FB_APP_ID;
    static constexpr std::string_view ADPROVIDER_ID = settings::ADPROVIDER_ID;
    static constexpr std::string_view ADPROVIDER_REWARDKEY = settings::ADPROVIDER_REWARDKEY;
    /// 48 by 48, for the online layer's share pictures.
    static inline std::shared_ptr<const display::Bitmap> GAME_ICON;

    static constexpr std::string_view REVIEWPROMPT_TITLE = "Enjoying Perkwell?";
    static constexpr std::string_view REVIEWPROMPT_MSG =
        "Why not take a sec to rate it? Ratings help others find Perkwell in the app stores and let us know we're "
        "doing a good job!";
    static constexpr std::string_view REVIEWPROMPT_RATEIT = "OK, Rate It Now!";
    static constexpr std::string_view REVIEWPROMPT_NOTNOW = "Not Now";
    static constexpr std::string_view REVIEWPROMPT_NEVER = "Already Did";
};

} // namespace game
