/*
 * Puts recording fakes in place of the game's analytics, video ads and ratings, then plays or
 * calls the managers and checks what reached them. A fake has to go in before the game first needs
 * the service, which is why replace comes ahead of the saved run, the start or the first tap. The
 * fakes answer from plain fields that a test can change midway, and the ads report a result when
 * the test makes them.
 */
#include "managers/AdManager.h"
#include "managers/AnalyticsManager.h"
#include "tests/flows/GameFlow.h"

namespace flows {
namespace {

using game::AdManager;
using game::AnalyticsManager;
using services::AnalyticsHit;
using testing::ElementsAre;

// Keeps the hits in the order of sending. Turning supported off lets a test see what happens when
// the platform has no analytics.
struct RecordingAnalytics final : services::Analytics {
    bool supported = true;
    std::vector<AnalyticsHit> hits;

    bool isSupported() const override { return supported; }
    void createTracker(const std::string& /*propertyId*/) override {}
    void send(const AnalyticsHit& hit) override { hits.push_back(hit); }

    /// A screen view as its name, and an event as its action and value.
    std::vector<std::string> story() const {
        std::vector<std::string> lines;
        // Whatever is not a screen view is read as an event. A social hit would throw here,
        // because it has no value among its parameters.
        for (const AnalyticsHit& hit : hits)
            lines.push_back(hit.kind == AnalyticsHit::Kind::ScreenView
                                ? get<std::string>(hit.parameters.at("name"))
                                : get<std::string>(hit.parameters.at("action")) + " " +
                                      std::to_string(get<int>(hit.parameters.at("value"))));
        return lines;
    }
};

// Stands in for the ad network. Asking for a video starts nothing; the test ends it by calling
// report, the listener that the game has handed over.
struct ScriptedAds final : services::VideoAds {
    bool supported = true;
    bool ready = true;
    StatusListener report;
    Zones zones;

    bool isSupported() const override { return supported; }
    void setStatusListener(StatusListener listener) override { report = std::move(listener); }
    void configure(const std::string& /*version*/, const std::string& /*appId*/, const Zones& given) override {
        zones = given;
    }
    bool isRewardReady(const std::string& /*zone*/) const override { return ready; }
    void showRewardVideo(const std::string& /*zone*/, bool /*askFirst*/) override {}
};

struct ScriptedRating final : services::Rating {
    bool automatic = true;
    int events = 0;
    std::vector<std::string> shown;

    bool isSupported() const override { return true; }
    void create(const std::string& /*appId*/, const services::RatingTexts& /*texts*/,
                const services::RatingConditions& /*conditions*/) override {}
    void setAutoPrompt(bool on) override { automatic = on; }
    void setTestMode(bool /*testing*/) override {}
    void countEvent() override { ++events; }
    // Due from the first counted event until the prompt has been shown once, so a second showing
    // would mean that the game had not asked.
    bool areConditionsMet() const override { return events > 0 && shown.empty(); }
    void show(const services::RatingTexts& texts) override { shown.push_back(texts.title); }
};

class Services : public GameFlow {
protected:
    // The service pointer owns the fake, so the reference returned is good until that pointer is
    // set again. The service type is deduced, and the fake must derive from it.
    template <typename Fake, typename Service>
    static Fake& replace(std::shared_ptr<Service>& service) {
        service = std::make_shared<Fake>();
        return static_cast<Fake&>(*service);
    }
};

TEST_F(Services, AnalyticsFollowARun) {
    // The run resumes at index 1, which wins by itself, and then loses index 2 within a few short
    // warnings. The numbers in the story are these indexes, counted from 0.
    install({{}, {.winsByItself = true}, {.warningInterval = 500}});
    const auto& analytics = replace<RecordingAnalytics>(app->services.analytics);
    saveRunAfter(0);
    app->start();
    app->display.stage().dispatch(display::events::ACTIVATE);
    for (const char* button : {"Button_Resume_Lg", "Button_Next", "Button_Retry", "Button_Skip"})
        tap(button);
    app->display.stage().dispatch(display::events::DEACTIVATE);

    EXPECT_THAT(analytics.story(),
                ElementsAre("Home", "game-resume 1", "loading", "game-level-complete 1", "intralevel", "game-level 2",
                            "game-over 2", "gameover", "upgrades", "game-retry 2", "app-stop"));
}

TEST_F(Services, AnActivityIsSentAsItsKindOfHitOnceAnalyticsRun) {
    install();
    auto& analytics = replace<RecordingAnalytics>(app->services.analytics);
    analytics.supported = false;
    // Support is looked at during init. Turning it on afterwards changes nothing until init is
    // called again, so the event below is dropped.
    AnalyticsManager::init();
    analytics.supported = true;
    AnalyticsManager::trackEvent(63);
    ASSERT_THAT(analytics.hits, testing::IsEmpty());

    AnalyticsManager::init();
    // Three ids give two hits, so one of 99 and 81 sends nothing and raises no error.
    for (const int id : {63, 99, 81})
        AnalyticsManager::trackEvent(id);
    using Fields = decltype(AnalyticsHit::parameters);
    ASSERT_EQ(analytics.hits.size(), 2U);
    // The call passes no value, and the event then carries -1. The id itself travels separately,
    // as a number in a custom field.
    EXPECT_EQ(analytics.hits[0].parameters,
              (Fields{{"category", "game"}, {"action", "game-start"}, {"label", "game-start"}, {"value", -1}}));
    EXPECT_EQ(analytics.hits[0].customFields.at("&cm1"), AnalyticsHit::Value(63));
    EXPECT_EQ(analytics.hits[1].kind, AnalyticsHit::Kind::Social);
    EXPECT_EQ(analytics.hits[1].parameters, (Fields{{"network", "Twitter"}, {"action", "facesnap-twitter-share"}}));
}

TEST_F(Services, AFinishedVideoRunsOnlyTheLatestCallbackAndOnlyOnce) {
    install();
    auto& ads = replace<ScriptedAds>(app->services.ads);
    std::string calls;
    // Without init there is no video to wait for, so the callback runs at once and the player is
    // not left hanging.
    AdManager::showRewardVideo("a", [&] { calls += "before init, "; });
    AdManager::init("app", {"a", "b"});
    // The first two zones change places, and empty names fill the list up to five.
    EXPECT_THAT(ads.zones, ElementsAre("b", "a", "", "", ""));

    AdManager::showRewardVideo("a", [&] { calls += "replaced, "; });
    AdManager::showRewardVideo("a", [&] { calls += "finished, "; });
    // None of these may count as finished. The part before the first bar has to be exactly
    // AdFinished: a later part does not matter and a longer word does not match.
    for (const char* code : {"", "AdStarted|AdFinished", "AdFinishedEarly"})
        ads.report(code);
    EXPECT_EQ(calls, "before init, ");
    ads.report("AdFinished|a");
    // The callback went with the report before, so a second one finds nothing to run.
    ads.report("AdFinished");

    ads.ready = false;
    // When no video is ready the callback runs straight away, as it did before init.
    AdManager::showRewardVideo("a", [&] { calls += "not ready"; });
    EXPECT_EQ(calls, "before init, finished, not ready");
}

TEST_F(Services, WithoutVideosTheOfferIsDimmedAndDead) {
    install({{}, {.warningInterval = 500}});
    // Has to happen before the retry screen is built. The tap on the dimmed box must then have no
    // effect, so the stock stays at 0.
    replace<ScriptedAds>(app->services.ads).supported = false;
    saveRunAfter(0);
    for (const char* button : {"Button_Resume_Lg", "Button_Retry", "chalk-checkbox-video"})
        tap(button);
    EXPECT_EQ(app->find("chalk-checkbox-video").value().alpha, 0.5);
    EXPECT_EQ(storedCount("espresso"), 0);
}

TEST_F(Services, TheRatingPromptIsShownByTheHomeScreenWhenItIsDue) {
    install();
    const auto& rating = replace<ScriptedRating>(app->services.rating);
    // Going to the level list and back brings up the home screen again. One event is counted in
    // all, which makes the fake's prompt due, and one showing ends that.
    tap("Button_Levels");
    tap("Button_Menu");
    EXPECT_FALSE(rating.automatic);
    EXPECT_EQ(rating.events, 1);
    EXPECT_THAT(rating.shown, ElementsAre("Enjoying Perkwell?"));
}

} // namespace
} // namespace flows
