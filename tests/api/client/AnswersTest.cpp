/*
 * Tests how responses find their callbacks and how lists, pictures and the player's own entry are
 * read from them. The test plays the server: it sets callbacks, feeds a message with reply() or
 * answer(), and compares heard(), which also empties the log, with the order expected. Pictures
 * are fed as raw bytes, four to a pixel, and read back through Assets.
 */
#include "api/Assets.h"
#include "tests/api/client/ScriptedServer.h"

namespace api {
namespace {

using Answers = ScriptedServer;
using PhotoList = HighScoreListData<FacesnapHighScore>;

// `size` counts bytes, not pixels, so a test can make a picture that is one byte short.
ServerObject picture(const char* id, const char* tag, std::size_t size) {
    return {{"DataID", id}, {"Tag", tag}, {"Data", base::Bytes(size, 255)}};
}

// Gives 0 when no picture is held for the id, as an empty Bitmap takes its place.
int keptWidth(const std::string& id) {
    return Assets::getFacesnapBitmapData("facesnapimage-" + id).value_or(display::Bitmap()).width();
}

TEST_F(Answers, AResponseGoesToTheOldestCallbackOfItsTypeOnly) {
    enterAsGuest({{"facesnaphighscores", ServerArray()}});
    const auto noting = [this](const char* name) {
        return RemoteAPI::PhotoListCallback(*this, [this, name](const PhotoList&) { note(name); });
    };
    // This one causes the next response from within its own.
    RemoteAPI::getHighScores({*this, [&](const PhotoList&) {
                                  // The inner request is answered while this callback still runs,
                                  // so the outer one must have left the queue by then, or it would
                                  // take the inner response as well.
                                  note("outer");
                                  RemoteAPI::getHighScores(noting("inner"));
                              }});
    EXPECT_THAT(heard(), ElementsAre("outer", "inner"));

    // A persistent callback stays after a response. Being older than "never", it also takes the
    // response to that request.
    RemoteAPI::setCallback(responses::FACESNAP_HIGH_SCORES, noting("persistent"), true);
    RemoteAPI::getHighScores(noting("never"));
    // A response that comes while callbacks are disabled is dropped and not kept for later, so the
    // three requests up to the override are heard twice.
    RemoteAPI::setDisableCallbacks(true);
    RemoteAPI::getHighScores();
    RemoteAPI::setDisableCallbacks(false);
    RemoteAPI::getHighScores();
    // The last argument makes this callback displace those before it. It hears the first of the
    // two requests below and, not being persistent, leaves nobody to hear the second.
    RemoteAPI::setCallback(responses::FACESNAP_HIGH_SCORES, noting("override"), false, true);
    RemoteAPI::getHighScores();
    RemoteAPI::getHighScores();
    EXPECT_THAT(heard(), ElementsAre("persistent", "persistent", "override"));
}

TEST_F(Answers, AWatcherHearsEachResponseOfItsTypeBeforeItsTakerAndTakesNone) {
    enterAsGuest();
    {
        // The watcher ends with its owner, so "gone" is missing from the log below.
        const base::Owner gone;
        RemoteAPI::watch(responses::LOGIN, noteResult("gone", &gone));
    }
    RemoteAPI::watch(responses::LOGIN, noteResult("watcher"));
    RemoteAPI::doAfterLogin(noteResult("share"));
    RemoteAPI::login("barista", "espresso1", noteResult("form"));
    answer("usersalt", {{"PasswordSalt", "USERNOTFOUND"}});
    RemoteAPI::login("barista", "espresso1", noteResult("form again"));
    acceptLogin();
    // The second entry is the popup's title. "share" has waited longest and takes the refusal, so
    // the success goes to "form", and "form again" is still waiting at the end.
    EXPECT_THAT(heard(),
                ElementsAre("login needed", testing::_, "watcher refused", "share refused", "watcher in", "form in"));
}

TEST_F(Answers, AListIsReadAtTheJoinAndAtEachChangeWithoutItsBadEntries) {
    // Three of the six entries are kept: "a", "b" and "c", whose Score is an int. A missing or
    // mistyped optional field does not cost the entry its place. A thumbnail has 36 x 27 x 4 =
    // 3888 bytes, so the last picture is one byte short.
    const ServerArray list{
        ServerObject{{"Username", "a"}, {"Score", 9}, {"ID", "1"}, {"Rank", 1}, {"ImageData", base::Bytes(3888)}},
        ServerObject{{"Username", "no score"}},
        ServerObject{{"Username", "a score of the wrong type"}, {"Score", "9"}},
        "not an object",
        ServerObject{{"Username", "b"}, {"Score", 0}, {"Rank", "2"}, {"DateTime", std::int64_t{0}}, {"ImageData", 1}},
        ServerObject{{"Username", "c"}, {"Score", 1}, {"ImageData", base::Bytes(3887)}},
    };
    std::vector<FacesnapHighScore> scores;
    RemoteAPI::setCallback(responses::FACESNAP_HIGH_SCORES,
                           {*this,
                            [&](const PhotoList& data) {
                                scores = data.scores;
                                note("photos");
                            }},
                           true);
    RemoteAPI::getHighScores();
    // Throws away what the request made before the connection has logged. The persistent callback
    // stays for the join.
    heard();
    enterAsGuest({{"facesnaphighscores", list}});
    ASSERT_EQ(scores.size(), 3U);
    EXPECT_TRUE(scores[0].hasImage);
    EXPECT_EQ(scores[0].iconTexture.name(), "photo");
    EXPECT_EQ(scores[0].datetime(), std::nullopt);
    EXPECT_FALSE(scores[1].hasImage);
    EXPECT_EQ(scores[1].iconTexture.name(), "default-icon-sm");
    EXPECT_EQ(scores[1].rank(), -1);
    EXPECT_EQ(scores[1].datetime(), 0);
    EXPECT_FALSE(scores[2].iconTexture);

    RemoteAPI::getPlainHighScores({*this, [this](const auto& data) { note(std::to_string(data.scores.size())); }});
    reply(net::RoomVariablesUpdate{samples::GAME, {{"highscores", list}, {"facesnaphighscores", ServerArray()}}});
    reply(net::RoomVariablesUpdate{samples::GAME, {{"facesnaphighscores", "not a list"}}});
    // The join gives the first "photos" and the update to an empty list the second. The value that
    // is not a list calls nobody.
    EXPECT_THAT(heard(), ElementsAre("photos", "photos", "3"));

    // The server's message becomes a popup, and its markup is escaped so that it shows as text.
    reply(net::RoomJoinError{"<b>Closed."});
    EXPECT_THAT(heard(), ElementsAre("Crap On a Cracker!"));
    EXPECT_EQ(popupText, "&lt;b&gt;Closed.");
}

TEST_F(Answers, PicturesAreKeptAtTheSizeOfTheirTag) {
    enterAsGuest();
    std::optional<std::vector<std::string>> ids;
    RemoteAPI::getFacesnapImages("game", {}, {*this, [&](const FacesnapImagesData& data) { ids = data.ids; }});
    // A reply without a usable list ends the wait but leaves the callback in place, which is why
    // the next answer can still fill `ids`.
    answer("facesnapimages", {{"Images", 1}});
    EXPECT_FALSE(ids);
    EXPECT_FALSE(busy);

    // The command is matched in any case. A picture of 480 x 360 x 4 = 691'200 bytes may be longer
    // than its tag needs but not shorter, so "long" is kept and "short" is left out. The unknown
    // tag "?" is read as 320 x 240.
    answer("FACESNAPIMAGES",
           {{"Images", ServerArray{picture("long", "IMAGE480;", 691'204), picture("short", "IMAGE480;", 691'199),
                                   picture("old", "?", 307'200)}}});
    EXPECT_THAT(ids.value(), ElementsAre("long", "old"));
    EXPECT_EQ(keptWidth("long"), 480);
    EXPECT_EQ(keptWidth("short"), 0);
    EXPECT_EQ(keptWidth("old"), 320);
}

TEST_F(Answers, ThePlayersOwnEntryKeepsAFullPictureOnlyWithItsThumbnail) {
    enterAsGuest();
    const auto ownEntry = [this](const char* id, net::Value score, ServerArray pictures) {
        std::optional<FacesnapHighScore> entry;
        // Overriding also drops a callback that an earlier call may have left, whose `entry` no
        // longer exists.
        RemoteAPI::setCallback(responses::PLAYER_SCORE,
                               {*this, [&](const PlayerScoreData& data) { entry = data.playerscore; }}, false, true);
        answer("playerdata", {{"Type", "highscore"},
                              {"Username", "barista"},
                              {"DateTime", std::int64_t{0}},
                              {"Data", ServerObject{{"DataInt", score}, {"DataID", id}, {"DataBinary", pictures}}}});
        return entry;
    };
    const ServerObject full = picture("", "IMAGE480;", 691'200);
    // A score of 0 or of the wrong type gives no entry here, whereas the room's list keeps a score
    // of 0.
    EXPECT_FALSE(ownEntry("1", 0, {}));
    EXPECT_FALSE(ownEntry("1", "500", {}));

    const FacesnapHighScore bare = ownEntry("2", 500, {full}).value();
    EXPECT_TRUE(bare.isCurrentUser());
    EXPECT_EQ(bare.rank(), 0);
    // A DateTime of 0 counts as none in the player's own entry, unlike in the room's list.
    EXPECT_EQ(bare.datetime(), std::nullopt);
    EXPECT_FALSE(bare.hasImage);
    EXPECT_EQ(keptWidth("2"), 0);

    // Both full sizes come with the thumbnail this time, and the picture read back is the one 320
    // wide.
    EXPECT_TRUE(ownEntry("3", 500, {picture("", "IMAGE;", 307'200), full, picture("", "THUMB;", 3888)})->hasImage);
    EXPECT_EQ(keptWidth("3"), 320);
}

} // namespace
} // namespace api
