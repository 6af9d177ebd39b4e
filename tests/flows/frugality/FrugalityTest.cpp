/*
 * Measures what running the game costs in two situations: frames where nothing but movement
 * happens, and screens where nothing moves at all. One test steps through frames and compares the
 * allocation counter around each of them. The other changes screens and waits up to five seconds
 * for the display to come to rest.
 */
#include "tests/allocations/Allocations.h"
#include "tests/flows/GameFlow.h"

namespace flows {
namespace {

class Frugality : public GameFlow {
protected:
    bool comesToRest() {
        return app->waitUntil([&] { return app->display.isResting(); }, 5000);
    }

    /// Runs and draws a frame; returns how often that allocated.
    std::size_t runFrame() {
        // Only the difference counts, so strings that a test makes between two frames are not held
        // against the frame.
        const std::size_t before = allocations::count();
        app->advance(app->display.microsToNextFrame());
        app->display.updateDrawList();
        return allocations::count() - before;
    }
};

TEST_F(Frugality, AFrameInWhichOnlyTheCharacterMovesAllocatesNothing) {
    resumeAt(1, {.freePowerups = 1});
    app->tap("powerup-espresso");
    // Past the first drain, and until the draw lists have grown to their size.
    for (int frame = 0; frame < 450; ++frame)
        runFrame();
    // Sounds left over from the warm-up would excuse the first measured frame from the check.
    app->takeSounds();

    const auto picturesBefore = app->display.picturesDrawn();
    for (int frame = 0; frame < 900; ++frame) {
        const std::string timeLeft = textOn("gameboard-timer-bg");
        const std::size_t count = runFrame();
        // takeSounds() stands first so that it empties the list on each pass, even when the timer
        // text has changed.
        if (app->takeSounds().empty() && textOn("gameboard-timer-bg") == timeLeft) {
            ASSERT_EQ(count, 0U) << "in frame " << frame;
        }
    }
    // Zero allocations prove nothing if little was drawn, so the 900 frames must yield more than
    // 450 pictures.
    EXPECT_GT(app->display.picturesDrawn() - picturesBefore, 450);
}

TEST_F(Frugality, TheHomeAndPauseScreensComeToRest) {
    resumeAt(1, {.warningInterval = 3000, .specialRate = 0.5});
    awaitSound("warnbg");
    EXPECT_FALSE(app->display.isResting());
    app->tap("Button_Pause");
    EXPECT_TRUE(comesToRest());

    app->tap("Button_Resume");
    app->tap("Button_Menu");
    ASSERT_TRUE(app->shows(HOME));
    EXPECT_TRUE(comesToRest());
}

} // namespace
} // namespace flows
