/*
 * Exercises the desktop services from outside, through the files they write, the callbacks they
 * make and the addresses they accept or refuse. Time comes from the rig, whose clock the tests
 * move by seconds or whole days. The rating tests build a new prompt for each launch, so whatever
 * it remembers from one launch to the next has to live outside the prompt object.
 */
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/HouseAds.h"
#include "platform/desktop/SdlServices.h"
#include "platform/display/Quad.h"
#include "tools/rig/Rig.h"
#include "tools/rig/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace desktop {
namespace {

using services::AnalyticsHit;
using testing::ElementsAre;

TEST(Analytics, HitsAreWholeLinesInAFileThatKeepsTheNewest) {
    const drive::Rig rig;
    const drive::TemporaryFolder folder;
    const auto file = folder.path() / "hits.jsonl";
    // The analytics object is taken by value, so it is destroyed on return, before the test looks
    // at the file.
    const auto sendHits = [](FileAnalytics analytics) {
        analytics.createTracker("cafe-1");
        for (int level = 1; level <= 100; ++level)
            analytics.send({AnalyticsHit::Kind::Event, {{"value", level}}, {{"data-var", {}}, {"action", "a\nb"}}});
    };

    sendHits({false, file});
    EXPECT_FALSE(std::filesystem::exists(file));
    // A file that cannot be created, because its folder is absent, must not make sending throw.
    sendHits({true, folder.path() / "missing" / "hits.jsonl"});

    // One hit takes about 100 bytes, so 100 hits come to nearly 10,000 and the limit of 2000
    // forces the older lines out.
    sendHits({true, file, 2000});
    EXPECT_LE(std::filesystem::file_size(file), 2000U);
    std::ifstream lines(file);
    nlohmann::json last;
    // parse() throws on a partial line, so the loop also proves that trimming cuts between lines
    // and that the line break in the action is written escaped.
    for (std::string line; std::getline(lines, line);)
        last = nlohmann::json::parse(line);
    EXPECT_EQ(last, R"({"property": "cafe-1", "time": 0, "hit": "event", "value": 100,
                        "fields": {"data-var": null, "action": "a\nb"}})"_json);
}

TEST(HouseAds, TheClipTakesAllTouchesAndReportsItsEndOnce) {
    drive::Rig rig;
    int touches = 0;
    const auto game = std::make_shared<display::Sprite>();
    rig.display.setRoot(game);
    game->add<display::Quad>(1280, 720)->onTouchEnded(game.get(), [&] { ++touches; });

    services::VideoAds& ads = *rig.services.ads;
    std::vector<std::string> codes;
    ads.setStatusListener([&](const std::string& code) { codes.push_back(code); });
    EXPECT_FALSE(ads.isRewardReady("cup"));
    ads.configure("1.0", "app", {"cup"});
    EXPECT_FALSE(ads.isRewardReady(""));
    ASSERT_TRUE(ads.isRewardReady("cup"));

    ads.showRewardVideo("cup", false);
    // Asking again while the clip runs must not lead to a second report; the list checked at the
    // end holds one code.
    ads.showRewardVideo("cup", false);
    // After 4.9 seconds the clip still takes the tap, even near the far corner of the quad; after
    // 10 more seconds the same tap reaches the game.
    rig.wait(4900);
    rig.tap(display::Point{1270, 710});
    EXPECT_EQ(touches, 0);
    EXPECT_TRUE(codes.empty());
    rig.wait(10'000);
    rig.tap(display::Point{1270, 710});
    EXPECT_EQ(touches, 1);
    EXPECT_THAT(codes, ElementsAre("AdFinished|cup"));

    HouseAds unsupported("");
    unsupported.configure("1.0", "app", {"cup"});
    EXPECT_FALSE(unsupported.isSupported() || unsupported.isRewardReady("cup"));
}

class Rating : public testing::Test {
protected:
    /// One start of the application; true when the prompt was shown.
    bool launch(RatingAnswer answer, const std::string& url = "https://store.example.com/perkwell") {
        bool asked = false;
        RatingPrompt prompt(url, [&](const services::RatingTexts&) {
            asked = true;
            return answer;
        });
        // Every launch counts one event, which meets that threshold at once, so only the launches
        // and the days decide.
        prompt.create("", {}, {.launches = 3, .events = 1, .daysUntilReminder = 1});
        prompt.countEvent();
        return asked;
    }

    void passADay() { rig.clock.advanceMicros(86'400'000'000); }

    drive::Rig rig;
};

TEST_F(Rating, ItAsksAtTheThirdLaunchRemindsAfterADayAndStopsOnceRated) {
    EXPECT_FALSE(launch(RatingAnswer::Later));
    EXPECT_FALSE(launch(RatingAnswer::Later));
    EXPECT_TRUE(launch(RatingAnswer::Later));
    EXPECT_FALSE(launch(RatingAnswer::Later));

    // A page that did not open is no rating.
    for (const bool opens : {false, true}) {
        // With the page refused, the prompt is due again a day later; once the page has opened, it
        // stays away.
        rig.browser->accepts = opens;
        passADay();
        EXPECT_TRUE(launch(RatingAnswer::Rate));
    }
    EXPECT_EQ(rig.browser->requests.back(), "https://store.example.com/perkwell");
    passADay();
    EXPECT_FALSE(launch(RatingAnswer::Rate));
}

TEST_F(Rating, ItKeepsQuietWithoutAStoreAndAfterNever) {
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(launch(RatingAnswer::Never, ""));
    for (int i = 0; i < 5; ++i) {
        // The four quiet launches above must not count, or the prompt would come before i == 2.
        // The days passing afterwards show that Never outlasts the reminder.
        EXPECT_EQ(launch(RatingAnswer::Never), i == 2);
        passADay();
    }
}

TEST(Browser, OnlyWebAddressesAreOpened) {
    // Accepted addresses are only put to isWebAddress, so the test opens no page; the refused ones
    // go through SdlBrowser itself.
    for (const char* url : {"http://example.com", "HTTPS://example.com/?a=b&c=%20"})
        EXPECT_TRUE(isWebAddress(url)) << url;
    for (const char* url : {"", "file:///etc/passwd", "--help", "example.com", "https://example.com/ x", "http://a\nb"})
        EXPECT_FALSE(SdlBrowser().open(url)) << url;
}

} // namespace
} // namespace desktop
