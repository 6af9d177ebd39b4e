/*
 * Calls the API the way a game does and checks what then appears on a rig's display. The rig's
 * step hook drives the test server, so replies arrive while a test waits or taps. openList does
 * the start-up in order: init, agreement to the terms, then the high score list.
 */
#include "api/ZantoroAPI.h"
#include "api/facesnap/FacesnapHighScores.h"
#include "tests/testserver/TestServer.h"
#include "tools/rig/Rig.h"

namespace api {
namespace {

using testing::HasSubstr;

class Facade : public testing::Test {
protected:
    Facade() {
        rig.onStep = [this] { server.step(); };
        rig.display.setRoot(std::make_shared<display::Sprite>());
    }

    void openList(ZantoroAPI::Callback onShown = {}) {
        ZantoroAPI::init({.gameName = "Perkwell",
                          .gameId = "game",
                          .viewPort = display::Rect{40, 20, 700, 440},
                          .facebookAppId = "1"});
        RemoteAPI::userAgreedToTerms();
        ZantoroAPI::viewHighScores(true, std::move(onShown));
        rig.wait(1000);
    }

    ui::Navigator& navigator() {
        // The overlay is the root's first child and the navigator the last child of the overlay;
        // the cast throws std::bad_cast if something else comes last.
        const display::Sprite& overlay = *rig.display.root()->childAt(0).asSprite();
        return dynamic_cast<ui::Navigator&>(*overlay.children().back());
    }

    testserver::TestServer server;
    drive::TemporaryFolder folder;
    // The folder's name holds a tag and an entity, so a report that took the path for HTML would
    // lose or change them.
    drive::Rig rig{{.screen = {852, 480}, .server = server.address(), .picturesFolder = folder.path() / "<b>&amp;"}};
};

TEST_F(Facade, OpensOnlyOnceInitialisedAndKeepsItsFirstShowCallback) {
    std::string heard;
    ZantoroAPI::viewHighScores(true, [&] { heard += "early "; });
    EXPECT_EQ(rig.display.root()->numChildren(), 0);

    openList([&] { heard += "first "; });
    EXPECT_EQ(rig.find("ov_bg_block_333").value().bounds, (display::Rect{40, 20, 700, 440}));
    rig.tap("back");
    ZantoroAPI::viewHighScores(
        true, [&] { heard += "second "; }, [&] { heard += "hidden"; });
    rig.tap("back");
    // Nothing comes from the call before init. The later call reopens the list with the first show
    // callback, hence "first" twice, yet its own hide callback is taken.
    EXPECT_EQ(heard, "first first hidden");
    EXPECT_EQ(rig.display.root()->numChildren(), 0);
}

TEST_F(Facade, ASharingServicesWordsAreNotTakenForHtml) {
    openList();
    navigator().activeScreen()->dispatch(FacesnapHighScores::FB_SHARE,
                                         FacesnapShareRequest{"Look!", 100, display::Bitmap(480, 480)});
    rig.wait(1000);
    // No browser opens, and the report says where the picture lies.
    rig.tap("post");
    ASSERT_TRUE(rig.waitFor("Sorries!"));
    std::string shown;
    for (const display::SceneItem& item : rig.scene())
        shown += item.caption.value;
    EXPECT_THAT(shown, HasSubstr("/<b>&amp;/"));
}

} // namespace
} // namespace api
