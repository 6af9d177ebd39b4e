/*
 * Pauses a run at its different stages, from the first drop-in to the end of a level, and checks
 * what stands still and what goes on. Many levels here have a short warning interval: left alone
 * they are soon lost, so the game over screen proves that the meter runs. The timer's text, read
 * before and after, proves whether play time passed.
 */
#include "tests/flows/GameFlow.h"

namespace flows {
namespace {

using Pause = GameFlow;

TEST_F(Pause, HoldsTheTimerAndTheMeter) {
    resumeAt(1, {.warningInterval = 2000});
    // Uses up 1 s of the 2.5 s start delay, which leaves the 1.5 s expected after the pause.
    app->wait(1000);
    app->tap("Button_Pause");
    app->wait(120'000);
    EXPECT_EQ(textOn("gameboard-timer-bg"), "90");

    app->tap("Button_Resume");
    const auto resumed = base::now();
    awaitSound("warnbg");
    EXPECT_NEAR(static_cast<double>(base::now() - resumed), 1500, 100) << "the rest of the 2.5 s start delay";
    // The timer has lost 4 of its 90 seconds by then. Had it run during the two minutes of pause,
    // it would be empty.
    app->wait(3900);
    EXPECT_EQ(textOn("gameboard-timer-bg"), "86");
}

TEST_F(Pause, InTheFirstDropInGivesWayToTheInstructionsAndOneResumeStartsAll) {
    install({{.warningInterval = 500}});
    tap(HOME);
    tap("Button_Pause");
    EXPECT_TRUE(app->shows(PAUSED));
    await(INSTRUCTIONS);
    EXPECT_FALSE(app->shows(PAUSED));

    // A single tap must release both holds. The lost level shows that the meter runs, the changed
    // text that the timer does.
    app->tap("Button_Resume");
    EXPECT_TRUE(app->waitFor(GAME_OVER));
    EXPECT_NE(textOn("gameboard-timer-bg"), "90");
}

TEST_F(Pause, LeftForTheMenuDoesNotHoldTheNextRun) {
    resumeAt(1, {.warningInterval = 500});
    app->tap("Button_Pause");
    app->tap("Button_Menu");
    tap(HOME);
    tap("Button_Resume");
    EXPECT_TRUE(app->waitFor(GAME_OVER));
}

TEST_F(Pause, ResumedInTheLevelEndCannotLoseTheWonLevel) {
    resumeAt(1, {.winsByItself = true, .warningInterval = 500});
    awaitSound("dravin_happy");
    app->tap("Button_Pause");
    app->tap("Button_Resume");
    const std::string timeLeft = textOn("gameboard-timer-bg");

    // Far longer than four warnings at 500 ms, so a meter set going again by the resume would lose
    // the level.
    app->wait(30'000);
    EXPECT_TRUE(app->shows(INTERMISSION));
    EXPECT_EQ(textOn("gameboard-timer-bg"), timeLeft);
}

TEST_F(Pause, InTheLevelEndGivesWayToTheIntermissionAndTheNextLevelRuns) {
    install({{}, {.winsByItself = true}, {.warningInterval = 500}});
    saveRunAfter(0);
    tap("Button_Resume_Lg");
    awaitSound("dravin_happy");
    app->tap("Button_Pause");
    // The pause is never resumed: Next can appear only if the level end carries on beneath it.
    tap("Button_Next");
    EXPECT_TRUE(app->waitFor(GAME_OVER, 30'000));
}

TEST_F(Pause, ResumedInTheFreakoutLetsOnlyTheCharacterGoOn) {
    resumeAt(1, {.warningInterval = 500});
    awaitSound("dravin_freak");
    const std::string timeLeft = textOn("gameboard-timer-bg");
    app->tap("Button_Pause");
    app->wait(10'000);
    ASSERT_TRUE(app->shows(PAUSED));
    app->tap("Button_Resume");

    const bot::BoardView board = bot::waitForBoard(*app).value();
    // The swap is a possible one, taken from the board's own list, yet it must be refused because
    // the level is already lost.
    EXPECT_FALSE(bot::playSwap(*app, board, bot::findSwaps(board).at(0)));
    await(GAME_OVER);
    EXPECT_EQ(textOn("gameboard-timer-bg"), timeLeft);
}

TEST_F(Pause, AFingerLiftedFromTheButtonUnderAScreenDoesNothing) {
    resumeAt(1, {.warningInterval = 500});
    const display::Point button = boundsOf("Button_Pause").center();
    // The press begins during play and ends on the game over screen, which must stay instead of
    // giving way to a pause.
    app->down(button);
    await(GAME_OVER);
    app->up(button);
    EXPECT_TRUE(app->shows(GAME_OVER));
}

} // namespace
} // namespace flows
