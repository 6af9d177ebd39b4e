/*
 * Follows whole runs from the home screen or a resume point through wins, losses, retries and the
 * winner screen. Captions are checked against two stored texts: savestate has the running total
 * and the resume index, leveldata a record per level. Levels that win by themselves or warn at
 * short intervals bring a run to the wanted screen without real play. A run saved after index n
 * resumes at index n + 1, which captions show as level n + 2.
 */
#include "platform/base/Text.h"
#include "tests/flows/GameFlow.h"

#include <cstdlib>

namespace flows {
namespace {

using testing::Contains;

using WholeRun = GameFlow;

TEST_F(WholeRun, TheFirstLevelIsWonAndItsEspressoWaitsInTheSecond) {
    install();
    tap(HOME);
    await(INSTRUCTIONS);
    EXPECT_TRUE(app->shows("powerup-espresso-gray"));
    app->tap("Button_Resume");

    // A fixed seed makes the bot choose from the same random sequence in every run of the test.
    base::RandomSequence choices(1);
    ASSERT_EQ(bot::playLevel(*app, choices).end, bot::LevelResult::End::Cleared);
    await(INTERMISSION);
    const nlohmann::json best = stored("leveldata")[0];
    EXPECT_EQ(best["Completed"], true);
    EXPECT_EQ(stored("savestate")["TotalScore"], best["HighScore"]);
    EXPECT_TRUE(app->shows(base::formatWithCommas(best["HighScore"])));
    EXPECT_TRUE(app->shows("ESPRESSO POWERUP"));

    app->tap("Button_Next");
    EXPECT_TRUE(app->shows("LEVEL 2\n0"));
    EXPECT_EQ(textOn("powerup-espresso"), "1");
    EXPECT_EQ(stored("savestate")["SavedIndex"], -1) << "a level that is under way has no resume point";
}

TEST_F(WholeRun, AnUntouchedFirstLevelIsLostOnTimeAndRetriedAtOnce) {
    install();
    tap(HOME);
    await(INSTRUCTIONS);
    // The instructions are still up, so these 20 seconds must not count: the clock is read after
    // they close, and the scream is still due 42.9 seconds later.
    app->wait(20'000);
    app->tap("Button_Resume");
    const auto start = base::now();

    std::vector<std::string> lines = awaitSound("dravin_freak");
    // A delay of 7.9 s and seven intervals of 5 s, each of which ends on a frame; the scream comes two frames later.
    EXPECT_THAT(base::now() - start, testing::AllOf(testing::Ge(42'900), testing::Le(42'900 + 11 * 34)));
    // Dravin's own lines are taken out so that the rest can be compared in exact order.
    std::erase_if(lines, [](const std::string& key) { return key.starts_with("dravin_"); });
    EXPECT_THAT(lines, testing::ElementsAre("cafebg", "cafebg", "warnbg", "isthatmusic", "hearthat", "getlouder",
                                            "whereisthat"));

    tap("Button_Retry");
    EXPECT_FALSE(app->shows(PACKS));
    EXPECT_TRUE(app->waitFor(INSTRUCTIONS));
}

TEST_F(WholeRun, ALaterLossShowsTheTotalAndAVideoBuysAnEspressoForTheRetry) {
    resumeAt(1, {.warningInterval = 500});
    await(GAME_OVER);
    // The 1,000 points come from the saved run. The screen still shows them although the stored
    // total is already back to 0.
    EXPECT_TRUE(app->shows("1,000"));
    EXPECT_EQ(stored("savestate")["TotalScore"], 0);

    app->tap("Button_Retry");
    app->tap("chalk-checkbox-video");
    // The video is still running at this point, so the espresso must not have been credited yet.
    app->wait(4000);
    EXPECT_EQ(storedCount("espresso"), 0);
    ASSERT_TRUE(app->waitUntil([&] { return !app->shows(PACKS); }));
    EXPECT_EQ(textOn("powerup-espresso"), "1");

    // The rebuilt level can be lost like the first, and skipping the video buys nothing.
    tap("Button_Retry");
    app->tap("Button_Skip");
    EXPECT_EQ(textOn("powerup-espresso"), "1");
    EXPECT_TRUE(bot::waitForBoard(*app));
}

TEST_F(WholeRun, AVideoThatEndsAfterItsScreenHasGoneRestartsNothing) {
    resumeAt(1, {.warningInterval = 500});
    tap("Button_Retry");
    const display::Point skip = boundsOf("Button_Skip").center();
    // The press on the skip button begins before the video is asked for and ends after it. That is
    // how the screen can be left with the video still going.
    app->down(skip, 1);
    app->tap("chalk-checkbox-video");
    app->up(skip, 1);
    ASSERT_FALSE(app->shows(PACKS));

    // Leaves time for the video to end. Its reward belonged to the screen that has gone, so the
    // stock stays at 0.
    app->wait(6000);
    EXPECT_EQ(storedCount("espresso"), 0);
}

TEST_F(WholeRun, IsResumedAfterARestart) {
    const std::vector<TestLevel> levels(3, {.winsByItself = true});
    // Runs in the child process of the exit test. _Exit skips destructors and exit handlers, so
    // what survives is what the game had stored by the time the intermission showed.
    const auto winALevelAndGetKilled = [&] {
        install(levels);
        tap(HOME);
        tap("Button_Resume");
        await(INTERMISSION);
        std::_Exit(0);
    };
    ASSERT_EXIT(winALevelAndGetKilled(), testing::ExitedWithCode(0), "");

    install(levels);
    tap("Button_Resume_Lg");
    await("LEVEL 2\n0");
    await(INTERMISSION);
    const nlohmann::json records = stored("leveldata");
    // The first score was made in the killed process and the second in this one, so the caption
    // proves that the total came through the restart.
    const int total = records[0]["HighScore"].get<int>() + records[1]["HighScore"].get<int>();
    EXPECT_GT(records[0]["HighScore"], 1250);
    EXPECT_TRUE(app->shows(base::formatWithCommas(total)));
}

TEST_F(WholeRun, StartAbandonsTheSavedTotalAndLeavingALevelDropsTheResumePoint) {
    install({{}, {}});
    // Saves a total and a resume point, so there is something for the start from the home screen
    // to throw away.
    saveRunAfter(0);
    tap(HOME);
    await("LEVEL 1\n0");
    EXPECT_EQ(stored("savestate")["TotalScore"], 0);

    app->tap("Button_Menu");
    EXPECT_TRUE(app->shows(HOME));
    EXPECT_FALSE(app->shows("Button_Resume_Lg"));
    EXPECT_FALSE(app->shows("chainhook"));
}

TEST_F(WholeRun, TheLastLevelLeadsToTheWinnerScreenWhoseMusicEndsWithIt) {
    install({{}, {.winsByItself = true}});
    saveRunAfter(0);
    tap("Button_Resume_Lg");
    await(WINNER);
    EXPECT_EQ(textOn(WINNER), base::formatWithCommas(1000 + stored("leveldata")[1]["HighScore"].get<int>()));
    EXPECT_FALSE(app->shows("chainhook"));

    app->wait(1500);
    const audio::SoundGroup& jig = app->mixer.group("winnermusic");
    EXPECT_TRUE(jig.isPlaying("winner"));
    // The button is called btn_mute while the sound is on and btn_mute_on while it is off, so the
    // second tap also proves that it has switched.
    app->tap("btn_mute");
    EXPECT_TRUE(jig.isMuted());
    app->tap("btn_mute_on");
    EXPECT_FALSE(jig.isMuted());
    EXPECT_FALSE(app->mixer.group("bg").isPlaying("cafebg"));

    app->tap("Button_Menu");
    EXPECT_FALSE(jig.isPlaying("winner"));
    EXPECT_FALSE(app->shows("Button_Resume_Lg"));
}

TEST_F(WholeRun, AResumePointPastTheLastLevelKeepsTheWinnerScreen) {
    install({{}, {}});
    // With two levels, a run saved after index 1 would resume at index 2, which does not exist.
    // The wait below checks that the winner screen stays.
    saveRunAfter(1);
    tap("Button_Resume_Lg");
    app->wait(3000);
    ASSERT_TRUE(app->shows(WINNER));
    EXPECT_EQ(textOn(WINNER), "1,000");
}

TEST_F(WholeRun, AWinAfterTheTimerHasRunOutEarnsNoBonus) {
    // The third level makes the win lead to the intermission instead of the winner screen. A bonus
    // would set the score in the caption apart from the level's own.
    install({{}, {.winsByItself = true, .bonusSeconds = 0}, {}});
    saveRunAfter(0);
    tap("Button_Resume_Lg");
    await(INTERMISSION);
    const int score = stored("leveldata")[1]["HighScore"];
    EXPECT_TRUE(app->shows("LEVEL 2\n" + base::formatWithCommas(score)));
}

TEST_F(WholeRun, MutedItPlaysNoSoundThroughALossAndARetry) {
    resumeAt(1, {.warningInterval = 2000});
    app->tap("btn_mute");
    // Drops the sounds from before the mute, so the check below covers just the loss and the
    // retry.
    app->takeSounds();
    tap("Button_Retry");
    app->tap("Button_Skip");
    awaitBoard();
    EXPECT_THAT(app->takeSounds(), testing::IsEmpty());

    app->tap("btn_mute_on");
    EXPECT_THAT(app->takeSounds(), Contains("cafebg"));
}

} // namespace
} // namespace flows
