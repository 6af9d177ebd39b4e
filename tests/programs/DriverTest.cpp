/*
 * Runs perkwell-drive as a child process, hands it a script of commands and checks the JSON it
 * answers, one value per line. Tests of a normal run go through answersTo, which reads until the
 * output ends; the test of a refused start looks at the exit code and the raw output instead. Each
 * call of answersTo starts a new process, so a stored value can reach a later call only through a
 * data folder.
 */
#include "platform/display/Png.h"
#include "tools/rig/Subprocess.h"
#include "tools/rig/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Answers are in the order they were printed. A line that is not JSON makes json::parse throw,
// which fails the test.
std::vector<json> answersTo(const std::string& commands, const std::vector<std::string>& options = {}) {
    drive::Subprocess driver("perkwell-drive", options, commands);
    std::vector<json> answers;
    while (const auto line = driver.readLine())
        answers.push_back(json::parse(*line));
    EXPECT_EQ(driver.wait(), 0);
    return answers;
}

TEST(Driver, EveryLineGetsOneAnswerAndNonsenseGetsAnError) {
    // The last entry is not valid UTF-8, so an answer that repeated it raw could not be parsed.
    const std::vector<std::string> nonsense{"",
                                            "brew",
                                            "wait",
                                            "wait soon",
                                            "wait -1",
                                            "wait 1 2",
                                            "down 1",
                                            "up nan 2",
                                            "type nobody listens",
                                            "get store",
                                            "shot /no/such/folder/a.png",
                                            "\xFF"};
    std::string commands;
    for (const std::string& line : nonsense)
        commands += line + '\n';
    const std::vector<json> answers = answersTo(commands + "wait 100\n");
    // Must stop the test on a wrong count, as the loop indexes the answers by line.
    ASSERT_EQ(answers.size(), nonsense.size() + 1);
    for (std::size_t i = 0; i < nonsense.size(); ++i)
        EXPECT_TRUE(answers[i]["ok"] == false && answers[i]["error"].is_string()) << nonsense[i];
    EXPECT_EQ(answers.back(), R"({"ok": true})"_json);
}

TEST(Driver, ItStartsAtTheFirstWaitTouchesListsHearsAndShoots) {
    const drive::TemporaryFolder folder;
    const std::string shot = folder.path() / "a shot.png";
    const std::vector<json> answers =
        answersTo("scene\nwait 500\nscene\ndown 210 400\nmove 0 0\nup 0 0\nwait 1000\nsounds\nsounds\nshot " + shot,
                  {"--screen", "960x640"});
    ASSERT_EQ(answers.size(), 10U);
    EXPECT_EQ(answers[0]["items"], json::array());
    EXPECT_EQ(answers[2]["stage"], json({720, 480}));
    // The background is centred and overhangs the stage: x is (720 - 1024) / 2 = -152 and y is
    // (480 - 640) / 2 = -80.
    EXPECT_EQ(answers[2]["items"][0],
              R"({"texture": "screen_general_bg-960", "x": -152, "y": -80, "w": 1024, "h": 640, "alpha": 1})"_json);
    EXPECT_EQ(answers[7]["keys"], json({"cafebg"}));
    // The first "sounds" emptied the list.
    EXPECT_EQ(answers[8]["keys"], json::array());
    EXPECT_EQ(display::readPngSize(shot), (display::Size{960, 640}));
}

TEST(Driver, StoresLastInANamedDataFolderOnly) {
    const drive::TemporaryFolder folder;
    // The put and the get run in separate processes: without a folder the text is null, with one
    // it comes back with both its spaces.
    for (const auto& options : {std::vector<std::string>{}, {"--data", folder.path()}}) {
        answersTo("put cafe order two  flat whites\n", options);
        EXPECT_EQ(answersTo("get cafe order\n", options).at(0)["text"],
                  options.empty() ? json() : json("two  flat whites"));
    }
}

TEST(Driver, AnEmptyDataFolderIsRefusedAsTheGameRefusesIt) {
    drive::Subprocess driver("perkwell-drive", {"--data", ""}, "put cafe order one\n");
    EXPECT_EQ(driver.wait(), 2);
    EXPECT_THAT(driver.output(), testing::MatchesRegex("perkwell-drive: --data: the path is empty[^\n]*\n"));
}

TEST(Driver, TheSeedDecidesTheGame) {
    const auto boardOf = [](const std::string& seed) {
        return answersTo("wait 500\ndown 260 400\nup 260 400\nwait 5000\nscene\n", {"--seed", seed}).back();
    };
    const json board = boardOf("7");
    EXPECT_TRUE(board == boardOf("7"));
    EXPECT_FALSE(board == boardOf("8"));
}

} // namespace
