/*
 * Sets up a real board without the rest of the game and lets tests play it by touch. A test shapes
 * the global level, calls start() or startAndSettle(), makes swaps, and then looks at the events,
 * match points and sounds collected on the way. Cells are turned into points on the stage through
 * the same view that the autoplay bot uses.
 */
#pragma once

#include "Assets.h"
#include "Constants.h"
#include "game/Events.h"
#include "game/Global.h"
#include "game/Sounds.h"
#include "game/board/Pools.h"
#include "game/board/TileBox2.h"
#include "platform/display/AssetManager.h"
#include "tests/game/board/Drawings.h"
#include "tools/autoplay/Player.h"

#include <gmock/gmock.h>

namespace game {

/// A board alone on a stage, with the shipped pictures and sounds. It starts with a plain 7 by 7 level.
class BoardTest : public testing::Test, public drive::Rig, public base::Owner {
protected:
    using Phase = display::TouchPhase;

    BoardTest() {
        Assets::enqueueAll(_assets);
        Assets::loadManager(_assets);
        _assets.loadQueue([](double) {});
        wait(1000);
        sounds::loadSounds();
        mixer.setStartListener([this](std::string_view key) { heard.emplace_back(key); });
        // This setting and the level are global and outlast a test, so each test puts them back to
        // a known state.
        Constants::DISABLEFADES = false;
        level() = {};
        level().TileValueMax = 5;
        resize(7, 7);
    }

    static Level& level() { return Global::Data().CurrentLevel(); }

    // The division is in whole numbers: 7 by 7 gives 360 / 8 = 45, and 11 columns give 32. The 8
    // keeps small boards from getting larger pieces than that.
    static void resize(int cols, int rows) {
        level().StartCols = level().MaxCols = cols;
        level().StartRows = level().MaxRows = rows;
        level().TileSize = 360 / std::max({cols, rows, 8});
    }

    /// Loads and starts level(), as the game does.
    void start() {
        // A second start() reuses the board, so the listeners are added once and no event is
        // recorded twice. They are in place before loading, so that they miss nothing.
        if (!board) {
            board = display.stage().add<TileBox2>();
            board->move(100, 60);
            for (const std::string_view type : {events::READY, events::NEXT_LEVEL, events::BG_PLAY_END})
                board->addEventListener(type, this, [this, type] { sent.push_back(type); });
            board->addEventListener(events::DATA, this, [this](const display::Event& event) {
                passes.push_back(*event.dataAs<MatchPointsList>());
            });
        }
        board->loadBackground(level().Unlocked);
        board->load();
        board->updateBoundaryMask();
        board->start();
    }

    void startAndSettle() {
        start();
        settle();
    }

    /// Until the player may move again, or the level is complete.
    void settle() {
        // A failed ASSERT leaves only this method; the calling test runs on.
        ASSERT_TRUE(waitUntil([this] { return board->acceptsInput() || board->isLevelComplete(); }, 120'000));
    }

    // A new snapshot on each call, so one taken before a move doesn't show its result. Throws if
    // there is no board to be seen.
    bot::BoardView view() { return bot::lookAtBoard(*this).value(); }

    std::vector<display::SceneItem> shown(std::string_view texturePrefix) {
        std::vector<display::SceneItem> items = scene();
        std::erase_if(items, [&](const auto& item) { return !item.caption.value.starts_with(texturePrefix); });
        return items;
    }

    // Needs a started board, because the cell's centre comes from view().
    void touch(Phase phase, Cell cell, int finger = 0) { display.touch(finger, phase, view().centerOf(cell)); }

    /// Drags through the cells and keeps the finger down.
    void hold(std::initializer_list<Cell> path) {
        // Compares addresses, not cells, so a path that returns to its first cell doesn't begin a
        // second touch.
        for (const Cell& cell : path)
            touch(&cell == path.begin() ? Phase::Began : Phase::Moved, cell);
    }
    // Lifts the finger at the default cell, wherever the drag ended.
    void release() { touch(Phase::Ended, {}); }

    void play(const bot::Swap& swap) {
        hold({swap.from, swap.to});
        release();
    }

    bot::Swap goodSwap() { return bot::chooseSwap(view(), random).value(); }

    /// A swap with the right neighbour that makes no run.
    bot::Swap badSwap() {
        // Goes down the first column to the first cell that starts no good swap. There is no lower
        // bound, so the column has to contain such a cell.
        const std::vector<bot::Swap> good = bot::findSwaps(view());
        for (Cell cell;; ++cell.row)
            if (std::ranges::find(good, cell, &bot::Swap::from) == good.end())
                return {cell, {1, cell.row}};
    }

    // Null until the first start().
    std::shared_ptr<TileBox2> board;
    std::vector<std::string_view> sent;
    std::vector<MatchPointsList> passes;
    std::vector<std::string> heard;

private:
    display::AssetManager _assets;
};

} // namespace game
