/*
 * Checks the board's rules as plain functions, without a display or a clock: finding and scoring
 * runs, falling, the drop-in order, the outline's corners and the dealing of pieces. Boards are
 * written as small drawings, turned into a grid or an area, and handed to the rule under test.
 * Dealing uses a fixed seed, so its results repeat from run to run.
 */
#include "game/board/rules/Corners.h"
#include "game/board/rules/Dealing.h"
#include "game/board/rules/Falling.h"
#include "game/board/rules/Scoring.h"
#include "tests/game/board/Drawings.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <string>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An immovable piece or a bomb fits a run of any kind but makes none without a plain piece: WWA is
// a run of A, WWW is none. Between two kinds it goes to the earlier one, so AAWBBB splits into
// three and three, while AWBB has no run at all. Steel joins no run, not even HHS.
TEST(Runs, ALineIsReadTheSameAcrossAndDown) {
    // Under each piece of a run stands the run's kind, in lower case when the run holds a bomb.
    // clang-format off
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"AAA", "AAA"},       {"AAAAA", "AAAAA"},   {"BAAB", "    "},     {"AaA", "AAA"},
        {"AAW", "AAA"},       {"WAA", "AAA"},       {"AWA", "AAA"},       {"WWA", "AAA"},
        {"WWW", "   "},       {"WXW.", "    "},     {"WWWA", "AAAA"},     {"AWWW", "AAAA"},
        {"BBWB", "BBBB"},     {"AWBB", "    "},     {"AAWBB", "AAA  "},   {"AAWBBB", "AAABBB"},
        {"AASAA", "     "},   {"AA.A", "    "},     {"HHS", "   "},       {"AAAS", "AAA "},
        {"AXABBB", "aaaBBB"}, {"XAA", "aaa"},       {"AXBBB", "  BBB"},   {"X.AAA", "  AAA"},
    };
    // clang-format on
    for (const auto& [line, expected] : cases) {
        Drawing column;
        // Each letter becomes a row of width one, a view into the line itself, so the same text
        // also stands as a column.
        for (const char& letter : line)
            column.emplace_back(&letter, 1);
        for (const Drawing& drawing : {Drawing{line}, column}) {
            std::string found(line.size(), ' ');
            for (const game::Run& run : findRuns(piecesOf(drawing)))
                for (const Cell cell : run.cells)
                    found[cell.col + cell.row] = static_cast<char>((run.hasBomb ? 'a' : 'A') + run.kind);
            EXPECT_EQ(found, expected) << line;
        }
    }
}

// The marks in cleared carry over from call to call. A record's last number counts only cells that
// were not marked yet, so a fresh count needs a fresh grid.
MatchPointsList score(const Drawing& drawing, Grid<bool>& cleared) {
    const PieceGrid pieces = piecesOf(drawing);
    return scoreMatches(pieces, collectMatches(pieces, findRuns(pieces)), cleared);
}

TEST(Scoring, AnLIsTwoRunsAndItsCornerIsNewToTheColumnOnly) {
    const Drawing drawing{"AAaA", "ABCD", "ACDB"};
    Grid<bool> cleared(4, 3);
    const MatchPointsList records = score(drawing, cleared);
    // The corner (0, 0) lies in both runs. The column counts it among its 3 new cells, which
    // leaves the row 3 new ones of its 4. The second call finds 0 for both, as the cells are
    // already marked.
    EXPECT_THAT(records, ElementsAre(MatchPoints{4, 2, 2, 3}, MatchPoints{3, 1, 2, 3}));
    EXPECT_EQ(records[0].score(), 200);
    EXPECT_THAT(score(drawing, cleared), ElementsAre(MatchPoints{4, 2, 2, 0}, MatchPoints{3, 1, 2, 0}));
}

TEST(Scoring, BombsMakeOneSweepOfTheirRunsKindsSteelIncluded) {
    Grid<bool> cleared(4, 3);
    // The bomb makes the top row a run of kind A, and the sweep takes all four A pieces, the bonus
    // one included. The bomb is of kind H, so it is the one cell left as new to the run, and the
    // steel at (0, 2) stays.
    EXPECT_THAT(score({"AXAB", "BCDA", "SaCB"}, cleared),
                ElementsAre(MatchPoints{3, 1, 2, 1}, MatchPoints{4, 2, 2, 4}));
    EXPECT_FALSE((cleared[{0, 2}]));

    cleared = Grid<bool>(4, 3);
    // The bottom row adds kind H to the same sweep. Three A pieces and five of kind H (two plain,
    // two bombs and the steel) make 8, so neither run has a new cell left.
    EXPECT_THAT(score({"AXAB", "BCDA", "SHHX"}, cleared),
                ElementsAre(MatchPoints{3, 1, 3, 0}, MatchPoints{3, 1, 3, 0}, MatchPoints{8, 1, 3, 8}));
    EXPECT_TRUE((cleared[{0, 2}]));
}

TEST(Falling, PiecesSettleInPlayableRowsOnly) {
    struct Case {
        std::vector<int> pieces, playable;
        std::vector<Fall> falls;
    };
    // Rows below zero hold refills waiting above the board. Pieces keep their order and pair off
    // with the playable rows: in the third case those from -1, 0 and 1 go to 0, 1 and 4.
    const Case cases[] = {
        {{0, 1, 2}, {0, 1, 2}, {{0, 0}, {1, 1}, {2, 2}}},
        {{-2, -1, 1}, {0, 1, 2}, {{-2, 0}, {-1, 1}, {1, 2}}},
        {{-1, 0, 1}, {0, 1, 4}, {{-1, 0}, {0, 1}, {1, 4}}}, // past a gap
        {{-1, 0, 1}, {2, 3, 4}, {{-1, 2}, {0, 3}, {1, 4}}}, // refills that wait in excluded cells
        {{}, {}, {}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(settleColumn(each.pieces, each.playable), each.falls);
}

TEST(Falling, TheDropInSnakesUpFromTheBottomRow) {
    // The bottom row runs right to left, the next one left to right, and so on in turn, skipping
    // excluded cells.
    EXPECT_THAT(dropInOrder(areaOf({"..#", "...", ".#."})),
                ElementsAre(Cell{2, 2}, Cell{0, 2}, Cell{0, 1}, Cell{1, 1}, Cell{2, 1}, Cell{1, 0}, Cell{0, 0}));
    EXPECT_EQ(dropInOrder(PlayArea(8, 8, {})).front(), (Cell{0, 7}));
}

TEST(Corners, EachTurnOfTheOutlineGetsOne) {
    const PlayArea area = areaOf({"#...#", ".....", ".....", ".....", "#...#"});
    const auto cornersOf = [&](Cell cell) {
        std::vector<std::string> corners;
        for (const BorderCorner& corner : borderCorners(area, cell))
            corners.push_back((testing::Message() << corner.texture.substr(corner.texture.size() - 2) << ' '
                                                  << corner.x.resolve(40, 25) << ' ' << corner.y.resolve(40, 20))
                                  .GetString());
        return corners;
    };
    EXPECT_THAT(cornersOf({0, 1}), ElementsAre("BR 16 -20", "TL -14 -12"));
    EXPECT_THAT(cornersOf({4, 1}), ElementsAre("TR 27 -12", "BL -1 -19"));
    EXPECT_THAT(cornersOf({1, 4}), ElementsAre("BL -13 32", "TR -24 -1"));
    EXPECT_THAT(cornersOf({3, 4}), ElementsAre("BR 27 32", "TL 38 0"));
    // Cell (1, 1) touches the excluded (0, 0) at a point, yet gets no corner of its own.
    for (const Cell straight : {Cell{2, 0}, Cell{0, 2}, Cell{1, 1}, Cell{2, 2}})
        EXPECT_THAT(cornersOf(straight), IsEmpty());
}

TEST(Dealing, SpecialPiecesComeUpAsOftenAsTheKeySays) {
    struct Case {
        int key;
        double rate, bombOverride;
        std::array<double, 5> chances;
    };
    // The shares are plain, bonus, bomb, immovable and steel. At key 4 a rate of 0.1 gives 0.3
    // bonus, 0.1 bomb and 0.2 of each of the last two, which leaves 0.2 plain. An override of 0.5
    // makes half the draws bombs and halves the rest: 0.7 and 0.3 become 0.35 and 0.15. NAN and -1
    // mean no override, and key 0 ignores it.
    const Case cases[] = {
        {0, 0.1, 0.5, {1, 0, 0, 0, 0}},
        {1, 0.1, NAN, {0.7, 0.3, 0, 0, 0}},
        {2, 0.1, -1, {0.6, 0.3, 0.1, 0, 0}},
        {3, 0.1, -1, {0.4, 0.3, 0.1, 0.2, 0}},
        {4, 0.1, -1, {0.2, 0.3, 0.1, 0.2, 0.2}},
        {1, 0.1, 0.5, {0.35, 0.15, 0.5, 0, 0}},
        {4, 0.1, 1, {0, 0, 1, 0, 0}},
        {4, 0, -1, {0, 1, 0, 0, 0}},
        {4, 1e-300, -1, {1, 0, 0, 0, 0}},
    };
    constexpr int DRAWS = 20'000;
    base::RandomSequence random(1);
    for (const Case& each : cases) {
        Level level;
        level.SpecialTileKey = each.key;
        level.SpecialTileRate = each.rate;
        level.BombOverrideRate = each.bombOverride;
        std::array<double, 5> shares{};
        for (int draw = 0; draw < DRAWS; ++draw)
            shares[getSpecialTileValue(level, random)] += 1.0 / DRAWS;
        // With 20,000 draws the standard deviation of a share is at most about 0.0035, so the
        // bound of 0.015 leaves more than four of them.
        EXPECT_THAT(shares, testing::Pointwise(testing::DoubleNear(0.015), each.chances)) << "key " << each.key;
    }
}

TEST(Dealing, NeighboursDifferEvenAcrossAGap) {
    Level level;
    level.StartRows = level.StartCols = 3;
    level.TileValueMax = 3;
    level.Boundary = {{1, 1}};
    base::RandomSequence random(1);
    for (int deal = 0; deal < 100; ++deal) {
        const PieceGrid pieces = dealBoard(level, random);
        EXPECT_FALSE((pieces[{1, 1}]));
        EXPECT_NE((pieces[{0, 0}]), (pieces[{1, 0}]));
        EXPECT_NE((pieces[{0, 0}]), (pieces[{0, 1}]));
        // The centre is excluded, so these two count as neighbours, as do (1, 0) and (1, 2).
        EXPECT_NE((pieces[{0, 1}]), (pieces[{2, 1}]));
        EXPECT_NE((pieces[{1, 0}]), (pieces[{1, 2}]));

        const std::vector<Piece> refill = dealColumn(level, 5, random);
        EXPECT_EQ(std::ranges::adjacent_find(refill), refill.end());
    }

    // With two kinds some cell can avoid neither neighbour; the deal must still end.
    level.TileValueMax = 2;
    level.Boundary = {{0, 0}};
    for (int deal = 0; deal < 20; ++deal)
        EXPECT_TRUE((dealBoard(level, random)[{1, 1}]));
}

} // namespace
} // namespace game
