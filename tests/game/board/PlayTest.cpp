/*
 * Lets moves run through their whole course: the drop-in, the swap, the passes it sets off, the
 * refills and the end of the level. Swaps come from the bot's search of the current view, and the
 * clock is stepped until the board settles. What a pass did is read from its match records, the
 * items shown, the sounds heard and the events sent.
 */
#include "tests/game/board/BoardTest.h"

#include <set>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using BoardPlay = BoardTest;

TEST_F(BoardPlay, TheDropInTakesATenthOfASecondForEachPieceAndEachRow) {
    struct Case {
        int rows;
        Shape excluded;
        int millis;
    };
    // The time is pieces plus rows, in tenths: 49 + 7 gives 5600 ms, two excluded cells make it 47
    // + 7 or 5400 ms, and a single row takes 7 + 1 or 800 ms.
    for (const Case& each : {Case{7, {}, 5600}, Case{7, {{0, 0}, {3, 3}}, 5400}, Case{1, {}, 800}}) {
        resize(7, each.rows);
        level().Boundary = each.excluded;
        sent.clear();
        start();
        wait(each.millis - 1);
        EXPECT_THAT(sent, IsEmpty());
        wait(1);
        EXPECT_THAT(sent, ElementsAre(events::READY));
        EXPECT_TRUE(view().isSettled() && board->acceptsInput());
    }
}

TEST_F(BoardPlay, ARunIsScoredShownHeardAndUncovered) {
    startAndSettle();
    const std::vector<bot::Swap> swaps = bot::findSwaps(view());
    const auto three = std::ranges::find(swaps, 3, &bot::Swap::newCells);
    ASSERT_NE(three, swaps.end());
    play(*three);
    wait(150);
    EXPECT_THAT(passes, ElementsAre(ElementsAre(MatchPoints{3, 1, 1, 3})));
    // A swap with exactly three new cells was picked, so 49 cells less 3 remain.
    EXPECT_EQ(view().unclearedCount(), 46);
    EXPECT_THAT(shown("TileRemove"), SizeIs(3));
    EXPECT_THAT(heard, ElementsAre("cafebg", testing::StartsWith("gameboard_match")));

    // 75, at 0.75 * 45 / 50 of the strip's size.
    const auto digits = shown("TileMatchPointsText");
    ASSERT_THAT(digits, SizeIs(2));
    // The step of 18 is smaller than a digit's width of 18.9, so the digits overlap slightly.
    EXPECT_NEAR(digits[1].bounds.x - digits[0].bounds.x, 18, 1e-9);
    EXPECT_NEAR(digits[0].bounds.width, 28 * 0.675, 1e-9);

    settle();
    wait(1500);
    EXPECT_TRUE(view().isSettled());
    EXPECT_THAT(shown("Tile"), IsEmpty());
}

TEST_F(BoardPlay, EachPassShowsAndSoundsLikeWhatTookPart) {
    resize(10, 10);
    level().SpecialTileKey = 2;
    level().SpecialTileRate = 0.03;
    start();
    std::set<std::string> met;
    board->addEventListener(events::DATA, this, [&] {
        const MatchPointsList& pass = passes.back();
        const bool bonus = std::ranges::any_of(pass, &MatchPoints::hasBonus);
        const bool bomb = !shown("TileBombAnimation").empty();
        EXPECT_EQ(!shown("coinanim").empty(), bonus);
        if (pass.size() > 1) {
            // Two matches show TileCombo1, three show TileCombo2, and five or more stay at
            // TileCombo4.
            const std::string text = "TileCombo" + std::to_string(std::min<std::size_t>(pass.size() - 1, 4));
            EXPECT_THAT(shown(text), SizeIs(1));
        }
        if (pass.size() > 1 || bonus) {
            // The combo text takes the place of the bonus text, so a pass with both shows no
            // TileBonusText.
            EXPECT_THAT(shown("TileBonusText"), SizeIs(pass.size() > 1 ? 0 : 1));
        }
        const std::string sound = bomb ? "gameboard_bomb" : bonus ? "gameboard_bonus" : "gameboard_match";
        met.insert(sound);
        // The check is put off by a delay of zero, since the sound of the pass need not have begun
        // while this listener runs.
        display.scheduler().delayCall(*this, 0,
                                      [this, sound] { EXPECT_THAT(heard.back(), testing::StartsWith(sound)); });
    });
    for (int move = 0; move < 60; ++move) {
        settle();
        if (board->isLevelComplete())
            startAndSettle();
        play(goodSwap());
    }
    // All three sounds must have come up, or some branch above was never tried.
    EXPECT_THAT(met, SizeIs(3));
}

TEST_F(BoardPlay, RefillsComeThroughExcludedCellsAndFallPastGaps) {
    resize(7, 6);
    // Columns 0 and 1 begin at row 2, so refills must come through excluded cells. Column 2 is
    // playable in rows 0, 1, 2 and 5, so a piece has to fall past the gap at rows 3 and 4.
    level().Boundary = shapeOf({"##.####", "##...##", ".......", "..#.#..", "..#....", "......#"});
    level().TileValueMax = 4;
    startAndSettle();
    for (int move = 0; move < 100; ++move) {
        if (board->isLevelComplete() || bot::findSwaps(view()).empty())
            start();
        else
            play(goodSwap());
        settle();
        ASSERT_TRUE(view().isSettled());
    }
    EXPECT_GT(passes.size(), 80U);
}

TEST_F(BoardPlay, PausingAtAnyMomentOfACascadeChangesNothing) {
    level().TileValueMax = 4;
    const auto playOut = [&](bool pausing) {
        // Both games start from the same seed, so the same deals and refills follow and any
        // difference in the passes comes from pausing. The cast assigns only the sequence part of
        // the fixture's generator.
        static_cast<base::RandomSequence&>(random) = base::RandomSequence(7);
        passes.clear();
        startAndSettle();
        while (!board->isLevelComplete()) {
            play(goodSwap());
            // Pauses and resumes every 25 ms for as long as the move is being worked out.
            while (pausing && !board->acceptsInput() && !board->isLevelComplete()) {
                board->pause();
                board->resume();
                wait(25);
            }
            settle();
        }
        EXPECT_TRUE(view().isSettled());
        return passes;
    };
    EXPECT_EQ(playOut(true), playOut(false));
}

TEST_F(BoardPlay, TheBotClearsALevelByLookingAndTouchingAndNoticesAPause) {
    level().TileValueMax = 4;
    start();
    EXPECT_EQ(bot::playLevel(*this, random).end, bot::LevelResult::End::Cleared);
    EXPECT_THAT(sent, ElementsAre(events::READY, events::NEXT_LEVEL));

    start();
    board->pause();
    EXPECT_EQ(bot::playLevel(*this, random).end, bot::LevelResult::End::Refused);
}

TEST_F(BoardPlay, ACascadeOnTheLargestBoardTakesAtMostThreeDrawCalls) {
    resize(12, 12);
    level().Boundary = BoundaryList::createDravinHead();
    level().Unlocked = "muffin";
    level().SpecialTileKey = 4;
    startAndSettle();
    play(goodSwap());
    while (!board->acceptsInput()) {
        wait(100);
        // The list is brought up to date by hand, since it is read here in the middle of a
        // cascade.
        display.updateDrawList();
        // The backdrop, whose drawing may lie on a page of its own, and all the rest.
        ASSERT_LE(display.drawList().batches.size(), 3U);
    }
}

TEST_F(BoardPlay, APausedCascadeHaltsAfterItsFall) {
    startAndSettle();
    play(goodSwap());
    wait(150);
    board->pause();
    wait(5000);
    // The first pass had been scored before the pause. Its fall and refill still finish, so the
    // grid is whole, but no second pass starts and input stays closed until resume().
    EXPECT_THAT(passes, SizeIs(1));
    EXPECT_TRUE(view().isWhole());
    EXPECT_FALSE(board->acceptsInput());
    board->resume();
    settle();
    EXPECT_TRUE(view().isSettled());
}

TEST_F(BoardPlay, ABombOverrideOfOneBlowsUpTheFirstFillAndWinsTheLevel) {
    level().SpecialTileKey = 2;
    level().BombOverrideRate = 1;
    start();
    board->pause();
    board->resume();
    settle();
    // Each of the 49 pieces is a bomb, and the whole board makes one record, not one for each
    // line.
    EXPECT_THAT(passes, ElementsAre(ElementsAre(MatchPoints{49, 1, 1, 49})));
    EXPECT_THAT(sent, ElementsAre(events::READY, events::NEXT_LEVEL));
    EXPECT_THAT(shown("bombanim"), SizeIs(49));
    EXPECT_TRUE(board->isStopped() && !board->acceptsInput());
}

} // namespace
} // namespace game
