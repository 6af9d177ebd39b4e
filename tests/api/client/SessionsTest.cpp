/*
 * Tests logging in and signing up: what is sent, in which order, and who hears the result. A login
 * asks for the user's salt, logs the guest out, logs in with the hash and joins the room, each
 * step after the server's reply to the one before. A signup makes its own salt and so skips the
 * first step. The tests feed these replies one by one and look at sent(), heard() and `busy` in
 * between.
 */
#include "api/com/CommErrorMsgs.h"
#include "api/com/EncryptLib.h"
#include "tests/api/client/ScriptedServer.h"

#include <set>

namespace api {
namespace {

using Sessions = ScriptedServer;

constexpr const char* POPUP = "Trundlebot says...";
/// The login with "espresso1" and the sample salt.
const std::string USER_LOGIN = "barista e852104e79ce00f774fcaf83fb8f2c9e645dd4cc97567eb32bb8f93d88b035b6";

TEST(EncryptLib, HashesAsOtherToolsDo) {
    // (printf SALT | base64 -d; printf PASSWORD | iconv -t utf-16le) | sha256sum
    EXPECT_EQ(EncryptLib::EncryptPassword("café☕𝄞1", "AAUIAtANDqtOTPzRFC1OWrPPAwXKESOQNOeeKrhjHt1="),
              "983dce69c49b5d7e74d4f51502e698e55df61519de7cda01e6a5c9728984ba8e");
}

TEST_F(Sessions, ALoginSendsOnlyTheHashHoweverOftenItIsTapped) {
    enterAsGuest();
    // While a login is under way both calls must do nothing: login() returns false, and neither
    // "second tap" is ever heard.
    const auto tapAgain = [this] {
        EXPECT_FALSE(RemoteAPI::login("barista", "espresso1", noteResult("second tap")));
        RemoteAPI::signup("barista", "espresso1", "b@example.com", noteResult("second tap"));
    };
    EXPECT_TRUE(RemoteAPI::login("barista", "espresso1", noteResult("form")));
    tapAgain();
    answer("usersalt", {{"PasswordSalt", samples::SALT}});
    tapAgain();
    // The same salt arriving twice must not start a second logout, and the list of sent messages
    // below has just one.
    answer("usersalt", {{"PasswordSalt", samples::SALT}});
    reply(net::Logout{});
    tapAgain();
    EXPECT_TRUE(busy);
    reply(net::Login{"barista", false});
    EXPECT_THAT(sent(), ElementsAre("usersalt", "logout", USER_LOGIN, "join"));
    EXPECT_TRUE(RemoteAPI::isUserLoggedIn());
    EXPECT_FALSE(busy);

    // Logging in again while logged in goes through the whole exchange. A callback left by one of
    // the taps would show up here by taking the answer.
    RemoteAPI::login("barista", "espresso1", noteResult("next form"));
    acceptLogin();
    EXPECT_THAT(heard(), ElementsAre("form in", "next form in"));
}

TEST_F(Sessions, ASignupLogsInWithItsOwnFreshSalt) {
    enterAsGuest();
    std::set<std::string> salts;
    // The name is refused the first time and accepted the second, so the client has to make a salt
    // for each attempt.
    for (const char* outcome : {"USERNAMEEXISTS", "SUCCESS"}) {
        RemoteAPI::signup("barista", "espresso1", "b@example.com", noteResult(outcome));
        EXPECT_THAT(sent(), ElementsAre("signup"));
        salts.insert(*extensions.back().parameters.get<std::string>("PasswordSalt"));
        answer("signup", {{"ReturnValue", outcome}});
    }
    const ServerObject request = extensions.back().parameters;
    const std::string hash = *EncryptLib::EncryptPassword("espresso1", *request.get<std::string>("PasswordSalt"));
    EXPECT_EQ(request.get<std::string>("PasswordEnc"), hash);
    // 44 characters of Base64 hold 32 bytes. A set keeps equal strings once, so two elements mean
    // that the second signup did not reuse the first salt.
    EXPECT_THAT(salts, ElementsAre(testing::SizeIs(44), testing::SizeIs(44)));
    acceptSwitch();
    // No "usersalt" comes before the logout, since the client still has the salt that it made for
    // the signup.
    EXPECT_THAT(sent(), ElementsAre("logout", "barista " + hash, "join"));

    // Neither signup has left an entry behind to take another's answer.
    RemoteAPI::signup("roaster", "espresso1", "", noteResult("no address"));
    EXPECT_THAT(heard(), ElementsAre(POPUP, "USERNAMEEXISTS refused", "SUCCESS in", POPUP, "no address refused"));
    // An empty address is refused by the client itself, with a popup and a failed result but no
    // message to the server.
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Sessions, EachErrorIsShownInItsOwnWords) {
    using Msgs = CommErrorMsgs;
    using Cases = std::vector<std::pair<net::Value, Msgs::Text>>;
    enterAsGuest();
    // Checks the title, the result and the text together, and that the wait has ended. heard()
    // empties the log, so the next case starts from nothing.
    const auto expectRefusal = [this](Msgs::Text text) {
        EXPECT_THAT(heard(), ElementsAre(POPUP, "form refused"));
        EXPECT_EQ(popupText, text);
        EXPECT_FALSE(busy);
    };
    // The server answers with a salt or with an error code in the same field. A value that is
    // neither, or that is not text, gives the general error, and the login ends before the guest
    // is logged out.
    for (const auto& [code, text] : Cases{{"USERNOTFOUND", Msgs::LOGIN_USRNOTFOUND},
                                          {"PWDRESET", Msgs::LOGIN_PWDRESET},
                                          {"not Base64", Msgs::GENERAL_ERROR},
                                          {7, Msgs::GENERAL_ERROR}}) {
        RemoteAPI::login("barista", "espresso1", noteResult("form"));
        answer("usersalt", {{"PasswordSalt", code}});
        expectRefusal(text);
        EXPECT_THAT(sent(), ElementsAre("usersalt"));
    }
    for (const auto& [code, text] :
         Cases{{"EMAILEXISTS", Msgs::SIGNUP_EMAILEXISTS}, {"emailexists", Msgs::GENERAL_ERROR}}) {
        RemoteAPI::signup("barista", "espresso1", "b@example.com", noteResult("form"));
        // The command may differ in case, but the code may not: "emailexists" is not known and
        // gives the general error.
        answer("SignUp", {{"ReturnValue", code}});
        expectRefusal(text);
        EXPECT_THAT(sent(), ElementsAre("signup"));
    }
    for (const auto& [code, text] : Cases{{"BadUsrPwd", Msgs::LOGIN_BADUSRPWD}, {"?", Msgs::DEFAULT_ERROR}}) {
        RemoteAPI::login("barista", "espresso1", noteResult("form"));
        answer("usersalt", {{"PasswordSalt", samples::SALT}});
        reply(net::Logout{});
        reply(net::LoginError{*code.as<std::string>()});
        expectRefusal(text);
        // The guest was logged out for the attempt, so after the refusal the client asks for a
        // guest login by itself. Answering it readies the session for the next case.
        reply(net::Login{"Guest#2", true});
        EXPECT_THAT(sent(), ElementsAre("usersalt", "logout", USER_LOGIN, "guest", "join"));
    }
}

TEST_F(Sessions, ARefusedGuestIsNotTriedAgain) {
    RemoteAPI::userAgreedToTerms();
    RemoteAPI::attemptConnection();
    reply(net::Welcome{});
    reply(net::LoginError{"ERROR"});
    // One "guest" and no more. Trying again after each refusal would go on for as long as the
    // server refuses.
    EXPECT_THAT(sent(), ElementsAre("guest"));
}

TEST_F(Sessions, ALossEndsTheLoginUnderWayAndOneMadeOfflineWaits) {
    enterAsGuest();
    {
        const base::Owner form;
        RemoteAPI::login("roaster", "other1", noteResult("closed form", &form));
        answer("usersalt", {{"PasswordSalt", samples::SALT}});
        // The loss is not reported to "closed form", and with its owner gone that callback cannot
        // take the answer meant for "form" below.
        hangUp();
    }
    EXPECT_FALSE(busy);

    // Made without a connection, this login opens one, enters as a guest and only then asks for
    // the salt.
    RemoteAPI::login("barista", "espresso1", noteResult("form"));
    reply(net::Welcome{});
    reply(net::Login{"Guest#2", true});
    acceptLogin();
    // sent() reads the newest channel, so the messages of the lost login are not among these.
    EXPECT_THAT(sent(), ElementsAre("guest", "usersalt", "join", "logout", USER_LOGIN, "join"));
    EXPECT_THAT(heard(), ElementsAre("form in"));
}

TEST_F(Sessions, AGuestsScoreWaitsForTheLoginAndTheRoom) {
    enterAsGuest();
    // The fraction is cut off and not rounded: 500.9 is sent as 500 below. The last argument is
    // called when the score goes out, not when it is submitted.
    RemoteAPI::submitHighScore("game", 500.9, {}, [this] { note("sent"); });
    RemoteAPI::login("barista", "espresso1", {});
    acceptLogin();
    EXPECT_THAT(heard(), ElementsAre("login needed"));
    sent();

    // The logout has left the room, so this goes to the zone.
    RemoteAPI::getFacesnapImages("game", {"7"});
    reply(net::RoomJoin{samples::GAME});
    // The score has waited through the login and goes out at the join, after the picture request,
    // which did not wait for the room.
    EXPECT_THAT(heard(), ElementsAre("sent"));
    EXPECT_THAT(sent(), ElementsAre("facesnapimages", "highscore"));
    // An empty room name addresses the zone.
    EXPECT_EQ(extensions[0].room, "");
    EXPECT_EQ(extensions[1].room, samples::GAME);
    EXPECT_EQ(extensions[1].parameters,
              (ServerObject{{"UserID", 0},
                            {"GameAPIID", "game"},
                            {"Type", "highscore"},
                            {"Data", ServerObject{{"DataInt", 500}, {"DataText", ""}, {"ReturnCall", true}}},
                            {"IncBinary", true}}));

    // On a new connection the user's score must not go out in the guest's session, where it would be lost.
    hangUp();
    // The client still counts the user as logged in after the loss, although the next connection
    // begins with a guest login.
    EXPECT_TRUE(RemoteAPI::isUserLoggedIn());
    RemoteAPI::attemptConnection();
    reply(net::Welcome{});
    // Submitted between the welcome and the guest login, the score has to wait. The player is
    // asked to log in again, and no "highscore" is sent.
    RemoteAPI::submitHighScore("game", 600);
    reply(net::Login{"Guest#2", true});
    EXPECT_THAT(sent(), ElementsAre("guest", "join"));
    EXPECT_THAT(heard(), ElementsAre("login needed"));
}

} // namespace
} // namespace api
