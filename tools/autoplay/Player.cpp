/*
 * Plays levels through the rig as a person would, by looking at the scene and touching the stage.
 * playLevel() repeats one round: wait for a settled board, choose a swap, drag the piece and check
 * that something moved. leaveLevel() then waits for the screen that tells how the level ended.
 */
#include "tools/autoplay/Player.h"

namespace bot {
namespace {

/// Listing the scene costs far more than a frame of the game, so the bot only glances now and then.
constexpr double GLANCE_MILLIS = 200;
/// The board takes input again on the frame after its last piece has landed.
constexpr double FRAME_MILLIS = 34;
/// Longer than the fullest dispenser lasts.
constexpr int PATIENCE_SECONDS = 900;

} // namespace

std::optional<BoardView> lookAtBoard(drive::Rig& rig) {
    return readBoard(rig.scene());
}

std::optional<BoardView> waitForBoard(drive::Rig& rig, double atMostMillis) {
    // Looks at least once, even with a limit of 0; a limit of 1000 allows six looks, at 0, 200 and
    // so on up to 1000.
    for (double waited = 0; waited <= atMostMillis; waited += GLANCE_MILLIS) {
        if (std::optional<BoardView> board = lookAtBoard(rig); board && board->isSettled()) {
            rig.wait(FRAME_MILLIS);
            return board;
        }
        rig.wait(GLANCE_MILLIS);
    }
    return std::nullopt;
}

void waitForLevel(drive::Rig& rig) {
    if (waitForBoard(rig) && rig.shows("Button_Resume"))
        rig.tap("Button_Resume");
}

bool playSwap(drive::Rig& rig, const BoardView& board, const Swap& swap) {
    rig.down(board.centerOf(swap.from));
    rig.move(board.centerOf(swap.to));
    rig.up(board.centerOf(swap.to));
    rig.wait(FRAME_MILLIS);
    const std::optional<BoardView> after = lookAtBoard(rig);
    // A frame after an accepted swap, pieces are between cells and count as strays. If none are,
    // or no board is shown, the swap did not take.
    return after && after->strayPieces > 0;
}

LevelResult playLevel(drive::Rig& rig, base::RandomSequence& random, double thinkMillis) {
    int moves = 0;
    while (const std::optional<BoardView> board = waitForBoard(rig)) {
        // Asked before a swap is chosen, so a cleared board counts as cleared even when no move is
        // left on it.
        if (board->unclearedCount() == 0)
            return {LevelResult::End::Cleared, moves};
        const std::optional<Swap> swap = chooseSwap(*board, random);
        if (!swap)
            return {LevelResult::End::NoMove, moves};
        rig.wait(thinkMillis);
        if (!playSwap(rig, *board, *swap))
            break;
        ++moves;
    }
    // Reached when a swap did not take, and also when the board did not settle in time. The swap
    // that failed is not counted.
    return {LevelResult::End::Refused, moves};
}

Verdict leaveLevel(drive::Rig& rig) {
    const auto press = [&](std::string_view button) {
        const std::optional<display::SceneItem> item = rig.find(button);
        if (item)
            rig.tap(item->bounds.center());
        return item.has_value();
    };
    // The wait is part of the loop's step, so the first look comes at once and a result is
    // returned without delay.
    for (int second = 0; second < PATIENCE_SECONDS; ++second, rig.wait(1000)) {
        if (press("Button_Next"))
            return Verdict::Won;
        if (press("Button_Retry")) {
            // Looked for only after the tap on retry, and passed over if it is not there.
            press("Button_Skip");
            return Verdict::Lost;
        }
        if (rig.shows("winnerscreen"))
            return Verdict::RunWon;
    }
    throw std::runtime_error("the level never ended");
}

} // namespace bot
