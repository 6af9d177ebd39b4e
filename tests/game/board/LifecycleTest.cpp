/*
 * Follows a board from start to unload, including the closing show, the music and the pools its
 * pieces come from. The board tests step the clock to a chosen moment, then look at what is shown,
 * sent, heard or still scheduled. The pool tests need no board: they take and return plain tokens
 * and check the order, the counts and the trace lines.
 */
#include "tests/game/board/BoardTest.h"

#include <cmath>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using BoardLife = BoardTest;

TEST_F(BoardLife, TheLevelEndFadesThePiecesRevealsTheDrawingAndReportsOnce) {
    struct Case {
        const char* key;
        bool fadesOff;
        std::string_view drawing;
        int millis;
    };
    const Case cases[] = {{"immovable", false, "gameboard-bg-anchor", 4000},
                          {"Muffin", false, "", 2000},
                          {"espresso", true, "gameboard-bg-espresso", 4000},
                          {"", true, "", 1000}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.key);
        level().Unlocked = each.key;
        Constants::DISABLEFADES = each.fadesOff;
        startAndSettle();
        sent.clear();
        board->stop();
        board->playBackground();
        // With fades on, the grid is no longer whole right after the call; with fades off it still
        // is. Either way all 49 cells must be empty one millisecond before the end is reported.
        EXPECT_EQ(view().isWhole(), !each.fadesOff);
        wait(each.millis - 1);
        EXPECT_THAT(sent, IsEmpty());
        EXPECT_EQ(view().pieces, PieceGrid(7, 7));

        const auto backdrop = shown("gameboard-bg-");
        // The backdrop alone is one item; a level with a drawing shows three, the drawing last and
        // fully opaque.
        ASSERT_THAT(backdrop, SizeIs(each.drawing.empty() ? 1 : 3));
        if (!each.drawing.empty()) {
            EXPECT_EQ(backdrop.back().caption.value, each.drawing);
            EXPECT_EQ(backdrop.back().alpha, 1);
        }
        wait(1);
        EXPECT_THAT(sent, ElementsAre(events::BG_PLAY_END));
        board->unload();
    }
}

TEST_F(BoardLife, UnloadingAtAnyMomentLeavesNothingScheduledAndLosesNothing) {
    resize(5, 5);
    level().Unlocked = "star";
    level().SpecialTileKey = 2;
    level().SpecialTileRate = 0.1;
    level().BombOverrideRate = 0.1;
    start();
    board->addEventListener(events::NEXT_LEVEL, this, [this] { board->playBackground(); });
    board->unload();
    // Both pools get a known size and a step of one, so a single extra object would leave 101 or
    // 31 once all are back. The unload comes first, so that the earlier board holds nothing when
    // the counts are set.
    TilePool.init(100, 1);
    MatchPointPool.init(30, 1);

    for (int millis = 0; millis < 20'000; millis += 130) {
        start();
        // Time moves in steps of 50, so a life of 130 ms really ends at 150. The shuffles along
        // the way make the unload hit pieces in motion as well as resting ones.
        for (int time = 0; time < millis; time += 50) {
            if (board->acceptsInput())
                board->reshuffleTiles();
            wait(50);
        }
        board->reshuffleTiles();
        board->unload();
        ASSERT_TRUE(display.scheduler().isIdle()) << millis;
        ASSERT_THAT(shown(""), SizeIs(1)) << millis;
        ASSERT_EQ(std::tuple(TilePool.count(), TileBgPool.count(), MatchPointPool.count()), std::tuple(100, 60, 30));
        wait(50);
        ASSERT_TRUE(display.isResting()) << millis;
    }
    EXPECT_THAT(sent, testing::IsSupersetOf({events::NEXT_LEVEL, events::BG_PLAY_END}));
}

TEST_F(BoardLife, TheMusicComesBackWhereItBeganToFade) {
    const audio::SoundGroup& music = sounds::group(sounds::BOARD_MUSIC);
    startAndSettle();
    const double position = music.position("cafebg");
    Global::muteMusic = Global::muteSFX = true;
    board->mute();
    play(goodSwap());
    wait(1500);
    EXPECT_FALSE(music.isPlaying("cafebg"));
    EXPECT_THAT(heard, ElementsAre("cafebg"));

    Global::muteMusic = Global::muteSFX = false;
    board->unmute();
    // The position is that from before the fade, not one that ran on during the 1500 ms of
    // silence.
    EXPECT_EQ(music.position("cafebg"), position);

    board->unload();
    board->unmute();
    wait(1500);
    EXPECT_FALSE(music.isPlaying("cafebg"));
}

TEST_F(BoardLife, TheDoubleSizeArtCoversTheSamePoints) {
    resize(10, 10);
    level().Boundary = BoundaryList::CreateStar10();
    level().Unlocked = "star";
    const auto frame = [&](bool hd) {
        Constants::USEHD = hd;
        start();
        auto items = shown("gameboard");
        board->unload();
        std::exchange(board, nullptr)->removeFromParent();
        return items;
    };
    const auto standard = frame(false);
    const auto doubled = frame(true);
    ASSERT_EQ(doubled.size(), standard.size());
    for (std::size_t index = 0; index < standard.size(); ++index) {
        EXPECT_THAT(doubled[index].caption.value, testing::EndsWith("-hd"));
        const display::Rect a = standard[index].bounds;
        const display::Rect b = doubled[index].bounds;
        EXPECT_LT(std::hypot(a.x - b.x, a.y - b.y) + std::hypot(a.width - b.width, a.height - b.height), 1e-6);
    }
}

struct Token {
    void destroy() { ++resets; }
    int resets = 0;
};

TEST(Pool, HandsOutTheLongestWaitingAndGrowsByItsStep) {
    Pool<Token> pool("tokens");
    pool.init(3, 9);
    const auto first = pool.take();
    const auto second = pool.take();
    pool.dispose(first);
    pool.dispose(second);
    // One of the three tokens was never taken, so it comes before the two that were returned, and
    // those follow in the order of their return.
    EXPECT_EQ(pool.take()->resets, 0);
    EXPECT_EQ(pool.take(), first);
    EXPECT_EQ(pool.take(), second);
    EXPECT_EQ(first->resets, 1);

    // All three are out, so this take adds 9 and hands out one, which leaves 8. count() covers the
    // waiting tokens only.
    pool.take();
    EXPECT_EQ(pool.count(), 8);
    pool.init(2, 9);
    EXPECT_EQ(pool.count(), 2);
}

TEST(Pool, TracesItsSizeAsItsKindAsks) {
    std::vector<std::string> log;
    base::setTraceSink([&log](std::string_view line) { log.emplace_back(line); });
    const auto exercise = [&log](PoolTrace trace) {
        log.clear();
        Pool<Token> pool("tokens", trace);
        pool.init(1, 2);
        pool.dispose(pool.take());
        pool.take();
        pool.take();
        return log;
    };
    EXPECT_THAT(exercise(PoolTrace::None), IsEmpty());
    // Only the start and the growth are traced here. Changes also traces each take and return: the
    // last take finds none, grows to 2 and leaves 1.
    EXPECT_THAT(exercise(PoolTrace::Sizes), ElementsAre("tokens=1", "Growing,tokens=2"));
    EXPECT_THAT(exercise(PoolTrace::Changes),
                ElementsAre("tokens=1", "tokens=0", "tokens=1", "tokens=0", "tokens=2", "tokens=1"));
    // The sink refers to the local log, so it must be removed before the test returns.
    base::setTraceSink({});
}

} // namespace
} // namespace game
