/*
 * Follows a LayoutScreen through slides, the gates of terms, connection and login, lost
 * connections and popups. The probes write their onShow, onHide and button taps into one journal,
 * which settle returns and empties once the slides are over, so an expectation covers just what
 * happened since the last settle. The server moves on inside the rig's steps, which lets a test
 * hold back a reply or cut the connection at a chosen moment.
 */
#include "api/screens/LayoutScreen.h"

#include "api/remote/RemoteAPI.h"
#include "api/screens/Widgets.h"
#include "api/screens/ZTAlert.h"
#include "tests/testserver/TestServer.h"
#include "tools/rig/Rig.h"

namespace api::screens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

constexpr double MID_SLIDE = 300;
/// Long enough for a slide, and for one that waits behind it.
constexpr double TWO_SLIDES = 1300;

/// A screen with a button of its name, which writes down what happens to it.
class Probe : public Screen {
public:
    Probe(std::string name, Journal& journal, const std::function<void()>& action)
        : _name(std::move(name)), _journal(journal) {
        addChild(makeButton(_name, action))->setPosition(400, 100);
    }

    void onShow() override { _journal.push_back("show " + _name); }
    void onHide() override { _journal.push_back("hide " + _name); }

private:
    std::string _name;
    // Belongs to the fixture, which declares it ahead of the overlay so that it is destroyed
    // later.
    Journal& _journal;
};

/// The default screen "list", and "camera", "members" (which needs a login) and "brief" (made for each showing).
/// Their buttons lead to the list.
class Overlay : public LayoutScreen {
public:
    explicit Overlay(Journal& journal)
        : LayoutScreen(
              {}, [this] { removeFromParent(); }, std::nullopt) {
        // The button's action outlives this call, so it holds its own copy of the name; for the
        // same reason the factory below copies probe, a local of this constructor.
        const auto probe = [this, &journal](const std::string& name) {
            return std::make_shared<Probe>(name, journal, [this, &journal, name] {
                journal.push_back("tap " + name);
                show();
            });
        };
        addScreen(keys::HIGH_SCORES, {.instance = probe("list"), .isDefault = true});
        addScreen("camera", {.instance = probe("camera")});
        addScreen("members", {.instance = probe("members"), .requiresLogin = true});
        addScreen("brief", {.factory = [probe] { return probe("brief"); }});
    }
};

class Shell : public testing::Test {
protected:
    Shell() {
        server.addUser("dravin", "espresso1");
        rig.onStep = [this] { server.step(); };
        rig.display.setRoot(std::make_shared<display::Sprite>());
        RemoteAPI::setGameName("Perkwell");
        overlay = std::make_shared<Overlay>(journal);
    }

    /// Without a key, on the default screen.
    void open(std::string_view key = {}) { rig.display.root()->addChild(overlay)->show(key.empty(), key); }

    /// Agrees and connects, and forgets what that wrote down.
    void arriveAt(std::string_view key = {}) {
        // Without the agreement the terms would come up first and the requested screen would have
        // to wait.
        RemoteAPI::userAgreedToTerms();
        open(key);
        settle();
    }

    /// Lets the slides end, and hands over the journal so far.
    Journal settle() {
        rig.wait(TWO_SLIDES);
        return std::exchange(journal, {});
    }

    void logIn(const std::string& password = "espresso1") {
        rig.tap("Username");
        rig.type("dravin");
        rig.tap("Password");
        rig.type(password);
        rig.tap("login");
    }

    void loseConnection() {
        server.stop();
        // Gives the client time to notice the loss before the server is back for a reconnect.
        rig.wait(100);
        server.start();
    }

    Journal journal;
    testserver::TestServer server;
    drive::Rig rig{{.screen = {852, 480}, .server = server.address()}};
    std::shared_ptr<Overlay> overlay;
};

TEST_F(Shell, AReplacedScreenIsStillThereForItsOnHide) {
    arriveAt("brief");
    // This brief was made for one showing, so the overlay must keep it alive until its onHide has
    // run.
    overlay->show();
    EXPECT_THAT(settle(), ElementsAre("show list", "hide brief"));
    overlay->show();
    EXPECT_THAT(settle(), ElementsAre("show list"));
}

TEST_F(Shell, ScreensTakeNoTouchesWhileTheySlide) {
    arriveAt("camera");
    // Taken before the slide, as the button moves with its screen. Touch 1 is pressed first and
    // the first tap starts the slide; the second tap, the release and the tap on "list" fall
    // within it, so one "tap camera" is recorded.
    const display::Point button = rig.find("camera")->bounds.center();
    rig.down(button, 1);
    rig.tap(button);
    rig.tap(button);
    rig.up(button, 1);
    rig.wait(MID_SLIDE + 100);
    rig.tap("list");
    EXPECT_THAT(settle(), ElementsAre("tap camera", "show list", "hide camera"));
}

TEST_F(Shell, AskingForTheActiveScreenCancelsAWaitingOne) {
    arriveAt();
    overlay->show(false, "camera");
    // Waits behind the slide to the camera; asking for the camera again drops it, so "brief" is
    // missing from the journal.
    overlay->show(false, "brief");
    overlay->show(false, "camera");
    EXPECT_THAT(settle(), ElementsAre("show camera", "hide list"));
}

TEST_F(Shell, AQuickFailureDoesNotLeaveConnectingOnScreen) {
    arriveAt();
    server.stop();
    rig.wait(100);
    RemoteAPI::attemptConnection();
    settle();
    EXPECT_TRUE(rig.shows("not-connected"));
    EXPECT_FALSE(rig.shows("connecting"));
}

TEST_F(Shell, TheTermsAreNotTheScreenToComeBackTo) {
    open("camera");
    RemoteAPI::getHighScores();
    rig.tap("ok");
    EXPECT_THAT(settle(), ElementsAre("show camera"));
}

TEST_F(Shell, ConnectingIsNotTheScreenToComeBackToAfterALogin) {
    open("camera");
    RemoteAPI::submitHighScore("game", 100);
    rig.tap("ok");
    settle();
    logIn();
    EXPECT_THAT(settle(), ElementsAre("show camera"));
}

TEST_F(Shell, ALostConnectionComesBackToTheScreenThatWasAskedFor) {
    arriveAt();
    overlay->show(false, "brief");
    // The camera is the latest wish when the connection goes, although brief was asked for first
    // and is already on its way.
    overlay->show(false, "camera");
    loseConnection();
    settle();
    rig.tap("reconnect");
    EXPECT_THAT(settle(), ElementsAre("show camera"));
}

TEST_F(Shell, AGatedShowOfTheDefaultScreenEndsOnIt) {
    arriveAt("camera");
    loseConnection();
    settle();
    rig.tap("back");
    open();
    EXPECT_THAT(settle(), ElementsAre("show list"));
}

TEST_F(Shell, ClosingInASlideHidesBothScreensAndShowsNeither) {
    arriveAt("camera");
    overlay->show();
    // The list is coming in and the camera going out. Both are hidden, the incoming one first, and
    // the list gets no onShow; reopening must not pick up the rest of this slide.
    rig.wait(MID_SLIDE);
    rig.tap("back");
    EXPECT_THAT(settle(), ElementsAre("hide list", "hide camera"));
    open("camera");
    EXPECT_THAT(settle(), ElementsAre("show camera"));
}

TEST_F(Shell, AConnectionDoesNotReopenTheOverlay) {
    RemoteAPI::userAgreedToTerms();
    open("camera");
    rig.tap("back");
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_TRUE(RemoteAPI::isConnected());
    EXPECT_TRUE(RemoteAPI::DisableCallbacks());
}

TEST_F(Shell, ALoginGoesOnToItsScreenEvenWhenItsFormHasBeenLeft) {
    arriveAt("members");
    // With the server standing still the login stays unanswered, so the form can be left while the
    // request is under way.
    rig.onStep = {};
    logIn();
    rig.tap("signup");
    EXPECT_THAT(settle(), IsEmpty());
    EXPECT_TRUE(rig.shows("loading"));

    rig.onStep = [this] { server.step(); };
    EXPECT_THAT(settle(), ElementsAre("show members"));
    EXPECT_FALSE(rig.shows("loading"));
}

TEST_F(Shell, ALoginThatWasCutOffDoesNotTakeTheNextFormsAnswer) {
    arriveAt("members");
    logIn();
    // The first login loses its answer here. The second, with a wrong password, must get its own
    // refusal: the name stays and the password field is emptied.
    loseConnection();
    settle();
    rig.tap("reconnect");
    settle();

    logIn("decaf123");
    settle();
    rig.tap("ok");
    EXPECT_TRUE(rig.shows("dravin"));
    EXPECT_TRUE(rig.shows("Password")) << "the refused password has been emptied";
}

TEST_F(Shell, TheLoginFormWaitsForItsPopup) {
    arriveAt("members");
    // Remembered as a point, since a filled field can no longer be found by its prompt. The first
    // tap there is blocked by the popup, so "early" goes nowhere.
    const display::Point username = rig.find("Username")->bounds.center();
    rig.tap("login");
    EXPECT_TRUE(rig.shows("You forgot to provide your username!"));
    rig.tap(username);
    rig.type("early");
    rig.tap("ok");
    rig.tap(username);
    rig.type("dravin");
    EXPECT_TRUE(rig.shows("dravin"));
}

TEST_F(Shell, AFormThatIsGoneHearsNothingFromItsPopup) {
    arriveAt("members");
    rig.tap("login");
    // The form goes with the connection while its popup stays up, and "ok" must then close the
    // popup without reaching the form.
    loseConnection();
    settle();
    ASSERT_FALSE(rig.shows("Username"));
    rig.tap("ok");
    EXPECT_FALSE(rig.shows("Whoops!"));
}

TEST_F(Shell, PopupsStackAndSayWhichButtonClosedThem) {
    const auto write = [this](display::Event& event) { journal.push_back(*event.dataAs<std::string>()); };
    ZTAlert::show("first", "One")->addEventListener(ui::events::CLOSE, overlay.get(), write);
    ZTAlert::show("<body>second</body>", "Two", {"yes", "no"})
        ->addEventListener(ui::events::CLOSE, overlay.get(), write);
    // The later popup lies on top and closes first. The event carries the caption of the button,
    // "ok" being the one a popup gets when none are named.
    rig.tap("no");
    EXPECT_FALSE(rig.shows("second"));
    rig.tap("ok");
    EXPECT_THAT(journal, ElementsAre("no", "ok"));
}

} // namespace
} // namespace api::screens
