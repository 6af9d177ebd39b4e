#pragma once

namespace game {

/// The game's bridge to the rate-this-app prompt. On a device without one, nothing here does anything.
class RatingPrompt {
public:
    RatingPrompt() = delete;

    /// Counts a launch. The prompt never shows by itself.
    static void create();
    static void countEvent();
    /// Shows the prompt when the game has been used enough.
    static void checkForRating();
};

} // namespace game
