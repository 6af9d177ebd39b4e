/*
 * Checks the plain calculations behind the coffee supply, the warnings and the spacing of rows,
 * without starting the game. Most tests compare exact results at chosen edges. Those that involve
 * chance use a fixed seed and many draws, so their counts are repeatable and only need to fall
 * near the expected share.
 */
#include "game/core/RowLayout.h"
#include "game/hud/CoffeeSupply.h"
#include "game/hud/WarningRules.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace game {
namespace {

using testing::ElementsAre;

TEST(CoffeeSupply, ARunEarnsWholeHundredthsForItsFreshCells) {
    // The result agrees with 3 × 1 / 49 = 0.061 cut to hundredths, and the next with 5 × 2 / 49 =
    // 0.204.
    EXPECT_EQ(refillFor(3, 1, 49, 1), 0.06);
    EXPECT_EQ(refillFor(5, 2, 49, 1), 0.2);
    EXPECT_EQ(refillFor(1, 1, 144, 2), 0);
    // A NaN among the inputs must give no refill, as it would otherwise spread into the supply.
    EXPECT_EQ(refillFor(3, 1, NAN, 1), 0);
}

TEST(CoffeeSupply, ARefillPaysOffWarningsBeforeItPours) {
    struct Case {
        CoffeeSupply before;
        double amount;
        CoffeeSupply after;
    };
    // An amount of 0.06 is worth 18 warning points, so 25 falls to 7. Against 12.5 it leaves 5.5
    // points, which pour at 200 points to a full supply: 5.5 / 200 = 0.0275. With no warning the
    // amount is added as it is, up to 1.
    for (const Case& c : std::initializer_list<Case>{{{0, 25}, 0.06, {0, 7}},
                                                     {{0, 12.5}, 0.06, {0.0275, 0}},
                                                     {{0, 87.5}, 0.5, {0.3125, 0}},
                                                     {{0.2, 0}, 0.5, {0.7, 0}},
                                                     {{0.7, 0}, 0.5, {1, 0}}}) {
        CoffeeSupply supply = c.before;
        // The return value tells whether the warning level has reached zero.
        EXPECT_EQ(supply.updatePercent(c.amount), c.after.warningLevel == 0);
        EXPECT_DOUBLE_EQ(supply.percent, c.after.percent);
        EXPECT_DOUBLE_EQ(supply.warningLevel, c.after.warningLevel);
    }
}

TEST(WarningRules, TheMusicAndTheCharacterPartWaysAtExactlyAQuarter) {
    std::vector<double> volumes;
    std::vector<int> loopLengths;
    // Steps of 12.5 are exact in binary, so the loop lands precisely on 25, 50 and 75, where a
    // threshold's side matters.
    for (double level = 0; level < warning::LIMIT; level += 12.5) {
        volumes.push_back(warning::musicVolumeAt(level));
        loopLengths.push_back(warning::loopAt(level).length);
    }
    // The third entries are for level 25: the volume is still that of 12.5, while the loop length
    // has already moved on from 4 to 6.
    EXPECT_THAT(volumes, ElementsAre(0, 0.25, 0.25, 0.5, 0.75, 0.75, 1, 1));
    EXPECT_THAT(loopLengths, ElementsAre(5, 4, 6, 6, 9, 9, 6, 6));
}

TEST(WarningRules, LinesComeOneAtATimeAndInOrder) {
    EXPECT_EQ(warning::lineDue(0, 0), std::nullopt);
    EXPECT_EQ(warning::lineDue(1, 25), std::nullopt);
    // Even at level 90 the next line is the second, not a later one; with 4 as the first argument
    // nothing is left to say.
    EXPECT_EQ(warning::lineDue(1, 90), STATE_SPEECH2);
    EXPECT_EQ(warning::lineDue(4, 100), std::nullopt);
}

TEST(WarningRules, ARefillSoundsAsHeFeelsAndIsOnlySometimesRemarkedOn) {
    base::RandomSequence random(1);
    const auto hits = [&](std::string_view cue, bool anxious) {
        int count = 0;
        for (int i = 0; i < 1000; ++i)
            count += warning::pickCueSound(cue, anxious, random) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(warning::pickCueSound("refill", false, random)->clip, "dravin_fill2");
    EXPECT_EQ(warning::pickCueSound("refill", true, random)->clip, "dravin_fillempty");
    EXPECT_NEAR(hits("refill-reaction-long", false), 200, 50);
    EXPECT_NEAR(hits("refill-reaction-short", true), 500, 50);
    // Counts cannot be negative, so a sum of zero proves that both are zero.
    EXPECT_EQ(hits("refill-reaction-long", true) + hits("refill-reaction-short", false), 0);
}

TEST(RandomLoop, KeepsToItsRecipeAndFavoursNoOrder) {
    base::RandomSequence random(1);
    std::map<std::vector<CharacterState>, int> orders;
    for (int i = 0; i < 12'000; ++i) {
        std::vector queue{STATE_ESPRESSO};
        generateRandomStateLoop(queue, {STATE_IDLE, {{{STATE_SIP, 2}}}, 3}, random);
        ++orders[queue];
    }
    // One sip or two, each in three orders, behind what was queued.
    ASSERT_EQ(orders.size(), 6U);
    for (const auto& [queue, count] : orders) {
        EXPECT_EQ(queue.size(), 4U);
        EXPECT_EQ(queue.front(), STATE_ESPRESSO);
        // 12,000 runs over 6 orders make 2,000 apiece.
        EXPECT_NEAR(count, 2000, 150);
    }
}

TEST(RowLayout, GapsAreWholePoints) {
    // The space left over is 404 - 196 = 208, shared as 2 + 1 + 2 parts of 41.6, cut to 41. The
    // first item starts at 2 × 41 = 82 and the second at 82 + 98 + 41 = 221.
    EXPECT_THAT(rowOffsets(404, std::vector(2, 98.0), {2, 1}), ElementsAre(82, 221));
    EXPECT_THAT(rowOffsets(420, std::vector(3, 98.0), {3, 1}), ElementsAre(45, 158, 271));
    EXPECT_THAT(rowOffsets(560, std::vector(3, 121.0), {3, 2}), ElementsAre(57, 216, 375));
}

} // namespace
} // namespace game
