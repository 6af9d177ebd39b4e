/*
 * Each test puts one widget into a started game, drives it by method calls, taps and waits on the
 * app's clock, then checks the events it sent, the text shown or the level data it wrote. Waits
 * are in milliseconds and mostly stop just before or just after a moment that matters, so changing
 * one number often changes what a test proves. Level and score data come from Global::Data(),
 * which the widgets and the tests share.
 */
#include "game/Events.h"
#include "game/Global.h"
#include "game/hud/NextLevelDisplay.h"
#include "game/hud/PointsDisplay.h"
#include "game/hud/PowerupButton.h"
#include "game/hud/TimerDisplay.h"
#include "game/hud/WarningDisplay.h"
#include "game/screens/EndScreens.h"
#include "tests/game/shell/StartedGame.h"

namespace game {
namespace {

using testing::ElementsAre;

class Widgets : public StartedGame {
protected:
    /// Drains every second after a delay of two, and warns by 10 every three.
    NextLevelDisplay& putMeter() {
        auto& meter = put<NextLevelDisplay>(MeterSettings{1000, 20, 2000, 3000, 1, 10});
        meter.addEventListener(events::WARNING_UPDATE, &listeners, [this](const display::Event& event) {
            warnings.push_back(*event.dataAs<std::string>());
        });
        return meter;
    }

    // The text carried by each WARNING_UPDATE event, in the order of arrival.
    std::vector<std::string> warnings;
};

TEST_F(Widgets, TheMeterWarnsAtOnceEachTimeItRunsDry) {
    NextLevelDisplay& meter = putMeter();
    meter.bump(0.3);
    meter.unpause();
    app.wait(2900);
    // One drain of 20 percent has come, at 2000 ms, so 0.3 is down to 0.1. The next, at 3000 ms,
    // empties the meter.
    EXPECT_NEAR(meter.supply().percent, 0.1, 1e-9);
    app.wait(300);
    EXPECT_THAT(warnings, ElementsAre("10"));

    // Bumping a dry meter by nothing repeats the warning at 10, a real refill clears it to 0, and
    // the drain at 4000 ms uses up the 0.05 and warns afresh.
    meter.bump(0);
    meter.bump(0.05);
    app.wait(1000);
    EXPECT_THAT(warnings, ElementsAre("10", "10", "0", "10"));
}

TEST_F(Widgets, APauseHoldsTheMetersDrainButNotAWarningThatFallsDue) {
    NextLevelDisplay& meter = putMeter();
    int drains = 0;
    meter.addEventListener(events::PENALIZE, &listeners, [&] { ++drains; });
    meter.start();
    app.wait(2500);
    meter.pause();
    app.wait(10'000);
    meter.unpause();
    // Played time is now 2500 + 400 = 2900 ms, just short of the second drain at 3000. The ten
    // seconds of pause could have held three warning intervals, yet only one further warning is in
    // the list.
    app.wait(400);
    EXPECT_EQ(drains, 1);
    EXPECT_THAT(warnings, ElementsAre("10", "20"));
    app.wait(200);
    EXPECT_EQ(drains, 2);
}

TEST_F(Widgets, ALaterLevelKeepsTheWarningSettingsThatItLeavesOut) {
    NextLevelDisplay& meter = putMeter();
    // The warning interval and step are left out here. A second warning within 3200 ms, higher by
    // 10, needs the 3000 and the 10 given in putMeter().
    meter.setVars({.timerInterval = 1000, .timerPenaltyPercent = 1});
    meter.reset();
    meter.start();
    app.wait(3200);
    EXPECT_THAT(warnings, ElementsAre("10", "20"));
}

TEST_F(Widgets, TheFreakoutIsFinalUntilAReset) {
    auto& warning = put<WarningDisplay>();
    int losses = 0;
    warning.addEventListener(events::WARNING_EXCEEDED, &listeners, [&] { ++losses; });
    // The level is capped at 100, and once there neither a higher value nor 0 moves it or
    // announces a second loss.
    for (const double level : {110.0, 120.0, 0.0})
        warning.update(level);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(warning.getWarningLevel(), 100);

    warning.reset();
    warning.update(30);
    EXPECT_EQ(warning.getWarningLevel(), 30);
}

TEST_F(Widgets, TheTimerCountsOnlyPlayAndItsBonusEndsWithIt) {
    const Level& level = Global::Data().CurrentLevel();
    auto& timer = put<TimerDisplay>(3, 1000);
    app.wait(10'000);
    // A pause before any play, and a second pause in a row further down, must add no time.
    timer.pause();
    timer.resume();
    app.wait(900);
    timer.pause();
    EXPECT_TRUE(app.shows("3"));
    app.wait(10'000);
    timer.pause();
    timer.resume();
    app.wait(2000);
    timer.pause();
    EXPECT_TRUE(app.shows("1"));
    // 900 + 2000 ms of play. Two whole seconds are gone from three, hence the 1 on display, and
    // 600 ms more passes the end and loses the bonus.
    EXPECT_EQ(level.CurrentTime, 2900);

    timer.resume();
    app.wait(600);
    timer.nextLevel();
    EXPECT_EQ(level.CurrentTimerBonus, 0);

    timer.reset();
    timer.start();
    timer.nextLevel();
    EXPECT_EQ(level.CurrentTimerBonus, level.TimerBonusPoints);
}

TEST_F(Widgets, APassOfSeveralRunsCountsSquaredAndAnEqualScoreIsNoNewBest) {
    GameData& data = Global::Data();
    Level& level = data.CurrentLevel();
    auto& points = put<PointsDisplay>();
    points.recordPoints({.data = MatchPointsList{{3, 1, 1}}});
    points.recordPoints({.data = MatchPointsList{{3, 1, 2}, {20, 2, 2}}});
    EXPECT_TRUE(app.shows("LEVEL 1\n1,150"));

    level.CurrentTimerBonus = 50;
    // The best score equals 1150 points plus the bonus of 50, so the 99 matches stored with it
    // must survive. The 5 matches are 1 for the first pass and 2 squared for the second.
    data.addLevelHighScore(1200, 99, 99);
    points.nextLevel();
    EXPECT_EQ(std::tuple(data.TotalScore, data.TotalMatches, data.TotalCombos), std::tuple(1200, 5, 2));
    EXPECT_EQ(level.HighScoreMatches, 99);
}

TEST_F(Widgets, ASecondUseOfATimedPowerupRestartsItsOneCountdown) {
    auto& button = put<PowerupButton>(PowerupButton::Style{"powerup-drag", "powerup-drag-gray", 1000});
    int ends = 0;
    button.addEventListener(events::END_POWERUP, &listeners, [&] { ++ends; });
    button.update(2, 45);
    button.setAvailable(true);
    button.setEnabled(true);

    app.tap("powerup-drag");
    app.wait(800);
    app.tap("powerup-drag");
    button.setEnabled(false);
    // 1750 ms after the first tap but only 950 after the second, so a countdown that had not
    // restarted would have ended. Disabling the button does not stop it either.
    app.wait(950);
    EXPECT_EQ(ends, 0);
    app.wait(2000);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(button.useCount(), 0);
}

TEST_F(Widgets, TheGameOverRowClosesUpOnceTheScoreIsSent) {
    auto& screen = put<GameOverScreen>(1000, true);
    // The position is copied before the row changes, to compare with afterwards.
    const double retryX = app.find("Button_Retry")->bounds.x;
    screen.hideSubmit();
    screen.hideSubmit();
    EXPECT_FALSE(app.shows("Button_SubmitScore"));
    EXPECT_GT(app.find("Button_Retry")->bounds.x, retryX);
}

} // namespace
} // namespace game
