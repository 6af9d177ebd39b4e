// Fingers do anything at any moment, on every shape. Whatever they did, the board must come to rest whole.

#include "game/SavedTexts.h"
#include "game/board/Pools.h"
#include "game/board/TileBox2.h"
#include "platform/base/Files.h"
#include "tests/game/data/LevelText.h"
#include "tools/autoplay/Player.h"
#include "tools/drive/Harness.h"
#include "tools/rig/TemporaryFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <set>

namespace game {
namespace {

// The key and the side together name the test, as in CROSS9 and CROSS12, so no pair may occur
// twice in the list.
struct BoardShape {
    std::string_view key;
    int side;
};

constexpr BoardShape SHAPES[] = {
    {"NONE", 7},  {"CROSS", 9},    {"CROSS", 12},    {"CORNERCUT", 7},   {"CORNERCUT", 12}, {"STAR", 10},
    {"STAR", 12}, {"BIGX", 10},    {"BIGX", 12},     {"PYRAMID", 10},    {"PYRAMID", 12},   {"DIAMOND", 10},
    {"ARRAY", 8}, {"DIAMOND", 12}, {"DOUGHNUT", 12}, {"DRAVINHEAD", 12},
};

constexpr int ROUNDS = 150;
/// The first level that has all the powerups.
constexpr int FIRST_LEVEL = 30;

/// The same level over and over, with every special piece, powerups without end and a dispenser that never drains.
std::string levelFile(BoardShape shape) {
    // Doubled braces come out as single ones. The tile size is a whole number: 360 / 7 gives 51,
    // so a side of 7 fills 357 of the 360.
    const std::string level = levelText(fmt::format(
        R"("maxRows": {0}, "maxCols": {0}, "startRows": {0}, "startCols": {0}, "tileSize": {1}, "boundary": "{2}",
           "boundaryData": [[0,0], [0,1], [3,1], [3,3], [3,4], [5,2], [6,1], [6,3], [7,2], [4,7], [1,0], [2,0]],
           "tileValueMax": 5, "specialTilesKey": 4, "specialTileRate": 0.02, "unlocked": "bomb", "elements": [
           {{"type": "TileBox", "x": 315, "y": 102}}, {{"type": "Points", "x": 385, "y": 18}},
           {{"type": "NextLevel", "x": 14, "y": 206, "props": [6000, 0, 0, 5000, 1]}},
           {{"type": "PauseButton", "x": 112, "y": 8}},
           {{"type": "PowerupShuffle", "x": 205, "y": 118, "props": ["", 999]}},
           {{"type": "PowerupDrag", "x": 205, "y": 174, "props": ["", 999]}}])",
        shape.side, 360 / shape.side, shape.key));
    // A round wins at most one level. Starting at index 30, 150 wins end at index 180, the last of
    // these 181 levels, so a win is still followed by a next level.
    return fmt::format("[{}]", fmt::join(std::vector(FIRST_LEVEL + ROUNDS + 1, level), ","));
}

// Searches depth first and returns the first board, or null if there is none. The pointer is
// borrowed from the display tree; SetUp fetches it once and the rounds go on using it after a
// change of level.
const TileBox2* findBoard(const display::Sprite& sprite) {
    if (const auto* board = dynamic_cast<const TileBox2*>(&sprite))
        return board;
    for (const auto& child : sprite.children())
        if (const TileBox2* board = child->asSprite() ? findBoard(*child->asSprite()) : nullptr)
            return board;
    return nullptr;
}

class RandomPlay : public testing::TestWithParam<BoardShape> {
protected:
    // Differs from the indexes 0 and 1 of the wandering fingers, so a button can be pressed while
    // both of them are down.
    static constexpr int BUTTON_FINGER = 2;

    void SetUp() override {
        // The level file and the saved run have to be in place before the first wait, which looks
        // for the button that resumes that run. A saved index of 29 resumes at index 30.
        base::writeFile(options.levelFile, levelFile(GetParam()));
        app.services.storage->open("zt_perkwell")
            .setText("savestate", savedTexts::writeTotals({.SavedIndex = FIRST_LEVEL - 1}));
        ASSERT_TRUE(app.waitFor("Button_Resume_Lg"));
        app.wait(1000);
        app.tap("Button_Resume_Lg");
        ASSERT_TRUE(app.waitUntil([&] { return (board = findBoard(app.display.stage())) != nullptr; }));
        view = bot::lookAtBoard(app).value();
    }

    // A button that is not in the scene is passed over, so callers need not know whether the game
    // is paused or a powerup is on show.
    void press(std::string_view button) {
        if (const std::optional<display::SceneItem> item = app.find(button)) {
            app.down(item->bounds.center(), BUTTON_FINGER);
            app.up(item->bounds.center(), BUTTON_FINGER);
        }
    }

    /// A finger that is down wanders on or lifts; one that is not comes down on the board or its frame.
    void useFinger(int finger) {
        std::optional<display::Point>& at = fingers[finger];
        // Adds a margin of 10 on both sides. For a board 360 wide the span is 380, and a random
        // number from 0 to 1 gives an offset from -10 to 370.
        const double span = view.area.cols() * view.cellSize + 20;
        // A finger that is up stays up during a pause: it fails both conditions and reaches lift,
        // which does nothing for it. One that is down moves three times in four, by up to two
        // cells along one axis, and lifts otherwise.
        if (!at && !board->isPaused()) {
            at = view.origin + display::Point{chance.next() * span - 10, chance.next() * span - 10};
            app.down(*at, finger);
        } else if (at && chance.below(4) > 0) {
            (chance.below(2) == 0 ? at->x : at->y) += (chance.next() * 4 - 2) * view.cellSize;
            app.move(*at, finger);
        } else {
            lift(finger);
        }
    }

    void lift(int finger) {
        // The exchange empties the slot as it reads it, so a second lift sends no second release.
        if (const std::optional<display::Point> at = std::exchange(fingers[finger], std::nullopt))
            app.up(*at, finger);
    }

    void actAtRandom() {
        // Of 100 rolls, 42 go to the first finger, 13 to the second, 5 to a shuffle, 1 to a
        // superdrag and 10 to pausing or resuming. Of the 29 waits, 26 are below 150 and 3 may
        // last up to 3000, long enough for moves to play out.
        const int roll = chance.below(100);
        if (roll < 55)
            useFinger(roll < 42 ? 0 : 1);
        else if (roll < 60)
            press("powerup-shuffle");
        else if (roll < 61)
            press("powerup-drag");
        else if (roll < 71)
            press(board->isPaused() ? "Button_Resume" : "Button_Pause");
        else
            app.wait(chance.below(roll < 97 ? 150 : 3000));
    }

    /// Mostly a good swap, its finger still down, and then a burst of anything.
    void playRound() {
        // The view dates from the end of the last round or from SetUp. Both fingers are up at this
        // point, so the first one is free to make the swap.
        if (const std::optional<bot::Swap> swap = view.isSettled() ? bot::chooseSwap(view, chance) : std::nullopt;
            swap && chance.below(4) > 0) {
            app.down(view.centerOf(swap->from));
            // Noting the position in the slot tells useFinger and lift that this finger is down.
            // Without it the finger would stay on the board after the round.
            app.move(*(fingers[0] = view.centerOf(swap->to)));
        }
        for (int actions = chance.below(40); actions > 0 && !board->isStopped(); --actions)
            actAtRandom();
        // Leaves no finger down and no pause on, as either could hold up the board while the test
        // waits for it to come to rest.
        lift(0);
        lift(1);
        press("Button_Resume");
    }

    // The order of these members counts: the options need the folder's path and the harness needs
    // the options. Destruction runs backwards, so the harness is gone before its folder is.
    drive::TemporaryFolder folder;
    drive::Options options{.seed = seed(), .levelFile = folder.path() / "levels.json"};
    drive::Harness app{options};
    // The complement of the seed gives the player a sequence other than the one the game gets from
    // the same number.
    base::RandomSequence chance{~seed()};

    const TileBox2* board = nullptr;
    bot::BoardView view;
    std::array<std::optional<display::Point>, 2> fingers;

private:
    /// Fixed, unless a longer soak asks for others with --gtest_shuffle and --gtest_random_seed.
    static std::uint64_t seed() {
        return GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
    }
};

TEST_P(RandomPlay, EveryRoundEndsWithAWholeBoardAndInputOn) {
    // Pieces are either on the board or in the pool, and the sum must stay the same. With a side
    // of 7 it is 98, so 49 on the board leave 49 in the pool. A lost piece would lower the sum and
    // one returned twice would raise it.
    const int pieces = 2 * GetParam().side * GetParam().side;
    std::set<SpecialTile> specials;
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        playRound();
        // A waiting shuffle counts as unfinished even when input is on, because it could still
        // start and disturb the checks below.
        const auto isOver = [&] { return board->isStopped() || (board->acceptsInput() && !board->isShuffleWaiting()); };
        ASSERT_TRUE(app.waitUntil(isOver, 120'000)) << "input never came back";

        view = bot::lookAtBoard(app).value();
        if (board->isStopped()) {
            ASSERT_EQ(view.unclearedCount(), 0);
            ASSERT_TRUE(app.waitFor("Button_Next"));
            ASSERT_EQ(TilePool.count(), pieces);
            app.tap("Button_Next");
            // playRound takes its swap and its finger positions from the view, so it must show the
            // new level and not the cleared one.
            view = bot::lookAtBoard(app).value();
            continue;
        }
        ASSERT_TRUE(view.isWhole());
        ASSERT_TRUE(view.isSettled()) << "a run is left";
        ASSERT_GT(view.unclearedCount(), 0) << "the level should have ended";
        ASSERT_EQ(TilePool.count() + std::ssize(view.area.cells()), pieces);
        for (const Cell cell : view.area.cells())
            specials.insert(view.pieces[cell]->special);
    }
    // Checks the test itself: over the rounds, the boards at rest must have shown five different
    // values of special, or the play was too tame to prove much.
    EXPECT_EQ(specials.size(), 5U);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RandomPlay, testing::ValuesIn(SHAPES),
                         [](const auto& test) { return fmt::format("{}{}", test.param.key, test.param.side); });

} // namespace
} // namespace game
