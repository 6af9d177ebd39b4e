/*
 * Checks what the game keeps between launches: the running totals, each level's record and the
 * stock of power-ups, every one under its own storage key. A test changes the data or plants a
 * text in the store, then launches again and looks at what was read. Damaged texts, damaged
 * records and a failing store must cost no more than themselves.
 */
#include "game/GameData.h"

#include "Constants.h"
#include "platform/base/Log.h"
#include "tests/game/data/LevelText.h"
#include "tests/game/data/OneStore.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

struct SavedGame : testing::Test {
    // Builds new game data on the same store, so calling it twice in a test acts as a restart.
    // There are two levels, with indices 0 and 1.
    GameData launch() { return {storage, "[" + levelText() + "," + levelText() + "]"}; }

    OneStore storage;
};

TEST_F(SavedGame, AWonLevelIsThereAtTheNextLaunch) {
    GameData data = launch();
    EXPECT_EQ(data.SavedIndex, -1);
    // A launch only reads; nothing may be written before something has changed.
    EXPECT_TRUE(storage.flushed.empty());

    data.CurrentIndex = 1;
    data.TotalScore = 5000;
    data.TotalMatches = 40;
    data.TotalCombos = 3;
    data.addLevelHighScore(2100, 20, 2);
    data.markLevelComplete();
    data.saveCurrentTotals();
    EXPECT_EQ(storage.flushed["savestate"], R"({"SavedIndex":1,"TotalCombos":3,"TotalMatches":40,"TotalScore":5000})");
    // The whole list is written, so level 0 appears with its zeros although only level 1 was
    // played.
    EXPECT_EQ(storage.flushed["leveldata"],
              R"([{"Completed":false,"HighScore":0,"HighScoreCombos":0,"HighScoreMatches":0,"LevelIndex":0},)"
              R"({"Completed":true,"HighScore":2100,"HighScoreCombos":2,"HighScoreMatches":20,"LevelIndex":1}])");

    GameData next = launch();
    EXPECT_EQ(next.getLevel(1).toSave(), (SavedLevel{1, 2100, 20, 2, true}));
    next.gameOver();
    // gameOver() moves the totals of the run into PrevGame and puts empty ones in the store, so no
    // resume point is left.
    EXPECT_EQ(next.PrevGame, (RunTotals{1, 5000, 40, 3}));
    EXPECT_EQ(savedTexts::readTotals(storage.flushed["savestate"]), RunTotals{});
}

TEST_F(SavedGame, PointsNeverGoBelowZero) {
    GameData data = launch();
    data.addLevelPoints(300);
    data.addLevelPoints(-500);
    // The floor applies at each step: 300 - 500 gives 0, and 25 more gives 25. A floor on the
    // final sum alone would give 0.
    data.addLevelPoints(25);
    EXPECT_EQ(data.CurrentLevel().CurrentPoints, 25);
}

TEST_F(SavedGame, RewardsFillTheStockAndUsesEmptyIt) {
    GameData data = launch();
    EXPECT_FALSE(data.usePaidPowerUp("shuffle"));
    EXPECT_TRUE(storage.flushed.empty());

    bool calledBack = false;
    // The callback looks into the store, so it passes only if the stock was written before the
    // call. An unknown reward adds nothing but still saves and calls back.
    data.recordInAppReward("no.such.reward", [&] { calledBack = storage.flushed["powerupdata"] == "[]"; });
    EXPECT_TRUE(calledBack);

    data.recordInAppReward(Constants::REWARD_ESPRESSO);
    data.recordInAppReward(Constants::REWARD_SHUFFLE);
    data.recordInAppReward(Constants::REWARD_ESPRESSO);
    EXPECT_TRUE(data.usePaidPowerUp("shuffle"));
    EXPECT_FALSE(data.usePaidPowerUp("shuffle"));
    // A used-up kind keeps its entry with a count of 0, and the kinds stand in the order in which
    // they were first rewarded.
    EXPECT_EQ(storage.flushed["powerupdata"], R"([{"count":2,"type":"espresso"},{"count":0,"type":"shuffle"}])");
    EXPECT_EQ(launch().getPaidPowerUpCount("espresso"), 2);
}

TEST_F(SavedGame, ADamagedTextCountsAsAbsentAndCostsNoOtherKey) {
    // This key holds a good text throughout, to show that damage under the other two does not
    // reach it.
    storage.flushed["powerupdata"] = R"([{"type": "espresso", "count": 2}])";
    // The texts are cut off, of the wrong type, not valid UTF-8, short of a key, or hold a string
    // where a number or a flag belongs. One bad field spoils the whole text, so the score of 9
    // must not show up.
    for (const char* text : {"{\"SavedIndex\": 0,", "null", "7", "[1, null, []]", "\xFF",
                             R"({"SavedIndex": 0, "TotalScore": 9, "TotalMatches": 1})",
                             R"({"SavedIndex": 0, "TotalScore": "9", "TotalMatches": 1, "TotalCombos": 1})",
                             R"([{"LevelIndex": 0, "HighScore": 9, "Completed": "yes"}])"}) {
        storage.flushed["savestate"] = storage.flushed["leveldata"] = text;
        GameData data = launch();
        EXPECT_EQ(std::pair(data.SavedIndex, data.TotalScore), std::pair(-1, 0)) << text;
        EXPECT_EQ(data.getLevel(0).toSave(), SavedLevel{}) << text;
        EXPECT_EQ(data.getPaidPowerUpCount("espresso"), 2) << text;
    }
}

TEST_F(SavedGame, ADamagedRecordCostsNoOtherRecord) {
    storage.flushed["powerupdata"] =
        R"([{"type": "shuffle"}, {"type": 3, "count": 1}, {"type": "superdrag", "count": 4}])";
    // Index 2 lies past the two levels, -1 before them, and a score below zero is refused. Only
    // the last record is good, and the matches and combos it lacks come out as 0.
    storage.flushed["leveldata"] = R"([{"LevelIndex": 2, "HighScore": 1, "Completed": true},
                                       {"LevelIndex": -1, "HighScore": 1, "Completed": true},
                                       {"LevelIndex": 0, "HighScore": -5, "Completed": true},
                                       {"LevelIndex": 1, "HighScore": 800, "Completed": true}])";
    GameData data = launch();
    EXPECT_THAT(data.PaidPowerUps, ElementsAre(PowerUpStock{"superdrag", 4}));
    EXPECT_EQ(data.getLevel(0).toSave(), SavedLevel{});
    EXPECT_EQ(data.getLevel(1).toSave(), (SavedLevel{1, 800, 0, 0, true}));
}

TEST_F(SavedGame, ARecordWithoutMatchesOrCombosKeepsTheLevelsOwn) {
    const std::vector<SavedLevel> records =
        savedTexts::readLevels(R"([{"LevelIndex": 0, "HighScore": 900, "Completed": true, "HighScoreCombos": 2},
                                   {"LevelIndex": 1, "HighScore": 300, "Completed": false}])");
    ASSERT_EQ(records.size(), 2U);
    Level level;
    level.HighScoreMatches = 7;
    level.HighScoreCombos = 5;
    level.loadFromSave(records[0]);
    // Combos come from the record, while matches, which it lacks, stay at the level's own 7. The
    // index is not taken over either: it remains -1.
    EXPECT_EQ(level.toSave(), (SavedLevel{-1, 900, 7, 2, true}));
    level.loadFromSave(records[1]);
    // This record has neither key, so the 2 from the load before remains. Score and completion are
    // replaced, even by a lower score and false.
    EXPECT_EQ(level.toSave(), (SavedLevel{-1, 300, 7, 2, false}));

    // The level's own record is whole; one that was read without the keys is written as it was read.
    EXPECT_EQ(savedTexts::writeLevels({level.toSave(), records[1]}),
              R"([{"Completed":false,"HighScore":300,"HighScoreCombos":2,"HighScoreMatches":7,"LevelIndex":-1},)"
              R"({"Completed":false,"HighScore":300,"LevelIndex":1}])");
}

TEST_F(SavedGame, AResumePointOutsideTheLevelsIsNone) {
    // With two levels, 2 is the first index past the end, and -7 stands for those below zero.
    for (const int index : {2, -7}) {
        storage.flushed["savestate"] = savedTexts::writeTotals({index, 100, 1, 1});
        EXPECT_EQ(launch().SavedIndex, -1);
    }
}

TEST_F(SavedGame, ABrokenStoreIsLoggedAndTheGameGoesOn) {
    std::vector<std::string> log;
    base::setTraceSink([&](std::string_view line) { log.emplace_back(line); });
    // The store breaks before the launch, so both the load and the later save fail.
    storage.broken = true;
    GameData data = launch();
    data.recordInAppReward(Constants::REWARD_SUPERDRAG);
    // The sink writes to the local log, so it is taken out before that goes away.
    base::setTraceSink({});

    // The reward counts in memory even though it could not be saved.
    EXPECT_EQ(data.getPaidPowerUpCount("superdrag"), 1);
    EXPECT_THAT(log, testing::IsSupersetOf(
                         {"local storage load failed: no such store", "local storage save failed: no such store"}));
}

} // namespace
} // namespace game
