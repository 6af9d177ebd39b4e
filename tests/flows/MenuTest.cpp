/*
 * Walks through the menu screens of the whole application: levels, home, credits, winner and
 * intermission. The tests write progress straight into the store after install() and before the
 * tap that makes the application use it, then judge by the pictures and texts that show. Links are
 * checked by the requests that reach the browser. Waits after a tap or hover give slides time to
 * end, since positions and counts are not final before that.
 */
#include "BuildSettings.h"
#include "game/screens/Hints.h"
#include "tests/flows/GameFlow.h"

namespace flows {
namespace {

class Menus : public GameFlow {
protected:
    /// How many pictures of that name lie wholly on the levels screen's frame.
    int countInFrame(std::string_view texture) {
        // The rectangle that encloses frame and picture equals the frame only if the picture
        // sticks out nowhere. Thumbnails of a neighbouring page, or halfway through a slide, are
        // therefore not counted.
        const display::Rect frame = boundsOf("levelsscreen_frame");
        return static_cast<int>(std::ranges::count_if(app->scene(), [&](const display::SceneItem& item) {
            return item.caption.value == texture && enclosing(frame, item.bounds) == frame;
        }));
    }

    // Direction is 1 for the right edge and -1 for the left. It taps a point, not a caption, so it
    // also works on the last page, where no arrow is left on that side.
    void tapArrow(int direction) {
        const display::Rect frame = boundsOf("levelsscreen_frame");
        app->tap(frame.center() + display::Point{direction * frame.width / 2, 0});
    }
};

TEST_F(Menus, ALevelIsOpenWhenItOrTheOneBeforeIsWon) {
    install(std::vector<TestLevel>(9));
    // Indices start at 0, so this wins level 8 and thereby opens level 9. With the first level,
    // which has none before it, that makes the three brown thumbnails.
    store().setText("leveldata", R"([{"LevelIndex": 7, "HighScore": 1, "Completed": true}])");
    saveRunAfter(3);
    tap("Button_Levels");
    EXPECT_EQ(countInFrame("level-thumb-bg-brown"), 3);
    EXPECT_FALSE(app->shows("btn_arrow"));
    // Level 7 is still closed, so the tap must leave the levels screen up.
    app->tap("level-numbers-7-gray");
    EXPECT_TRUE(app->shows("levelsscreen_frame"));

    // The saved run ends at index 3 and would go on at index 4. Level 9 has index 8, so the saved
    // 1,000 points must not come along.
    app->tap("level-numbers-9");
    await("LEVEL 9\n0");
    EXPECT_EQ(stored("savestate")["TotalScore"], 0) << "only the level after the saved one carries the run on";
}

TEST_F(Menus, QuickTapsOnTheArrowsNeverLeaveThePages) {
    // Eleven levels make a page of nine and a page of two. Three taps ask for more pages than
    // there are; the way back ends on the first page, with its one open level and eight gray ones.
    install(std::vector<TestLevel>(11));
    tap("Button_Levels");
    for (int taps = 0; taps < 3; ++taps)
        tapArrow(1);
    app->wait(600);
    EXPECT_EQ(countInFrame("level-thumb-bg-gray"), 2);
    EXPECT_LT(boundsOf("btn_arrow").x, boundsOf("levelsscreen_frame").x);

    for (int taps = 0; taps < 3; ++taps)
        tapArrow(-1);
    app->wait(600);
    EXPECT_EQ(countInFrame("level-thumb-bg-gray"), 8);

    // Leaving in the middle of a slide ends it.
    tapArrow(1);
    app->tap("Button_Menu");
    app->wait(600);
    EXPECT_TRUE(app->shows(HOME));
}

TEST_F(Menus, TheCreditsTabSlidesOutUnderThePointerAndOpensTheCredits) {
    install();
    await(HOME);
    const display::Rect tab = boundsOf("startscreen_credits");
    // Taken from the resting place of the tab, 10 points inside its right edge. The tab moves
    // right by a fifth of its width under the pointer.
    const display::Point tip{tab.right() - 10, tab.center().y};
    app->display.touch(0, display::TouchPhase::Hover, tip);
    app->wait(1100);
    EXPECT_NEAR(boundsOf("startscreen_credits").x, tab.x + 0.2 * tab.width, 0.01);
    app->display.touch(0, display::TouchPhase::Hover, {1, 1});
    app->wait(1100);
    EXPECT_NEAR(boundsOf("startscreen_credits").x, tab.x, 0.01);

    app->tap(tip);
    EXPECT_TRUE(app->shows("creditsscreen_popup_full"));
}

TEST_F(Menus, TheHomeScreenLinksToTheGameAndTheWinnerScreenToItsMaker) {
    install({{}});
    // Index 0 is the last level of a game of one, so resuming leads straight to the winner screen.
    saveRunAfter(0);
    const auto tapIcons = [&] {
        for (const char* icon : {"zt-icon", "facebook-icon", "twitter-icon"})
            tap(icon);
    };
    // The browser's list of requests is never emptied, so the three links from here come before
    // the three from the winner screen.
    tapIcons();
    app->tap("Button_Resume_Lg");
    await(WINNER);
    tapIcons();

    const auto campaign = [](const std::string& tag) {
        return settings::MAKER_URL + ("?utm_source=ingame&utm_medium=flash&utm_content=" + tag) +
               "&utm_campaign=perkwell";
    };
    EXPECT_THAT(app->browser->requests,
                testing::ElementsAre(campaign("home-logo"), settings::GAME_FACEBOOK_URL, settings::GAME_TWITTER_URL,
                                     campaign("winner-moregames"), settings::MAKER_FACEBOOK_URL,
                                     settings::MAKER_TWITTER_URL));
}

TEST_F(Menus, TheIntermissionAnnouncesFeaturesAndOtherwiseGivesAHint) {
    install({{},
             {.winsByItself = true, .unlocked = "pyramid"},
             {.winsByItself = true, .unlocked = "SHUFFLE"},
             {.winsByItself = true, .unlocked = "teapot"},
             {}});
    // Play goes on at index 1. The three levels from there win by themselves, so a tap on Next is
    // enough to reach the following intermission.
    saveRunAfter(0);
    tap("Button_Resume_Lg");
    await(INTERMISSION);
    // The hint goes by the index of the level just won. "pyramid" gets no sign, whereas "SHUFFLE"
    // below replaces the hint and adds one powerup to the store.
    EXPECT_TRUE(app->shows(game::hintAfterLevel(1)));
    EXPECT_FALSE(app->shows("unlocked-sign"));

    app->tap("Button_Next");
    await("SHUFFLE POWERUP");
    EXPECT_FALSE(app->shows(game::hintAfterLevel(2)));
    EXPECT_EQ(storedCount("shuffle"), 1);

    app->tap("Button_Next");
    await(INTERMISSION);
    EXPECT_TRUE(app->shows("NOW SERVING"));
}

} // namespace
} // namespace flows
