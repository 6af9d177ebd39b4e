// From a lost run to a place in the list.

#include "tests/flows/PhotoFlow.h"
#include "tests/testserver/Peer.h"
#include "tests/testserver/Samples.h"

namespace flows {
namespace {

namespace samples = testserver::samples;

constexpr const char* SUBMIT = "Button_SubmitScore";

class PhotoScore : public PhotoFlow {
protected:
    /// With 1,000 points.
    void loseAndSubmit() {
        // The points come from the saved run. Nobody plays the level at index 1, so its fourth
        // warning ends the run, and the wait for the submit button spans that time.
        resumeAt(1, {.warningInterval = 500});
        tapWhenThere(SUBMIT);
        tapWhenThere("ok");
    }

    void signUp() {
        tapWhenThere("signup");
        arriveAt("Email Address");
        fill("Username", PLAYER);
        fill("Password", PASSWORD);
        fill("Email Address", "barista@example.com");
        app->tap("sign up");
        // Signing up also logs in and carries the pending score on, so the rank shows that the
        // list has opened.
        arriveAt("#1");
    }

    void expectMirroredViewOnScreen(const display::Rect& bounds) {
        // Bounds are in points but the screenshot is in pixels. At a scale of 2, a photo 100
        // points wide covers 200 pixels.
        const display::Point scale = app->display.pixelsPerPoint();
        expectMirroredView(app->screenshot(), display::Matrix{.a = scale.x, .d = scale.y}.apply(bounds));
    }

    /// From the top down.
    std::string listedRanks() {
        // Keyed by height, because the scene's order need not be the order on screen. The preview
        // shows a rank too, so only the right half of the stage counts.
        std::map<double, std::string> ranks;
        for (const display::SceneItem& item : app->scene())
            if (item.caption.value.starts_with('#') && item.bounds.x > app->display.stage().stageWidth / 2.0)
                ranks[item.bounds.y] = item.caption.value;
        std::string all;
        for (const auto& rank : ranks)
            all += rank.second;
        return all;
    }
};

TEST_F(PhotoScore, ALostRunIsPostedWithAMirroredPhoto) {
    // The run's 1,000 points fall between these two scores, which makes the new entry #2. That is
    // why the title of the first place must be absent below.
    server.addScore(RIVAL, 5000);
    server.addScore(RIVAL, 300);
    loseAndSubmit();
    tapWhenThere("snap");
    expectMirroredViewOnScreen(boundsOf("photo"));
    EXPECT_FALSE(app->shows("swap-cameras-icon"));
    app->tap("post");
    signUp();

    EXPECT_EQ(listedRanks(), "#1#2#3");
    for (const char* caption : {"#2", PLAYER, "1,000", "photo", "fb-btn-icon"})
        EXPECT_TRUE(previewShows(caption)) << caption;
    EXPECT_FALSE(app->shows("REIGNING DRAVIN"));
    expectMirroredViewOnScreen(inHalf(false, "photo").at(0));
    expectMirroredViewOnScreen(inHalf(true, "photo").at(0));

    app->tap("back");
    EXPECT_TRUE(app->shows(GAME_OVER));
    // A score can be posted once: after the post, the game over screen no longer offers it.
    EXPECT_FALSE(app->shows(SUBMIT));
}

TEST_F(PhotoScore, WithoutACameraTheScoreGoesOutAloneAndCannotBeShared) {
    // Must come before the application is made, which happens inside loseAndSubmit(), since it is
    // built from these options.
    options.cameraPicture.clear();
    loseAndSubmit();
    arriveAt("cam-notavailable");
    app->tap("skip");
    signUp();

    for (const char* caption : {"REIGNING DRAVIN", "#1", PLAYER, "1,000", "default-icon"})
        EXPECT_TRUE(previewShows(caption)) << caption;
    EXPECT_TRUE(listShows("default-icon-sm"));
    EXPECT_FALSE(app->shows("fb-btn-icon"));
    app->tap("back");
    EXPECT_FALSE(app->shows(SUBMIT));
}

TEST_F(PhotoScore, TheSnapshotStartsAfreshWhenTheServerComesBack) {
    loseAndSubmit();
    tapWhenThere("snap");
    // The connection is lost after the snapshot but before the post. On return the old photo must
    // be gone, so "skip" shows and "post" does not.
    server.stop();
    arriveAt("not-connected");
    server.start();
    app->tap("reconnect");

    // While it slides in, and so before it has been told that it shows.
    await("skip");
    EXPECT_FALSE(app->shows("post"));
    tapWhenThere("snap");
    app->tap("post");
    logIn(RIVAL);
    arriveAt(RIVAL);
    EXPECT_EQ(listedRanks(), "#1");
    EXPECT_TRUE(previewShows("photo"));
}

TEST_F(PhotoScore, GoingBackPostsNothingAndKeepsNoPhoto) {
    loseAndSubmit();
    tapWhenThere("snap");
    app->tap("back");
    app->tap(SUBMIT);
    EXPECT_FALSE(app->shows("post"));
    tapWhenThere("skip");
    logIn(RIVAL);
    arriveAt(RIVAL);
    // A single rank means that the abandoned snapshot did not post the score; the one entry comes
    // from the later "skip".
    EXPECT_EQ(listedRanks(), "#1");
    EXPECT_FALSE(app->shows("photo"));
}

TEST_F(PhotoScore, TheListChangesWhileItIsWatchedAndKeepsTheChosenEntry) {
    server.addScore(RIVAL, 5000);
    server.addScore(RIVAL, 300);
    openList();
    // Chosen as #2. The new top score pushes it to #3, and the preview must follow the entry, not
    // the place.
    app->tap("300");

    const std::string longName = "a" + std::string(30, 'W');
    // A second client on the application's own network loop. The server runs in this process too,
    // so the client is handed a way to poll it.
    testserver::Peer other(*app->network.loop(), server.address(), [this] { server.poll(); });
    other.call(samples::signup(longName));
    other.ask<net::Login>(samples::login(longName));
    other.ask<net::RoomJoin>(net::JoinRoomRequest{samples::GAME});
    const display::Bitmap photo = samples::photo();
    other.send(samples::score(1'234'567, &photo));
    await("1,234,567");
    EXPECT_EQ(listedRanks(), "#1#2#3");
    EXPECT_TRUE(previewShows("#3"));

    app->tap("1,234,567");
    // The entry arrives before its photo, so the preview starts with the default icon and changes
    // once the photo has loaded.
    EXPECT_TRUE(previewShows("default-icon"));
    EXPECT_TRUE(app->waitUntil([&] { return previewShows("photo"); }));
    int names = 0;
    for (const display::SceneItem& item : app->scene()) {
        if (!item.caption.value.starts_with("aWW"))
            continue;
        EXPECT_THAT(item.caption.value, testing::EndsWith("W…"));
        // The name appears twice, in the preview first and then in the list. Each must be cut
        // short before the score that stands in the same half; the count below makes sure that
        // both were checked.
        EXPECT_LT(item.bounds.right(), inHalf(names++ > 0, "1,234,567").at(0).x);
    }
    EXPECT_EQ(names, 2);
}

TEST_F(PhotoScore, AHundredEntriesScrollDownToTheOwnOneBelowThem) {
    // From two accounts, as one keeps only its best 100.
    server.addUser("grinder", PASSWORD);
    // Scores run from 1,001 to 1,101, so rank r has 1,102 - r points. The even ones give one
    // account 50 entries, the odd ones give the other 51, both within the 100 that are kept. The
    // player's 1,000 points come to #102.
    for (int entry = 1; entry <= 101; ++entry)
        server.addScore(entry % 2 == 0 ? RIVAL : "grinder", 1000 + entry);
    loseAndSubmit();
    tapWhenThere("skip");
    signUp();
    EXPECT_TRUE(previewShows("#102"));
    EXPECT_THAT(listedRanks(), testing::StartsWith("#1#2#3"));

    const display::Point row = boundsOf("1,096").center();
    // Each swipe drags 200 points up in five steps, starting from the same place on screen. The
    // limit of 40 makes a list that does not scroll fail the test instead of hanging it.
    for (int swipe = 0; swipe < 40 && !listShows(PLAYER); ++swipe) {
        app->down(row);
        for (int step = 1; step <= 5; ++step) {
            app->move(row - display::Point{0, step * 40.0});
            app->wait(33);
        }
        app->up(row - display::Point{0, 200});
        app->wait(500);
    }
    // Lets the list come to rest. The first hundred are followed directly by the player's own
    // entry, so #101 is left out.
    app->wait(3000);
    EXPECT_THAT(listedRanks(), testing::EndsWith("#99#100#102"));
    EXPECT_TRUE(previewShows("#102")) << "a swipe is not a tap";
    app->tap("1,002");
    EXPECT_TRUE(previewShows("#100"));
}

} // namespace
} // namespace flows
