/*
 * Plays levels through the app and spends powerups by tapping their signs. The tests compare what
 * the player sees, which is the count on the sign, the pieces and the height of the coffee, with
 * the stock in the store. A sign adds the level's free powerups to the stored ones, so the two
 * counts can differ. Time matters throughout: a shuffle may have to wait for a finger, and a
 * superdrag runs out.
 */
#include "tests/flows/GameFlow.h"

namespace flows {
namespace {

class Powerups : public GameFlow {
protected:
    // Does not wait: both value() calls throw if the board is missing or a cell is empty, so call
    // it when the board is whole.
    std::vector<int> kindsOnBoard() {
        const bot::BoardView board = bot::lookAtBoard(*app).value();
        std::vector<int> kinds;
        for (const game::Cell cell : board.area.cells())
            kinds.push_back(board.pieces[cell].value().kind);
        return kinds;
    }

    /// Drags the top left piece across the board. Returns the last column in which that changed anything.
    int towCornerPiece() {
        const bot::BoardView board = bot::waitForBoard(*app).value();
        app->down(board.centerOf({0, 0}));
        int reached = 0;
        // Without a superdrag the piece gets no further than its neighbour, so later moves change
        // nothing and the result is at most 1. A piece that follows to column 3 and then stops
        // gives 3.
        for (int col = 1; col <= 4; ++col) {
            const std::vector<int> last = kindsOnBoard();
            app->move(board.centerOf({col, 0}));
            app->wait(600);
            if (kindsOnBoard() != last)
                reached = col;
        }
        app->up(board.centerOf({4, 0}));
        return reached;
    }
};

TEST_F(Powerups, EachWaitsForItsLevel) {
    // Index 29 is one short of the level in which the superdrag test below starts, so the shuffle
    // is on offer here and the superdrag is still gray.
    resumeAt(29, {.freePowerups = 1}, R"([{"type": "superdrag", "count": 1}])");
    EXPECT_TRUE(app->shows("powerup-shuffle"));
    app->tap("powerup-drag-gray");
    EXPECT_EQ(textOn("powerup-drag-gray"), "");
    EXPECT_EQ(storedCount("superdrag"), 1);
}

TEST_F(Powerups, AnEspressoCalmsDravinAndRefillsTheDispenser) {
    resumeAt(1, {.warningInterval = 2000}, R"([{"type": "espresso", "count": 1}])");
    awaitSound("warnbg");
    app->wait(3000);
    const double emptyAt = boundsOf("coffeedispenser-coffeefill").y;

    app->tap("powerup-espresso");
    awaitSound("dravin_mmmfancy", 5000);
    // Ten warning intervals of 2000 pass, so a calm that did not last would show up as a game
    // over.
    app->wait(20'000);
    EXPECT_FALSE(app->shows(GAME_OVER));
    EXPECT_FALSE(app->mixer.group("warnbg").isPlaying("warnbg"));
    // Half a dispenser is worth 150 warning points; the 100 left over from paying 50 are half a dispenser again.
    EXPECT_NEAR(emptyAt - boundsOf("coffeedispenser-coffeefill").y, 100, 0.01);
    EXPECT_EQ(storedCount("espresso"), 0);

    // With nothing left in stock, a tap must change neither the count nor the fill.
    app->tap("powerup-espresso");
    app->wait(1000);
    EXPECT_EQ(textOn("powerup-espresso"), "0");
    EXPECT_NEAR(emptyAt - boundsOf("coffeedispenser-coffeefill").y, 100, 0.01);
}

TEST_F(Powerups, AShuffleDealsAnewAndSpendsTheStoredOneFirst) {
    resumeAt(21, {.freePowerups = 1}, R"([{"type": "shuffle", "count": 1}])");
    // One free and one stored make 2. After the tap the sign says 1 and the store 0, so the one
    // left is the free one.
    EXPECT_EQ(textOn("powerup-shuffle"), "2");
    const std::vector<int> before = kindsOnBoard();

    app->tap("powerup-shuffle");
    EXPECT_EQ(textOn("powerup-shuffle"), "1");
    EXPECT_EQ(storedCount("shuffle"), 0);
    ASSERT_TRUE(bot::waitForBoard(*app));
    EXPECT_NE(kindsOnBoard(), before);
}

TEST_F(Powerups, AShuffleAskedForWhileOneWaitsIsFree) {
    resumeAt(21, {}, R"([{"type": "shuffle", "count": 3}])");
    // The finger held on a piece keeps the first shuffle waiting, so the second tap finds it still
    // pending and the stock drops from 3 to 2, not to 1.
    app->down(bot::waitForBoard(*app).value().centerOf({0, 0}), 1);
    app->tap("powerup-shuffle");
    app->tap("powerup-shuffle");
    EXPECT_EQ(textOn("powerup-shuffle"), "2");
    EXPECT_EQ(storedCount("shuffle"), 2);
}

TEST_F(Powerups, ASuperdragTowsAPieceUntilItsTenSecondsAreUpPausedOrNot) {
    resumeAt(30, {}, R"([{"type": "superdrag", "count": 1}])");
    app->tap("powerup-drag");
    EXPECT_EQ(storedCount("superdrag"), 0);
    EXPECT_GT(towCornerPiece(), 1);

    app->tap("Button_Pause");
    // The tow above took four waits of 600, so with these 9000 at least 11.4 seconds have gone by:
    // the ten seconds also run during a pause.
    app->wait(9000);
    app->tap("Button_Resume");
    EXPECT_LE(towCornerPiece(), 1);
}

TEST_F(Powerups, NoneCanBeSpentInTheDropInOrOnceTheLevelIsWon) {
    // Indexes 0 to 31: the run resumes at 30, where the three signs are on offer, and one more
    // level follows the win.
    install(std::vector<TestLevel>(32, {.winsByItself = true}));
    saveRunAfter(29);
    const auto stock =
        R"([{"type": "espresso", "count": 1}, {"type": "shuffle", "count": 1}, {"type": "superdrag", "count": 1}])"_json;
    store().setText("powerupdata", stock.dump());
    const auto tapAll = [&] {
        for (const char* sign : {"powerup-espresso", "powerup-shuffle", "powerup-drag"})
            tap(sign);
    };

    tap("Button_Resume_Lg");
    tapAll();
    awaitSound("dravin_happy");
    tapAll();
    EXPECT_EQ(stored("powerupdata"), stock);
}

} // namespace
} // namespace flows
