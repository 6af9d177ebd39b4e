/*
 * Tests when the client connects, retries and gives up, and what it sends once it is in the room.
 * The fixture adds the connection status to the log of ScriptedServer, so heard() gives statuses
 * and popups in one sequence. hangUp() ends the newest channel, and `channels.size()` tells how
 * many connections have been opened.
 */
#include "tests/api/client/ScriptedServer.h"

namespace api {
namespace {

class Connection : public ScriptedServer {
protected:
    Connection() {
        RemoteAPI::setAPICallback(&UICallbacks::connectStatus,
                                  {*this, [this](ConnectStatusData data) {
                                       // Indexed by the status value, so the names must stay in
                                       // the order of the enum. A value past the last name makes
                                       // at() throw.
                                       constexpr std::array NAMES = {"off", "trying", "on"};
                                       note(NAMES.at(static_cast<int>(data.status)));
                                   }});
    }
};

TEST_F(Connection, NeedsTheTermsAndIsMadeOnce) {
    RemoteAPI::attemptConnection();
    EXPECT_THAT(heard(), ElementsAre("terms needed"));
    EXPECT_THAT(channels, IsEmpty());
    EXPECT_FALSE(busy);

    RemoteAPI::userAgreedToTerms();
    RemoteAPI::attemptConnection();
    RemoteAPI::attemptConnection();
    hangUp();
    reply(net::Welcome{});
    RemoteAPI::attemptConnection();
    EXPECT_THAT(heard(), ElementsAre("trying", "trying", "trying", "on"));
    EXPECT_THAT(sent(), ElementsAre("guest"));
    // The first attempt after the terms opens one channel, and its loss before the welcome opens
    // the second without being asked. The other attempts open none.
    EXPECT_EQ(channels.size(), 2U);
    EXPECT_TRUE(busy);
    // The welcome already sets the status to "on", but the name comes with the login, and the
    // client stays busy until then.
    EXPECT_EQ(RemoteAPI::CurrUsername(), std::nullopt);
    reply(net::Login{"Guest#1", true});
    EXPECT_FALSE(busy);
    EXPECT_EQ(RemoteAPI::CurrUsername(), "Guest#1");

    // Taking the root off the display closes the connection, so "off" is heard without a hangUp().
    rig.display.root()->removeFromParent();
    network.poll();
    EXPECT_THAT(heard(), ElementsAre("off"));
}

TEST_F(Connection, FiveFailuresSetAFailedStateThatLasts) {
    RemoteAPI::userAgreedToTerms();
    RemoteAPI::getHighScores();
    // Each of these losses is followed by a new channel, which the next hangUp() ends. After the
    // fifth loss the client gives up and shows a popup.
    for (int attempt = 0; attempt < 4; ++attempt)
        hangUp();
    heard();
    hangUp();
    EXPECT_THAT(heard(), ElementsAre("off", "Oh, Bananas!"));
    EXPECT_FALSE(busy);

    // Once in the failed state, a single loss ends an attempt made by hand. The five tries do not
    // start again.
    RemoteAPI::attemptConnection();
    hangUp();
    EXPECT_THAT(heard(), ElementsAre("trying", "off", "Oh, Bananas!"));

    enterAsGuest();
    hangUp();
    heard();
    RemoteAPI::submitHighScore("game", 500);
    RemoteAPI::getFacesnapImages("game", {"7"});
    EXPECT_THAT(heard(), ElementsAre("Oops! Forget something?", "failed", "Oops! Forget something?", "failed"));
    // Five at first, one for the attempt by hand and one in enterAsGuest() make seven. The two
    // requests made after the last loss opened none.
    EXPECT_EQ(channels.size(), 7U);
    EXPECT_FALSE(busy) << "the picture request was dropped";

    RemoteAPI::attemptConnection();
    reply(net::Welcome{});
    reply(net::Login{"barista", false});
    reply(net::RoomJoin{samples::GAME});
    // The score submitted in the failed state was kept and goes out after the join, whereas the
    // picture request does not come back.
    EXPECT_THAT(sent(), ElementsAre("guest", "join", "highscore"));
}

TEST_F(Connection, ALossEndsTheWaitForAPicture) {
    enterAsGuest();
    RemoteAPI::getFacesnapImages("game", {"7"});
    EXPECT_TRUE(busy);
    hangUp();
    EXPECT_FALSE(busy);
    // A loss after the join opens no new channel by itself, unlike one before the welcome.
    EXPECT_EQ(channels.size(), 1U);
}

TEST_F(Connection, ALossEndsTheWaitForALogoutOrTheGuestLogin) {
    enterAsGuest();
    RemoteAPI::logout();
    EXPECT_TRUE(busy);
    hangUp();
    EXPECT_FALSE(busy);

    RemoteAPI::attemptConnection();
    reply(net::Welcome{});
    EXPECT_TRUE(busy);
    hangUp();
    EXPECT_FALSE(busy);
}

TEST_F(Connection, EventsWaitForTheRoomAndGoOutByVisit) {
    const auto event = [](const char* player, int visit, int activity, std::optional<int> number = {}) {
        ServerObject made{{"PlayerGUID", player},
                          {"PlayerVID", visit},
                          {"AID", activity},
                          {"DateTime", std::int64_t{1'700'000'000'000}}};
        // An event without a number must lack the DataInt entry altogether, or the objects would
        // not compare equal.
        if (number)
            made.put("DataInt", *number);
        return made;
    };
    enterAsGuest();
    // enterAsGuest() ends with sent(), which has put the requests made on the way in into
    // `extensions`.
    ASSERT_EQ(extensions.size(), 1U);
    EXPECT_EQ(extensions[0].room, samples::GAME);
    EXPECT_EQ(extensions[0].parameters, (ServerObject{{"VID", -1},
                                                      {"Array", ServerArray{event("", -1, 37), event("", -1, 8, 0)}},
                                                      {"IsCurrentVisit", true}}));
    EXPECT_EQ(rig.services.storage->open("zt_tk").getText("lastCachedVID"), "1000");

    answer("tracking", {{"PlayerGUID", "me"}, {"PlayerVID", 4}});
    // An answer with an empty player and visit 0 must not replace "me" and 4, which the events
    // below still carry.
    answer("tracking", {{"PlayerGUID", ""}, {"PlayerVID", 0}});
    // In the room an event goes out at once and alone. Those made during the logout wait for the
    // next join and go together in one batch under their visit.
    RemoteAPI::trackEvent(69);
    RemoteAPI::logout();
    reply(net::Logout{});
    reply(net::Login{"Guest#2", true});
    reply(net::RoomJoin{samples::GAME});
    // Called for `extensions`, which it empties and fills again. The words are not needed here.
    sent();
    ASSERT_EQ(extensions.size(), 2U);
    EXPECT_EQ(extensions[0].parameters, event("me", 4, 69));
    EXPECT_EQ(extensions[1].parameters,
              (ServerObject{{"VID", 4},
                            {"Array", ServerArray{event("me", 4, 79, 1), event("me", 4, 8, 0)}},
                            {"IsCurrentVisit", false}}));
}

TEST_F(Connection, LinksCarryTheCampaignOnlyWithATag) {
    RemoteAPI::navigateToURL("https://example.com/");
    // The tag itself becomes utm_content, and an address given without a tag is opened unchanged.
    RemoteAPI::navigateToURL("https://example.com/", "api-firstuse");
    EXPECT_THAT(rig.browser->requests,
                ElementsAre("https://example.com/", "https://example.com/?utm_source=ingame&utm_medium=desktop&"
                                                    "utm_content=api-firstuse&utm_campaign=zantoroapi"));
}

} // namespace
} // namespace api
