#pragma once

#include "game/GameData.h"
#include "platform/base/Text.h"

#include <string>
#include <string_view>

namespace game {

/// The little state that the whole game shares.
class Global {
public:
    Global() = delete;

    /// Made at the first call, which reads the local store and the level file and may throw base::InputError.
    static GameData& Data();

    static inline bool muteSFX = false;
    static inline bool muteMusic = false;
    /// Where the cafe music starts the next time, in milliseconds.
    static inline double bgMusicLastPos = 1;

    /// Opens a page in the browser; with a tag, as a visit of the game's campaign.
    static void navigateToURL(std::string_view address, std::string_view tag = "");
    static std::string FormatNumberWithCommas(double number) { return base::formatWithCommas(number); }
};

} // namespace game
