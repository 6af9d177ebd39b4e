// Sharing an entry of the list.

#include "BuildSettings.h"
#include "platform/base/Log.h"
#include "tests/flows/PhotoFlow.h"
#include "tests/testserver/Samples.h"

namespace flows {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

constexpr const char* TWITTER = "tw-btn-icon";
constexpr const char* FACEBOOK = "fb-btn-icon";
constexpr const char* FORM = "Share on Facebook";
// The text for a first place with 2,000 points. The player's name is stored in small letters and
// gets a capital here.
const std::string MESSAGE =
    std::string("Barista is the new REIGNING DRAVIN in #PerkwellGame w 2,000pts! ") + settings::GAME_URL;

class PhotoShare : public PhotoFlow {
protected:
    // The list starts with the rival's 1,500 points as #1 and the player's 900 as #2, both with
    // the same photo.
    PhotoShare() {
        base::setTraceSink([this](std::string_view line) { log.append(line).push_back('\n'); });
        server.addUser(PLAYER, PASSWORD);
        server.addScore(RIVAL, 1500, &photo);
        server.addScore(PLAYER, 900, &photo);
    }
    // The sink holds a pointer to this fixture and writes to its log, so it has to go before they
    // do.
    ~PhotoShare() override { base::setTraceSink({}); }

    /// Ends on the list, logged in, with the new best entry in the preview.
    void postBestScore() {
        startAtHome();
        app->browser->accepts = true;
        // Hands in a score without playing a run. The application must exist by then, which
        // startAtHome() sees to, and 2,000 points beat the rival's 1,500.
        api::ZantoroAPI::submitFacesnapHighScore(2000);
        tapWhenThere("ok");
        tapWhenThere("snap");
        app->tap("post");
        logIn(PLAYER);
        arriveAt("2,000");
    }

    // Directory order is unspecified, so taking the first result is meaningful only where a test
    // has saved one file of that kind.
    std::vector<std::filesystem::path> saved(std::string_view extension) const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataFolder))
            if (entry.path().extension() == extension)
                files.push_back(entry.path());
        return files;
    }

    std::string allTexts() {
        std::string texts;
        for (const display::SceneItem& item : app->scene())
            texts += item.caption.value + '\n';
        return texts;
    }

    display::Bitmap photo = testserver::samples::photo();
    std::string log;
};

TEST_F(PhotoShare, AGuestLogsInAndTheTweetGoesOut) {
    // Nobody is logged in yet. The tap on the tweet button leads to the login, and the share then
    // goes on without a second tap.
    openList();
    app->browser->accepts = true;
    app->tap("900");
    tapWhenThere(TWITTER);
    logIn(PLAYER);
    arriveAt("900");

    EXPECT_THAT(app->browser->requests,
                ElementsAre(StartsWith(std::string(settings::TWITTER_SHARE_URL) +
                                       "Barista%20just%20rocked%20the%20%232%20spot%20overall")));
    // The photo sits 120 rows down in the saved picture, so its row 50 is found at row 170. In the
    // address above, "%232" is an encoded "#2".
    EXPECT_EQ(display::loadPng(saved(".png").at(0)).at(100, 120 + 50), photo.at(100, 50));
}

TEST_F(PhotoShare, AWrongPasswordIsEmptiedAlsoWhenTheShareAskedForTheLogin) {
    openList();
    app->browser->accepts = true;
    app->tap("900");
    tapWhenThere(TWITTER);
    arriveAt("Username");
    fill("Username", PLAYER);
    fill("Password", "dec4f-latte");
    app->tap("login");
    tapWhenThere("ok");
    // The message slides away, so its button shows for a while after the tap. A prompt is visible
    // when its field is empty: the password has been cleared while the name has stayed.
    ASSERT_TRUE(app->waitUntil([&] { return !app->shows("ok"); }));
    EXPECT_TRUE(app->shows("Password"));
    EXPECT_TRUE(app->shows(PLAYER));

    fill("Password", PASSWORD);
    app->tap("login");
    // The share that asked for the login is still pending and goes out after the right password.
    ASSERT_TRUE(app->waitUntil([&] { return !app->browser->requests.empty(); }));
    EXPECT_THAT(app->browser->requests, ElementsAre(StartsWith(settings::TWITTER_SHARE_URL)));
}

TEST_F(PhotoShare, AnotherPlayersEntryIsRefused) {
    openList();
    // The preview holds the first entry, which is the rival's. Who is asking is known only after
    // the login, so the first refusal comes then; the second needs no login.
    app->tap(FACEBOOK);
    logIn(PLAYER);
    arriveAt("Hey Now!");
    app->tap("ok");
    app->tap(TWITTER);
    EXPECT_TRUE(app->shows("Hey Now!"));
    EXPECT_THAT(saved(".png"), IsEmpty());
    EXPECT_THAT(app->browser->requests, IsEmpty());
}

TEST_F(PhotoShare, FacebookGetsTheEditedMessageOfTheEntryThatWasComposed) {
    postBestScore();
    app->tap(FACEBOOK);
    // Picks another entry before the form has arrived. The form must keep the photo and message of
    // the entry that was shown when the button was tapped.
    app->tap("1,500");
    ASSERT_TRUE(previewShows(RIVAL));
    arriveAt(FORM);
    EXPECT_EQ(boundsOf("photo").width, 240);

    app->tap(MESSAGE);
    // Moves the caret behind the whole message, so that the typed text is appended wherever the
    // tap put it.
    app->display.pressKey({display::Key::End});
    app->type(" Wow");
    app->tap("post");
    arriveAt("Woot!");
    EXPECT_THAT(app->browser->requests, ElementsAre(StartsWith(settings::FACEBOOK_SHARE_URL)));
    EXPECT_EQ(base::readFile(saved(".txt").at(0)), MESSAGE + " Wow\n");
    // The same layout as in the tweet's picture: the photo starts at row 120, here 480 by 360.
    expectMirroredView(display::loadPng(saved(".png").at(0)), {0, 120, 480, 360});
    EXPECT_TRUE(listShows("2,000"));
}

TEST_F(PhotoShare, AFailedShareSaysWhyAndACancelledOneNothing) {
    postBestScore();
    app->browser->accepts = false;
    app->tap(FACEBOOK);
    tapWhenThere("post");
    arriveAt("Sorries!");
    EXPECT_THAT(allTexts(), AllOf(HasSubstr("[fb-request-failed]"), HasSubstr("no browser")));
    app->tap("ok");

    app->tap(FACEBOOK);
    tapWhenThere("cancel");
    arriveAt(FACEBOOK);
    EXPECT_FALSE(app->shows("ok"));
    // The browser records a request even if it turns it down. The one here is from the failed
    // share, so cancelling has added none.
    EXPECT_EQ(app->browser->requests.size(), 1);
}

TEST_F(PhotoShare, AFailedTweetIsToldInWordsAsWellAsLogged) {
    postBestScore();
    app->browser->accepts = false;
    app->tap(TWITTER);
    // A failed tweet is told through a notice, not through a dialog with an "ok" as for Facebook;
    // the log gets its own line through the trace sink.
    EXPECT_THAT(app->notices, ElementsAre(StartsWith("Twitter: Sharing on Twitter did not work: no browser")));
    EXPECT_THAT(log, HasSubstr("Twitter failed: no browser could be opened"));
    EXPECT_FALSE(app->shows("ok"));

    app->browser->accepts = true;
    app->tap(TWITTER);
    // Still the one notice from the failure, but two requests: the refused one and the one that
    // succeeded.
    EXPECT_EQ(app->notices.size(), 1);
    EXPECT_EQ(app->browser->requests.size(), 2);
}

TEST_F(PhotoShare, NothingIsSharedUntilThePhotoHasArrived) {
    postBestScore();
    // Stops the stepping of the server before the entry is chosen, so its photo cannot arrive and
    // both share buttons have nothing to send.
    serverAnswers = false;
    app->tap("900");
    app->tap(TWITTER);
    app->tap(FACEBOOK);
    app->wait(1000);
    EXPECT_FALSE(app->shows(FORM));
    EXPECT_FALSE(app->shows("ok"));
    EXPECT_THAT(saved(".png"), IsEmpty());

    serverAnswers = true;
    ASSERT_TRUE(app->waitUntil([&] { return previewShows("photo"); }));
    app->tap(TWITTER);
    // Exactly one request, so the taps made while the photo was missing were dropped and not kept
    // for later.
    EXPECT_EQ(app->browser->requests.size(), 1);
}

} // namespace
} // namespace flows
