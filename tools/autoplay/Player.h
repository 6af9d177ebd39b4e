#pragma once

#include "tools/autoplay/Swaps.h"
#include "tools/rig/Rig.h"

/// Plays the board as a person does: by looking at the screen and touching it.
namespace bot {

/// None when no board shows.
std::optional<BoardView> lookAtBoard(drive::Rig& rig);

/// Waits out a drop-in or a cascade. None when no settled board has shown in that time.
std::optional<BoardView> waitForBoard(drive::Rig& rig, double atMostMillis = 120'000);

/// Waits until a level that is being loaded takes moves, and closes the instructions if it opens with them.
void waitForLevel(drive::Rig& rig);

/// Drags, and lets go. False when the board took no notice: it is paused, covered, or its level is over.
bool playSwap(drive::Rig& rig, const BoardView& board, const Swap& swap);

struct LevelResult {
    enum class End {
        Cleared, ///< Every cell has been; the level-end animation is about to start.
        NoMove,
        Refused, ///< The board stopped taking moves, as it does when the level is lost.
    };

    End end = End::Refused;
    int moves = 0;
};

/// Plays the level that is showing, with chooseSwap() and without powerups, thinking for a while before each move.
LevelResult playLevel(drive::Rig& rig, base::RandomSequence& random, double thinkMillis = 0);

enum class Verdict { Won, Lost, RunWon };

/// Waits for the screen that ends a level, and goes on from it: to the next level, or after a loss to the same again.
/// Throws std::runtime_error when none comes.
Verdict leaveLevel(drive::Rig& rig);

} // namespace bot
