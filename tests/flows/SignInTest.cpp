// From the title screen through the terms, the connection and the forms, against the real server.

#include "api/ZantoroAPI.h"
#include "api/com/CommErrorMsgs.h"
#include "api/com/EncryptLib.h"
#include "api/com/LocalStore.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/net/Codec.h"
#include "server/Database.h"
#include "tests/testserver/TestServer.h"
#include "tools/drive/Harness.h"

namespace api {
namespace {

using testing::HasSubstr;

constexpr const char* TERMS = "Hey there!";
constexpr const char* LOGIN = "Share Your Awesomeness!";
constexpr const char* SIGNUP = "All Your Scores Are Belong To:";
constexpr const char* LIST = "REIGNING DRAVIN";
constexpr const char* SPINNER = "loading";

// The ï takes two bytes in UTF-8, so typing, encrypting and the search for leaks are tried with
// more than plain ASCII.
constexpr const char* PASSWORD = "fl4t-whïte";
constexpr const char* WRONG_PASSWORD = "dec4f-latte";

/// The parameter is the number of frames that the server takes for a round trip.
class SignIn : public testing::TestWithParam<int> {
protected:
    SignIn() {
        base::setTraceSink([this](std::string_view line) { log.append(line).push_back('\n'); });
        // The server moves on within the app's own steps, so no thread or real clock decides the
        // order. With 1 it answers in every frame, with 25 in every 25th. The counter lives in the
        // lambda, which is why that is mutable.
        app.onStep = [this, frame = 0]() mutable {
            if (++frame % GetParam() == 0)
                server.step();
        };
    }
    // The sink writes to a member of this object, so it has to go before the members do. Lines
    // traced while the app shuts down are not logged.
    ~SignIn() override { base::setTraceSink({}); }

    /// Waits until that shows, and then until nothing slides or is busy.
    void arriveAt(std::string_view caption) {
        // The second wait asks for the caption again, because a screen may slide away while the
        // first wait ends. A failure throws, since a fatal gtest assertion would leave just this
        // helper and let the test run on.
        const auto isThere = [&] { return app.shows(caption); };
        if (!app.waitUntil(isThere, 30'000) ||
            !app.waitUntil([&] { return isThere() && !app.display.hasTweens(); }, 30'000))
            throw std::runtime_error("the screen has not come to rest on \"" + std::string(caption) + '"');
    }

    void tapWhenThere(std::string_view caption) {
        arriveAt(caption);
        app.tap(caption);
    }

    void openTerms() {
        tapWhenThere("Button_Scores");
        arriveAt(TERMS);
    }

    void postAsGuest() {
        arriveAt("Button_Scores");
        // The score is handed in before anyone has signed in, so it is held back while the terms
        // and the login come up. The callback counts deliveries, which shows whether it went out
        // twice.
        ZantoroAPI::submitFacesnapHighScore(4200, {}, [this] { ++scoresSent; });
        tapWhenThere("ok");
        tapWhenThere("skip");
        arriveAt(LOGIN);
    }

    // The prompt may also be the text already in the field. End puts the cursor behind it, so the
    // new text is added: filling dravin with 2 gives dravin2.
    void fill(std::string_view prompt, const std::string& text) {
        app.tap(prompt);
        app.display.pressKey({display::Key::End});
        app.type(text);
    }

    void dismiss(std::string_view popupText) {
        arriveAt(popupText);
        app.tap("ok");
    }

    // Call it last, as it stops the server before opening the database itself. It gathers the log,
    // the files in the data folder and the decoded requests in one string, then looks there for
    // the salt and for both passwords, plain and encrypted.
    void expectNoSecretsOf(const std::string& user) {
        server.stop();
        const std::string salt = server::Database(server.dataFolder()).findAccount(user).value().passwordSalt;
        std::string kept = log;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path()))
            if (entry.is_regular_file())
                kept += base::readFile(entry.path());
        // Requests and tracking events are stored in Base64.
        for (const char* store : {"zt_api_cachedreqs", "zt_tk"})
            for (const char* list : {"requests", "authrequests", "roomrequests", "visits", "cachedVisits"})
                for (const net::ServerObject& entry : LocalStore(store).list(list))
                    std::ranges::copy(net::encodeObject(entry), std::back_inserter(kept));
        // Proves that the log and the stored data did get into the string. Without this, an empty
        // string would pass the searches below.
        ASSERT_THAT(kept, AllOf(HasSubstr("onLoginStatus: true"), HasSubstr("zt_api_termsagreed")));

        EXPECT_EQ(kept.find(salt), std::string::npos);
        for (const std::string password : {PASSWORD, WRONG_PASSWORD}) {
            EXPECT_EQ(kept.find(password), std::string::npos);
            EXPECT_EQ(kept.find(EncryptLib::EncryptPassword(password, salt).value()), std::string::npos);
        }
    }

    // The log comes first because the trace sink writes to it. The harness comes last because it
    // needs the data folder and the server's address, and so it is also the first to be destroyed.
    std::string log;
    int scoresSent = 0;
    drive::TemporaryFolder data;
    testserver::TestServer server;
    drive::Harness app{{.dataFolder = data.path(), .server = server.address()}};
};

TEST_P(SignIn, NothingConnectsUntilTheTermsAreAgreed) {
    openTerms();
    app.tap("back");
    EXPECT_FALSE(app.shows("zt-logo-dark"));
    openTerms();
    EXPECT_FALSE(app.network.isActive());

    app.tap("ok");
    EXPECT_TRUE(app.shows("connecting"));
    EXPECT_TRUE(app.shows(SPINNER));
    arriveAt(LIST);
    EXPECT_FALSE(app.shows("logout"));

    // The terms were agreed to above, so the second visit goes straight to the list without asking
    // again.
    app.tap("back");
    app.tap("Button_Scores");
    EXPECT_TRUE(app.shows(LIST));
}

TEST_P(SignIn, TheTermsLinkToTheirPagesWithoutAgreeing) {
    openTerms();
    const std::vector<display::SceneItem> items = app.scene();
    const display::Rect notice = std::ranges::find_if(items, [](const auto& item) {
                                     return item.caption.value.starts_with("By using");
                                 })->bounds;
    // Taps the notice in a grid, 20 apart across and 8 down, so the links are hit wherever the
    // lines break. Hitting one repeatedly does no harm, as the check asks for at least one request
    // per page.
    for (double y = notice.y; y < notice.bottom(); y += 8)
        for (double x = notice.x; x < notice.right(); x += 20)
            app.tap({x, y});

    EXPECT_THAT(app.browser->requests,
                AllOf(Contains(HasSubstr("/terms-of-service.html?")), Contains(HasSubstr("/privacy-policy.html?")),
                      Each(HasSubstr("utm_content=api-firstuse"))));
    EXPECT_TRUE(app.shows(TERMS));
}

TEST_P(SignIn, WithoutAServerThePlayerIsToldAndCanReconnect) {
    server.stop();
    openTerms();
    app.tap("ok");
    dismiss("Oh, Bananas!");
    tapWhenThere("reconnect");
    dismiss("Oh, Bananas!");

    server.start();
    tapWhenThere("reconnect");
    arriveAt(LIST);

    // Losing a connection that was up differs from failing to make one: the button to reconnect
    // appears, but no popup.
    server.stop();
    arriveAt("not-connected");
    EXPECT_FALSE(app.shows("Oh, Bananas!"));
    server.start();
    app.tap("reconnect");
    arriveAt(LIST);
}

TEST_P(SignIn, AGuestSignsUpAndTheScoreGoesOutOnce) {
    server.addUser("dravin", PASSWORD);
    postAsGuest();
    app.tap("signup");
    arriveAt(SIGNUP);

    fill("Username", "dravin");
    fill("Password", PASSWORD);
    fill("Email Address", "barista@example");
    app.tap("sign up");
    // An address without a dot in its domain is turned down. The name and the address stay in the
    // form while the password is emptied, so it is typed again after each refusal.
    dismiss("DUDE!");
    fill("barista@example", ".com");
    fill("Password", PASSWORD);
    app.tap("sign up");
    dismiss(CommErrorMsgs::SIGNUP_USERNAMEEXISTS);

    fill("dravin", "2");
    fill("Password", PASSWORD);
    EXPECT_EQ(scoresSent, 0);
    app.tap("sign up");
    // The second tap comes while the first request is under way and must not send another, which
    // would find the name taken and open a popup.
    app.tap("sign up");
    arriveAt("4,200");
    EXPECT_TRUE(app.shows("dravin2"));
    EXPECT_TRUE(app.shows("logout"));
    EXPECT_FALSE(app.shows("ok"));
    EXPECT_EQ(scoresSent, 1);
    expectNoSecretsOf("dravin2");
}

TEST_P(SignIn, AWrongPasswordThenTheRightOneThenALogout) {
    server.addUser("dravin", PASSWORD);
    postAsGuest();
    fill("Username", "dravin");
    fill("Password", WRONG_PASSWORD);
    EXPECT_FALSE(app.shows(WRONG_PASSWORD));
    app.tap("login");
    dismiss(CommErrorMsgs::LOGIN_BADUSRPWD);
    // The prompt is back, so the password field has been emptied, while the name is kept for the
    // next try.
    EXPECT_TRUE(app.shows("Password"));
    EXPECT_TRUE(app.shows("dravin"));

    fill("Password", PASSWORD);
    // Enter has to send the form just as the button does.
    app.display.pressKey({display::Key::Enter});
    arriveAt("4,200");
    EXPECT_EQ(scoresSent, 1);

    app.tap("logout");
    app.tap("logout");
    arriveAt(LIST);
    EXPECT_FALSE(app.shows("logout"));
    EXPECT_FALSE(app.shows("ok"));
    expectNoSecretsOf("dravin");
}

TEST_P(SignIn, ALoginThatLosesItsServerCanBeMadeAgain) {
    server.addUser("dravin", PASSWORD);
    postAsGuest();
    for (const bool serverStays : {false, true}) {
        fill("Username", "dravin");
        fill("Password", PASSWORD);
        app.tap("login");
        if (!serverStays) {
            // Cuts the connection with the login still unanswered. After reconnecting, the form is
            // blank again and the second pass logs in, with the waiting score sent once.
            server.stop();
            arriveAt("not-connected");
            server.start();
            app.tap("reconnect");
            arriveAt(LOGIN);
        }
    }
    arriveAt("4,200");
    EXPECT_EQ(scoresSent, 1);
    expectNoSecretsOf("dravin");
}

TEST_P(SignIn, APlainScoreWaitsBehindACancelledLogin) {
    server.addUser("dravin", PASSWORD);
    int closings = 0;
    arriveAt("Button_Scores");
    // The fraction is cut off, not rounded: 1500.9 appears in the list as 1,500.
    ZantoroAPI::submitHighScore(
        1500.9, [this] { ++scoresSent; }, [&] { ++closings; });
    tapWhenThere("ok");
    tapWhenThere("cancel");
    arriveAt(LIST);
    app.tap("back");

    // The terms are settled, so this score leads straight to the login. Signing in then sends the
    // one left waiting as well, which makes two.
    ZantoroAPI::submitHighScore(900, [this] { ++scoresSent; });
    arriveAt(LOGIN);
    fill("Username", "dravin");
    fill("Password", PASSWORD);
    app.tap("login");
    arriveAt("1,500");
    EXPECT_EQ(scoresSent, 2);
    app.tap("back");
    EXPECT_EQ(closings, 1);
}

// Both speeds run the same tests, so what they check must not depend on whether an answer comes
// within a frame or much later.
INSTANTIATE_TEST_SUITE_P(Server, SignIn, testing::Values(1, 25),
                         [](const auto& test) { return test.param == 1 ? "Quick" : "Slow"; });

} // namespace
} // namespace api
