/*
 * Checks how level text in JSON becomes Level values, and how a named boundary shape becomes a
 * list of excluded cells. The level tests start from the playable object that levelText builds,
 * override a few keys, pass the text through loadLevelDataJSON and compare fields or the refusal
 * message. The BoundaryList tests call forKey directly with a key and a grid size, first by cell
 * count and then by exact drawing.
 */
#include "game/LevelFile.h"

#include "platform/base/Files.h"
#include "tests/game/board/Drawings.h"
#include "tests/game/data/LevelText.h"

#include <gmock/gmock.h>

#include <cmath>

namespace game {
namespace {

using testing::ElementsAre;

// Wraps a single level in the array the loader demands and hands back a copy of it, so the result
// outlives the temporary vector. Refused input leaves here as the loader's exception.
Level readOne(const std::string& changes) {
    return loadLevelDataJSON("[" + levelText(changes) + "]").front();
}

TEST(LevelFile, ReadsLevelsInFileOrderBehindAByteOrderMark) {
    const std::vector<Level> levels = loadLevelDataJSON(
        "\xEF\xBB\xBF[" + levelText() + "," + levelText(R"("unlocked": "espresso", "bombOverride": 0.25)") + "]");
    ASSERT_EQ(levels.size(), 2U);
    EXPECT_EQ(levels[0].Unlocked, "");
    // An absent "bombOverride" is stored as NaN, which compares unequal even to itself, so isnan
    // is the only usable check here.
    EXPECT_TRUE(std::isnan(levels[0].BombOverrideRate));

    const Level& level = levels[1];
    // Both objects carry "ID" 9, yet the second level has index 1: the index follows the position
    // in the array, not the "ID" key.
    EXPECT_EQ(level.LevelIndex, 1);
    // The tile count comes from the maximum grid, 10 × 12 = 120, and not from the starting grid,
    // which would give 9 × 11 = 99.
    EXPECT_EQ(std::tuple(level.MaxRows, level.MaxCols, level.StartRows, level.StartCols, level.TileCount()),
              std::tuple(10, 12, 9, 11, 120));
    EXPECT_EQ(std::tuple(level.TileValueMax, level.TilesPerLevel, level.SpecialTileKey, level.SpecialTileRate),
              std::tuple(4, 49, 2, 0.02));
    EXPECT_EQ(std::tuple(level.TileSize, level.TimerBonusSeconds, level.TimerBonusPoints), std::tuple(30, 60, 1250));
    EXPECT_EQ(std::tuple(level.Unlocked, level.BombOverrideRate), std::tuple("espresso", 0.25));
}

TEST(LevelFile, ElementsKeepTheirParametersAsGiven) {
    const Level level = readOne(R"("elements": [
        {"type": "Warning", "x": 1.5, "y": 2, "persistsTo": "true", "persistsFrom": true, "props": [12.5, "false", "7", 0]},
        {"type": "Mystery", "props": 3}, {"type": "TileBox"}])");
    ASSERT_EQ(level.Elements.size(), 3U);
    const LevelElement& element = level.Elements[0];
    EXPECT_EQ(std::tuple(element.type, element.position.x, element.position.y), std::tuple("Warning", 1.5, 2));
    // Only the text "true" sets a persist field: the JSON boolean true given for "persistsFrom"
    // leaves it false.
    EXPECT_TRUE(element.persistsTo && !element.persistsFrom);
    EXPECT_EQ(std::pair(element.number(0), element.number(2)), std::pair(12.5, 7.0));
    // number() converts the text "7" to 7, but gives NaN both for text that is no number and for
    // an index past the last of the four properties.
    EXPECT_TRUE(std::isnan(element.number(1)) && std::isnan(element.number(4)));
    // flag() treats the non-empty text "false" as set, while the number 0 and an index past the
    // end are unset.
    EXPECT_TRUE(element.flag(1) && !element.flag(3) && !element.flag(4));
    // A "props" value that is not an array gives an empty list rather than a refusal, and the
    // unknown type "Mystery" is still kept as an element.
    EXPECT_TRUE(level.Elements[1].properties.empty());
}

TEST(LevelFile, AnArrayShapeTakesPairsOnly) {
    // Entries that are too short, too long, not arrays, fractional or beyond the range of an int
    // are skipped without an error. The pair [11,11] survives although the level has only 10 rows,
    // so the list is not clipped to the grid.
    const std::string data = R"("boundaryData": [[0,0], [11,11], [5], "x", [1,2,3], [1.5,2], [1e99,0]])";
    EXPECT_THAT(readOne(R"("boundary": "ARRAY", )" + data).Boundary, ElementsAre(Cell{0, 0}, Cell{11, 11}));
    EXPECT_TRUE(readOne(R"("boundary": "ARRAY")").Boundary.empty());
    // Without "ARRAY" the data is ignored, because levelText sets "boundary" to "NONE".
    EXPECT_TRUE(readOne(data).Boundary.empty());
}

TEST(LevelFile, WhatCannotBePlayedIsRefusedByLevelAndKey) {
    // Puts the altered level behind a good one, so a message has to name level 2 (index 1) and
    // cannot pass by always reporting the first.
    const auto second = [](const std::string& changes) { return "[" + levelText() + "," + levelText(changes) + "]"; };
    // The pairs also fix the order of the checks. "startRows" 1e9 breaks both the 1 to 64 range
    // and the "maxRows" limit and is reported for the range, whereas 11 is within the range and is
    // reported against "maxRows" 10. A null value counts as missing, and the type "Tilebox" does
    // not stand in for "TileBox" because case matters.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not valid JSON at line 1"},
        {"[\n{},\n}", "not valid JSON at line 3"},
        {"[1e999]", "a number is too large"},
        {"{}", "must be an array of at least one level"},
        {"[]", "must be an array of at least one level"},
        {"[3]", "level 1 (index 0) is not an object"},
        {second(R"("tileValueMax": 1)"), R"(level 2 (index 1): "tileValueMax" must be from 2 to 8, not 1)"},
        {second(R"("tileValueMax": 9)"), R"("tileValueMax" must be from 2 to 8, not 9)"},
        {second(R"("specialTilesKey": 5)"), R"("specialTilesKey" must be from 0 to 4)"},
        {second(R"("specialTilesKey": 1.5)"), R"("specialTilesKey" must be a whole number)"},
        {second(R"("startRows": 1e9)"), R"("startRows" must be from 1 to 64)"},
        {second(R"("startRows": 11)"), R"(level 2 (index 1): "startRows" must be at most "maxRows" (10), not 11)"},
        {second(R"("maxCols": 3, "startCols": 64)"), R"("startCols" must be at most "maxCols" (3), not 64)"},
        {second(R"("tileSize": 0.5)"), R"("tileSize" must be from 1 to 512)"},
        {second(R"("tilesPerLevel": 0)"), R"("tilesPerLevel" must be a number above 0)"},
        {second(R"("maxCols": "7")"), R"("maxCols" must be a number)"},
        {second(R"("maxRows": null)"), R"("maxRows" is missing)"},
        {second(R"("elements": null)"), R"("elements" is missing)"},
        {second(R"("elements": [{"x": "left"}])"), R"(level 2 (index 1), element 1: "x" must be a number)"},
        {second(R"("elements": [{"type": "Points"}, {"type": "Tilebox"}])"),
         R"(level 2 (index 1): "elements" has no "TileBox")"},
        {second(R"("boundary": "ARRAY", "boundaryData": 4)"), R"("boundaryData" must be an array)"},
        {second(R"("boundary": "STAR", "startCols": 2, "startRows": 2)"), R"("boundary" leaves no playable cell)"},
    };
    // The call sits in a lambda so that the matcher itself runs it and catches the exception.
    // Matching a substring lets a case leave out the level prefix where that is not the point.
    for (const auto& each : cases)
        EXPECT_THAT([&] { loadLevelDataJSON(each.first); },
                    testing::ThrowsMessage<base::InputError>(testing::HasSubstr(each.second)));
}

TEST(BoundaryList, AKeyAndAColumnCountChooseTheShape) {
    // The same key can give different cells at different sizes, and a size without a pattern gives
    // none: STAR excludes 38 cells at 10 and none at 11. Keys are case-sensitive, so "star"
    // excludes nothing.
    const std::tuple<std::string_view, int, std::size_t> excludedCells[] = {
        {"STAR", 10, 38},      {"STAR", 12, 66},     {"STAR", 11, 0},        {"star", 10, 0},     {"PYRAMID", 10, 42},
        {"PYRAMID", 12, 60},   {"BIGX", 10, 24},     {"BIGX", 12, 48},       {"DIAMOND", 10, 40}, {"DIAMOND", 12, 60},
        {"DOUGHNUT", 12, 44},  {"DOUGHNUT", 10, 0},  {"DRAVINHEAD", 12, 60}, {"CROSS", 10, 36},   {"CROSS", 12, 64},
        {"CORNERCUT", 12, 12}, {"CORNERCUT", 10, 4}, {"CORNERCUT", 9, 4},    {"CORNERCUT", 8, 4}, {"NONE", 10, 0},
    };
    for (const auto& [key, side, count] : excludedCells)
        EXPECT_EQ(BoundaryList::forKey(key, side, side).size(), count) << key << ' ' << side;
}

TEST(BoundaryList, OddGridsAreLopsided) {
    // Both excluded cells have 6, the last index of a 7-cell side, as their first coordinate. The
    // opposite side loses nothing.
    EXPECT_THAT(BoundaryList::forKey("CORNERCUT", 7, 7), ElementsAre(Cell{6, 0}, Cell{6, 6}));
    // The right-hand corners lose 3 + 2 + 1 cells and the left-hand ones 2 + 1, which makes 18 in
    // total. An empty string stands for a row without excluded cells.
    EXPECT_EQ(BoundaryList::forKey("CORNERCUT", 11, 11),
              shapeOf({"##......###", "#........##", "..........#", "", "", "", "", "", "..........#", "#........##",
                       "##......###"}));
    // The arms are cut 3 cells deep at the left and top but only 2 at the right and bottom, giving
    // 5 rows of 5 excluded cells.
    EXPECT_EQ(BoundaryList::forKey("CROSS", 9, 9),
              shapeOf({"###....##", "###....##", "###....##", "", "", "", "", "###....##", "###....##"}));
}

} // namespace
} // namespace game
