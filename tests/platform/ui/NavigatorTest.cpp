/*
 * Walks a navigator through its screens on the rig's clock and checks which screens arrive, who
 * gets the touches and how long screens and alerts live. A transition takes 0.6 s, so waits of 300
 * ms stop half way and 600 ms end it. Arrivals are noted by a listener on the navigator, and taps
 * are counted at the root, which alerts do not reach.
 */
#include "platform/ui/containers/Navigator.h"

#include "platform/ui/containers/Alert.h"
#include "platform/ui/containers/PopUp.h"
#include "tests/platform/ui/UiTest.h"

namespace {

using testing::ElementsAre;

// The button bears the screen's key, so a test can find and tap a screen by its key.
struct ButtonScreen : ui::Screen {
    void initialize() override { add<ui::Button>(screenID()); }
};

/// "kept" is one instance; "a" and "b" are made for each showing, and answer "cancel" with "kept".
class Navigation : public UiTest {
protected:
    Navigation() {
        navigator->setSize(800, 480);
        navigator->transitionSeconds = 0.6;
        navigator->addScreen("kept", {.instance = kept});
        for (const char* key : {"a", "b"})
            navigator->addScreen(key, {.factory = std::make_shared<ButtonScreen>, .events = {{"cancel", "kept"}}});
        // Listening starts before the first showing, which is why the arrivals in the tests begin
        // with "kept".
        navigator->addEventListener(ui::events::TRANSITION_COMPLETE, root.get(),
                                    [this] { arrivals.push_back(navigator->activeScreenID()); });
        navigator->showScreen("kept");
    }

    std::shared_ptr<ui::Navigator> navigator = root->add<ui::Navigator>();
    std::shared_ptr<ui::Screen> kept = std::make_shared<ButtonScreen>();
    std::vector<std::string> arrivals;
};

TEST_F(Navigation, SlidesForwardsAndBackWithoutTakingTouches) {
    const auto taps = count(*root, ui::events::TRIGGERED);
    navigator->showScreen("a");
    // Taps on the screen that leaves, and below on the one half way in, must both be lost.
    rig.tap("kept");
    rig.wait(300);
    // Forwards the new screen comes from the right; on "cancel" the old one comes back from the
    // left.
    EXPECT_GT(navigator->activeScreen()->x, 0);
    rig.tap("a");
    EXPECT_EQ(*taps, 0);
    rig.wait(300);
    EXPECT_FALSE(rig.shows("kept"));

    navigator->activeScreen()->dispatch("cancel");
    EXPECT_LT(kept->x, 0);
    rig.wait(600);
    rig.tap("kept");
    EXPECT_EQ(*taps, 1);
    EXPECT_THAT(arrivals, ElementsAre("kept", "a", "kept"));
}

TEST_F(Navigation, OnlyTheLatestWaitingRequestCountsAndTheActiveKeyCancelsIt) {
    for (const char* key : {"a", "kept", "b", "unknown"})
        navigator->showScreen(key);
    // The slide to "a" ends after 600 ms, and "b", which took the place of the waiting "kept", is
    // then on its way. Asking for "a" and at once for "b" again leaves nothing waiting, so "a"
    // does not arrive twice.
    rig.wait(700);
    navigator->showScreen("a");
    navigator->showScreen("b");
    rig.wait(2000);
    EXPECT_THAT(arrivals, ElementsAre("kept", "a", "b"));
}

TEST_F(Navigation, AReplacedScreenOutlivesTheNoticeAndNoMore) {
    navigator->showScreen("a");
    rig.wait(600);
    // Only weakly held, or the test itself would keep the screen alive and prove nothing.
    const std::weak_ptr<ui::Screen> made = navigator->activeScreen();
    const base::Lifetime undisposed = made.lock()->lifetime();
    bool wasWhole = false;
    navigator->addEventListener(ui::events::TRANSITION_COMPLETE, root.get(), [&](display::Event& event) {
        // The notice carries the screen that was replaced. It must still be undisposed here, and
        // gone once the transition is over.
        wasWhole = undisposed && *event.dataAs<std::shared_ptr<ui::Screen>>() == made.lock();
    });
    navigator->showScreen("b");
    rig.wait(600);
    EXPECT_TRUE(wasWhole);
    EXPECT_TRUE(made.expired());
}

TEST_F(Navigation, AlertsStackBlockTouchesAndSayCloseBeforeTheyGo) {
    const auto taps = count(*root, ui::events::TRIGGERED);
    std::vector<std::string> closed;
    std::weak_ptr<ui::Alert> last;
    for (const std::string label : {"no", "ok"}) {
        const auto alert = std::make_shared<ui::Alert>("message", "title", std::vector{label});
        alert->addEventListener(ui::events::CLOSE, root.get(),
                                [&](display::Event& event) { closed.push_back(*event.dataAs<std::string>()); });
        ui::addPopUp(alert);
        // The test keeps no owner of the alert, so it expires only if closing lets go of it
        // everywhere.
        last = alert;
    }
    rig.tap("kept");
    EXPECT_EQ(*taps, 0);
    // The alert with "ok" was added last and lies over the other, so a touch at the place of "no"
    // presses "ok". Only the second touch gets through to "no".
    rig.tap("no");
    rig.tap("no");
    EXPECT_THAT(closed, ElementsAre("ok", "no"));
    EXPECT_TRUE(last.expired());
    rig.tap("kept");
    EXPECT_EQ(*taps, 1);
}

} // namespace
