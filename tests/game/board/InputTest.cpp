/*
 * Plays touches on a running board and compares the grid they leave with a copy taken beforehand.
 * The clock is stepped by hand, so swaps, slides and locks can be checked at chosen milliseconds.
 * The list of passes tells whether a move scored, and acceptsInput() whether the board is open to
 * the next one.
 */
#include "tests/game/board/BoardTest.h"

#include <set>

namespace game {
namespace {

using BoardInput = BoardTest;

// Takes the grid by value, so the caller's copy from before the move stays as it was.
PieceGrid swapped(PieceGrid pieces, Cell a, Cell b) {
    std::swap(pieces[a], pieces[b]);
    return pieces;
}

TEST_F(BoardInput, ANormalDragSwapsOnceAndSlidesBackWithoutARun) {
    startAndSettle();
    const PieceGrid before = view().pieces;
    const bot::Swap swap = badSwap();
    hold({swap.from, swap.to, {2, swap.to.row}, {3, swap.to.row}});
    wait(100);
    EXPECT_EQ(view().pieces, swapped(before, swap.from, swap.to));

    release();
    // The slide back must end between 90 and 140 ms after the release, and input stays closed
    // until then.
    wait(90);
    EXPECT_FALSE(board->acceptsInput());
    wait(50);
    EXPECT_TRUE(board->acceptsInput());
    EXPECT_EQ(view().pieces, before);
    EXPECT_TRUE(passes.empty());
}

TEST_F(BoardInput, ASuperdragCarriesAPieceAlongAndLeavesIt) {
    startAndSettle();
    const PieceGrid before = view().pieces;
    board->unrestrictDrag();
    hold({{0, 3}, {1, 3}, {2, 3}, {2, 4}});
    wait(300);
    // The piece from (0, 3) ends at (2, 4), while those it passed at (1, 3), (2, 3) and (2, 4)
    // each move one step back along its path.
    const PieceGrid after = swapped(swapped(swapped(before, {0, 3}, {1, 3}), {1, 3}, {2, 3}), {2, 3}, {2, 4});
    EXPECT_EQ(view().pieces, after);

    release();
    EXPECT_FALSE(board->TilesMoving());
    EXPECT_EQ(passes.empty(), findRuns(after).empty());
}

TEST_F(BoardInput, TheLeftFrameBelongsToColumnZeroAndSidewaysComesFirst) {
    startAndSettle();
    const bot::BoardView before = view();
    // Five points left of the grid still count as column 0. The later move to (1, 1) is both one
    // column right and one row up from (0, 2), and the sideways step wins.
    display.touch(0, Phase::Began, {before.origin.x - 5, before.centerOf({0, 2}).y});
    touch(Phase::Moved, {-1, 2});
    touch(Phase::Moved, {1, 1});
    wait(100);
    EXPECT_EQ(view().pieces, swapped(before.pieces, {0, 2}, {1, 2}));
}

TEST_F(BoardInput, AnchorsAndSteelCanBeNeitherHeldNorPushedAside) {
    level().SpecialTileKey = 4;
    level().SpecialTileRate = 0.04;
    level().TileValueMax = 8;
    startAndSettle();
    board->unrestrictDrag();
    const bot::BoardView before = view();
    std::set<SpecialTile> tried;
    for (const Cell cell : before.area.cells()) {
        if (isMovable(before.pieces[cell]->special))
            continue;
        tried.insert(before.pieces[cell]->special);
        const Cell beside{cell.col == 0 ? 1 : cell.col - 1, cell.row};
        play({cell, beside});
        play({beside, cell});
        EXPECT_FALSE(board->TilesMoving());
    }
    // Both kinds must have come up on this deal, or the loop would have proved nothing for one of
    // them.
    EXPECT_EQ(tried.size(), 2U);
}

TEST_F(BoardInput, NothingCanBeHeldBeforeTheFirstRest) {
    start();
    // The finger goes down too early and is not released, so moving it once the board is at rest
    // must not pick up a piece.
    for (const int millis : {0, 500}) {
        wait(millis);
        hold({{3, 3}});
    }
    wait(6000);
    const PieceGrid before = view().pieces;
    touch(Phase::Moved, {4, 3});
    wait(100);
    EXPECT_EQ(view().pieces, before);
    EXPECT_TRUE(board->acceptsInput());
}

TEST_F(BoardInput, AShuffleWaitsUntilThePieceIsLetGo) {
    startAndSettle();
    const PieceGrid before = view().pieces;
    const bot::Swap swap = badSwap();
    hold({swap.from, swap.to});
    board->reshuffleTiles();
    wait(2000);
    EXPECT_EQ(view().pieces, swapped(before, swap.from, swap.to));

    release();
    settle();
    EXPECT_TRUE(view().isSettled());
    EXPECT_NE(view().pieces, before);
}

TEST_F(BoardInput, APauseEndsADragAsAReleaseWould) {
    startAndSettle();
    const PieceGrid before = view().pieces;
    const bot::Swap bad = badSwap();
    hold({bad.from, bad.to});
    board->pause();
    wait(500);
    EXPECT_EQ(view().pieces, before);
    EXPECT_FALSE(board->acceptsInput());
    board->resume();
    release();
    EXPECT_TRUE(board->acceptsInput());

    const bot::Swap good = goodSwap();
    hold({good.from, good.to});
    board->pause();
    wait(500);
    // A swap that makes a run stays in place during the pause, but its pass is held back until
    // resume().
    EXPECT_EQ(view().pieces, swapped(before, good.from, good.to));
    EXPECT_TRUE(passes.empty());
    board->resume();
    EXPECT_EQ(passes.size(), 1U);
}

TEST_F(BoardInput, ARunThatSlidesBackIntoPlaceAfterASuperdragIsScored) {
    startAndSettle();
    const bot::Swap swap = goodSwap();
    board->unrestrictDrag();
    hold({swap.from, swap.to});
    board->restrictDrag();
    touch(Phase::Moved, swap.from);
    release();
    settle();
    EXPECT_FALSE(passes.empty());
    EXPECT_TRUE(view().isSettled());
}

} // namespace
} // namespace game
