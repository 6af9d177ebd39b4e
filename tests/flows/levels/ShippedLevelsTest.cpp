// What the rest of the game counts on in assets/levels.json. How hard the levels are is perkwell-autoplay's business.

#include "Constants.h"
#include "game/LevelFile.h"
#include "game/screens/Announcements.h"
#include "game/screens/Hints.h"
#include "game/screens/LevelThumb.h"
#include "platform/base/Files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace game {
namespace {

using testing::ElementsAre;

// Special key 2 is the one announced as "bomb", the second of the four novelties checked below.
constexpr int FIRST_KEY_WITH_BOMBS = 2;

// The result points into the level, which has to outlive it. A missing type throws and so fails
// the test at once.
const LevelElement& elementOf(const Level& level, std::string_view type) {
    const auto found = std::ranges::find(level.Elements, type, &LevelElement::type);
    if (found == level.Elements.end())
        throw std::runtime_error("no element of the type " + std::string(type));
    return *found;
}

/// The playable cells as a drawing in text.
std::string boardOf(const Level& level) {
    // Each row ends with a line break, so a full board of 2 by 3 cells differs from one of 3 by 2.
    const PlayArea area = level.playArea();
    std::string drawing;
    for (int row = 0; row < area.rows(); ++row, drawing += '\n')
        for (int col = 0; col < area.cols(); ++col)
            drawing += area.isPlayable({col, row}) ? '.' : '#';
    return drawing;
}

// Looks two cells to either side, across and down. Three neighbours among those five always
// include the middle one, so a run of three found here contains the cell itself. Near an edge this
// asks isPlayable() about cells outside the grid.
bool liesInALineOfThree(const PlayArea& area, Cell cell) {
    for (const Cell step : {Cell{1, 0}, Cell{0, 1}}) {
        int length = 0;
        // Stops as soon as three are found, since a gap further on would set the length back to 0.
        for (int i = -2; i <= 2 && length < 3; ++i)
            length = area.isPlayable({cell.col + i * step.col, cell.row + i * step.row}) ? length + 1 : 0;
        if (length == 3)
            return true;
    }
    return false;
}

// Reads the shipped file anew for each test and keeps both the raw text and the levels parsed from
// it. Searches give indexes from zero.
class ShippedLevels : public testing::Test {
protected:
    // Without a match this is levels.size(), one past the last index. A novelty that is missing
    // along with its announcement therefore still fails: 72 is not 72 + 1.
    template <typename Test>
    int firstIndexWhere(Test test) const {
        return static_cast<int>(std::ranges::find_if(levels, test) - levels.begin());
    }

    int firstIndexOf(std::string_view key) const {
        return firstIndexWhere([&](const Level& level) { return level.Unlocked == key; });
    }

    // Has to stay above levels, which is initialized from it.
    const std::string text = base::readFile(base::assetDirectory() / "levels.json");
    const std::vector<Level> levels = loadLevelDataJSON(text);
};

TEST_F(ShippedLevels, FillEightPagesFromTheKnownFirstToTheTrophy) {
    // The file begins with the UTF-8 byte order mark, so the loader has to cope with one.
    EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF"));
    ASSERT_EQ(levels.size(), 72U);
    EXPECT_EQ(firstIndexOf("win"), 71);

    const Level& first = levels.front();
    EXPECT_EQ(std::tuple(first.playArea().cells().size(), first.TileSize, first.TileValueMax, first.TilesPerLevel,
                         first.SpecialTileKey, first.TimerBonusPoints),
              std::tuple(49U, 50.0, 4, 49.0, 0, 1250));
    using Properties = std::vector<LevelElement::Property>;
    // Compared whole and in order, because properties are looked up by position, as with number(4)
    // below.
    EXPECT_EQ(elementOf(first, "NextLevel").properties, (Properties{6000., 2., 3000., 5000., 1., 50., 150., 12.5}));
    EXPECT_EQ(elementOf(first, "Timer").properties, (Properties{90., 0.}));
}

TEST_F(ShippedLevels, EachHasAllTheWidgetsAndABoardThatFitsAndCanBeCleared) {
    for (const Level& level : levels) {
        SCOPED_TRACE(level.LevelIndex + 1);
        std::vector<std::string> types;
        for (const LevelElement& element : level.Elements)
            types.push_back(element.type);
        // The order matters too: the checks below take Elements[0] for the TileBox.
        ASSERT_THAT(types, ElementsAre("TileBox", "NextLevel", "Warning", "Timer", "Points", "MenuButton",
                                       "PauseButton", "MuteButton", "PowerupDrag", "PowerupShuffle", "PowerupWarning"));

        EXPECT_LE(std::max(level.StartRows, level.StartCols) * level.TileSize, 360);
        // The position is the upper left corner, and adding half the extent must give the common
        // centre 495, 282. A board 7 cells wide at size 50 measures 350, so its x has to be about
        // 320.
        EXPECT_NEAR(level.Elements[0].position.x + level.StartCols * level.TileSize / 2, 495, 0.5);
        EXPECT_NEAR(level.Elements[0].position.y + level.StartRows * level.TileSize / 2, 282, 0.5);

        // Refills are rounded to hundredths, and a single cell has to be worth one.
        EXPECT_LE(level.TilesPerLevel * elementOf(level, "NextLevel").number(4), 200);

        const PlayArea area = level.playArea();
        // A cell outside any line of three can't be part of a run, so only a bomb can clear it.
        // Levels that deal bombs are excused from the check.
        const bool hasBombs = level.SpecialTileKey >= FIRST_KEY_WITH_BOMBS && level.SpecialTileRate >= 0.01;
        for (const Cell cell : area.cells())
            EXPECT_TRUE(hasBombs || liesInALineOfThree(area, cell)) << cell.col << ", " << cell.row;
    }
}

TEST_F(ShippedLevels, ThoseThatShareAnIconShareTheirBoardYetNoTwoPlayTheSame) {
    std::map<std::string, std::string> boardOfIcon;
    std::set<std::tuple<std::string, int, int, double, double>> seen;
    for (const Level& level : levels) {
        SCOPED_TRACE(level.LevelIndex + 1);
        const std::string board = boardOf(level);
        // emplace() leaves an existing entry alone, so the first level with an icon is compared
        // with itself and each later one with that first board.
        EXPECT_EQ(board, boardOfIcon.emplace(boardIconName(level.LevelIndex + 1), board).first->second);

        // Before there are special pieces, only the dispenser's pace is left to vary.
        const LevelElement& dispenser = elementOf(level, "NextLevel");
        // With special pieces the pace is set to 0, so two such levels that differ in nothing but
        // pace count as the same.
        const double pace = level.SpecialTileKey == 0 ? dispenser.number(1) / dispenser.number(0) : 0;
        EXPECT_TRUE(seen.emplace(board, level.TileValueMax, level.SpecialTileKey, level.SpecialTileRate, pace).second);
    }
}

TEST_F(ShippedLevels, EachNoveltyFirstAppearsRightAfterItsAnnouncement) {
    // The first level has 4 kinds. The first with at least 5 must directly follow the one that
    // unlocks "muffin", and so on up to 8 for "chafer".
    for (int kinds = 5; const std::string_view key : {"muffin", "coffeepress", "coffeepot", "chafer"}) {
        EXPECT_EQ(firstIndexWhere([&](const Level& it) { return it.TileValueMax >= kinds; }), firstIndexOf(key) + 1);
        ++kinds;
    }
    for (int special = 1; const std::string_view key : {"bonus", "bomb", "immovable", "indestructible"}) {
        const int index = firstIndexWhere([&](const Level& it) { return it.SpecialTileKey >= special; });
        EXPECT_EQ(index, firstIndexOf(key) + 1) << key;
        // A key without a rate would announce a piece that is never dealt.
        EXPECT_GT(levels.at(index).SpecialTileRate, 0) << key;
        ++special;
    }
    EXPECT_GT(firstIndexWhere([](const Level& it) { return it.BombOverrideRate > 0; }), firstIndexOf("bomb"));
    EXPECT_THAT(Constants::POWERUPS_ENABLEDAT,
                ElementsAre(firstIndexOf("espresso") + 1, firstIndexOf("shuffle") + 1, firstIndexOf("drag") + 1));
}

TEST_F(ShippedLevels, EveryIntermissionHasSomethingTrueToSay) {
    // Stops before the last level, as no intermission leads on from it.
    for (int index = 0; index + 1 < std::ssize(levels); ++index) {
        SCOPED_TRACE(index + 1);
        const std::string& key = levels[index].Unlocked;
        if (const Announcement* announcement = announcementFor(key)) {
            EXPECT_NE(announcement->description, "");
            // Board changes may be announced repeatedly, so each is checked against the next
            // level's board. Any other announcement may appear only once.
            EXPECT_TRUE(key == "boardchanges" ? boardOf(levels[index]) != boardOf(levels[index + 1])
                                              : index == firstIndexOf(key));
        } else {
            EXPECT_NE(hintAfterLevel(index), "");
        }
    }
}

TEST_F(ShippedLevels, EveryShapeAndEveryDrawingIsUsed) {
    const std::pair<std::string_view, int> shapes[] = {
        {"CROSS", 10},   {"CORNERCUT", 10}, {"STAR", 10}, {"STAR", 12}, {"PYRAMID", 10},  {"PYRAMID", 12},
        {"DIAMOND", 10}, {"DIAMOND", 12},   {"BIGX", 10}, {"BIGX", 12}, {"DOUGHNUT", 12}, {"DRAVINHEAD", 12},
    };
    // The side serves as both columns and rows, so a shape counts as used only on a square board
    // of that size.
    for (const auto& [key, side] : shapes)
        EXPECT_THAT(levels, testing::Contains(testing::Field(&Level::Boundary, BoundaryList::forKey(key, side, side))))
            << key << ' ' << side;
    EXPECT_THAT(text, testing::HasSubstr("\"ARRAY\""));

    std::vector<std::string_view> keys{"pyramid", "diamond", "bigx", "star", "donut", "dravin", "zantoro", "win"};
    for (const Announcement& announcement : announcements())
        keys.push_back(announcement.key);
    // An index below the number of levels means that the key was found.
    for (const std::string_view key : keys)
        EXPECT_LT(firstIndexOf(key), std::ssize(levels)) << key;
}

} // namespace
} // namespace game
