/*
 * Lets a bot play the game and checks what comes of it, at three depths. The first test drives the
 * whole app by touch from the start button to the end of the run, the second repeats single trials
 * to see what their result depends on, and the third feeds made-up outcomes to the report.
 */
#include "game/Global.h"
#include "tools/autoplay/Player.h"
#include "tools/autoplay/Report.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace bot {
namespace {

using End = Outcome::End;

TEST(Autoplay, TouchesAloneLeadFromStartThroughEveryLevelToTheWinnerScreen) {
    constexpr int NEGLECTED_LEVEL = 40;
    constexpr int MOST_RETRIES = 20;

    drive::Harness app;
    base::RandomSequence choices(1);
    ASSERT_TRUE(app.waitFor("Button_Start"));
    app.tap("Button_Start");

    int level = 1;
    int retries = 0;
    for (Verdict verdict{}; verdict != Verdict::RunWon;) {
        waitForLevel(app);
        // CurrentIndex counts from zero and level from one. The last level ends with RunWon rather
        // than Won, so 71 wins take level from 1 to 72, where it stays.
        ASSERT_EQ(game::Global::Data().CurrentIndex + 1, level);
        // The bot seldom loses when it need not think, so it is made to.
        if (level != NEGLECTED_LEVEL || retries > 0)
            playLevel(app, choices);

        verdict = leaveLevel(app);
        level += verdict == Verdict::Won ? 1 : 0;
        // Retries add up over the whole run, not per level. Level 40 is left unplayed only while
        // this is still 0, so the run has at least one loss to recover from.
        retries += verdict == Verdict::Lost ? 1 : 0;
        ASSERT_LT(retries, MOST_RETRIES) << "stuck at level " << level;
    }
    EXPECT_EQ(level, 72);
    EXPECT_GT(retries, 0);
    EXPECT_TRUE(std::ranges::all_of(game::Global::Data().Levels, &game::Level::Completed));
    EXPECT_GT(game::Global::Data().PrevGame.TotalScore, 0);
}

TEST(Autoplay, ATrialDependsOnItsLevelItsSeedAndTheBotsPaceAlone) {
    TrialRunner runner({});
    const auto play = [&](const std::vector<Trial>& trials, double thinkMillis) {
        return runner.play(trials, thinkMillis, 2, [](std::size_t) {});
    };

    // Trials 0 and 3 are identical and must take equally long. Trial 1 differs from them in the
    // seed and trial 2 in the level.
    const std::vector<Outcome> quick = play({{0, 1}, {0, 2}, {4, 1}, {0, 1}}, 0);
    for (const Outcome& outcome : quick)
        EXPECT_TRUE(outcome.end == End::Won && outcome.hasTimeBonus && outcome.moves > 0);
    EXPECT_EQ(quick[0].seconds, quick[3].seconds);
    EXPECT_NE(quick[0].seconds, quick[1].seconds);
    EXPECT_NE(quick[0].seconds, quick[2].seconds);

    const Outcome slow = play({{0, 1}}, 8000).front();
    EXPECT_TRUE(slow.end == End::Won && !slow.hasTimeBonus);
    EXPECT_EQ(play({{0, 1}}, 60'000).front().end, End::Lost);
}

TEST(Autoplay, TheTableCountsTimeBonusesAmongTheWins) {
    // Two wins in four give 50 %, and one of those two has the bonus, again 50 %. Moves and
    // seconds fit the median of all four: 20 and 40 give 30, 80 and 150 give 115. The second
    // report holds the NoMove outcome alone.
    const Outcome outcomes[] = {
        {End::Won, 20, 80, true}, {End::Won, 40, 150}, {End::Lost, 90, 300}, {End::NoMove, 2, 9}};
    const LevelReport reports[] = {summarize(6, outcomes), summarize(7, std::span(outcomes).last(1))};
    EXPECT_EQ(formatTable(reports), "level  wins %  no move %  moves  seconds  time bonus %\n"
                                    "    7      50         25     30      115            50\n"
                                    "    8       0        100      2        9             0\n");
}

} // namespace
} // namespace bot
