/*
 * Tests signup, login, lockout, signup quotas and visit tracking through real connections to a
 * server that runs inside the test. A Stranger connects from a loopback address of the test's
 * choice, so one machine can play many addresses and networks, and it polls the server while it
 * waits. Time comes from the fixture's clock, which the tests move by hand to reach the end of a
 * lockout, a quota or a memory of past logins. Some tests stop the server to change or read its
 * data folder, or to see what outlasts a restart.
 */
#include "platform/base/Log.h"
#include "tests/server/ServerTest.h"
#include "tests/testserver/Stranger.h"

#include <SQLiteCpp/Database.h>

#include <atomic>
#include <map>

namespace server {
namespace {

class Accounts : public ServerTest {
protected:
    std::unique_ptr<Stranger> from(const std::string& address) {
        return std::make_unique<Stranger>(server.address(), address, [this] { server.poll(); });
    }

    /// Wrong passwords at the account from addresses where nobody has logged in, each short of its own limit, until it
    /// is shut to all but its owner.
    void shutToStrangers(const std::string& name) {
        std::vector<std::unique_ptr<Stranger>> guessers;
        for (int count = 0; count < Lockout::MAX_ACCOUNT_FAILURES; ++count) {
            if (count % (Lockout::MAX_FAILURES - 1) == 0)
                guessers.push_back(from("127.0.1." + std::to_string(guessers.size() + 1)));
            EXPECT_EQ(guessers.back()->ask<net::LoginError>(samples::login(name, "guess")).message, "BADUSRPWD");
        }
    }

    /// What a right password at "barista" from that address comes to: the login error, or "in".
    std::string logInFrom(const std::string& address) {
        // The client is gone when this returns, so each call logs in on a new connection. A login
        // that succeeds also makes the address one that the account knows, which matters to the
        // order of calls in a test.
        const auto client = from(address);
        client->send(samples::login("barista"));
        const net::Reply reply = client->next().value();
        const auto* error = std::get_if<net::LoginError>(&reply);
        return error ? error->message : std::holds_alternative<net::Login>(reply) ? "in" : "?";
    }

    // In milliseconds; the clock takes microseconds, hence the factor of 1000 where it is
    // advanced.
    static constexpr std::int64_t DAY = std::int64_t{24} * 60 * 60 * 1000;
};

TEST_F(Accounts, SignupChecksItsFieldsAndIgnoresCase) {
    const auto peer = guest();
    const auto other = samples::signup("roaster");
    // The order counts. The first signup creates the account that the next two collide with, in
    // name and in email, whatever the case. The last sends the unchanged request, whose success
    // shows that the refused variants left neither its name nor its email behind.
    const std::pair<net::ExtensionRequest, const char*> cases[] = {
        {samples::signup("Barista"), "SUCCESS"},
        {with(other, "Username", "bARISTA"), "USERNAMEEXISTS"},
        {with(other, "Email", "barista@EXAMPLE.com"), "EMAILEXISTS"},
        {with(other, "Username", "short"), "FAILED"},
        {with(other, "Username", "x'); DROP TABLE users; --"), "FAILED"},
        {with(other, "Username", std::string(65, 'a')), "FAILED"},
        {with(other, "Username", 1234567), "FAILED"},
        {with(other, "Email", "roaster"), "FAILED"},
        {with(other, "PasswordEnc", "espresso1"), "FAILED"},
        {with(other, "PasswordSalt", "PWDRESET"), "FAILED"},
        {other, "SUCCESS"},
    };
    for (const auto& [request, code] : cases)
        EXPECT_EQ(peer->call(request).get<std::string>("ReturnValue"), code) << &request - &cases[0].first;

    // The field that carries the salt also carries the error code, so one lookup serves both kinds
    // of answer.
    const auto saltOf = [&](const auto& request) {
        return *peer->call(request).template get<std::string>("PasswordSalt");
    };
    EXPECT_EQ(saltOf(samples::salt("BARISTA")), samples::SALT);
    EXPECT_EQ(saltOf(samples::salt("' OR ''='")), "USERNOTFOUND");
    EXPECT_EQ(saltOf(net::ExtensionRequest{"usersalt"}), "ERROR");
    // The name comes back as it was spelt at signup, not as it was typed at login.
    EXPECT_EQ(peer->ask<net::Login>(samples::login("barista")).userName, "Barista");
}

TEST_F(Accounts, TheConnectionOutlastsLoginErrorsAndLogouts) {
    const auto peer = user("barista");
    const std::pair<net::LoginRequest, const char*> cases[] = {
        {samples::login("barista", "wrong"), "BADUSRPWD"},
        {samples::login("barista", ""), "BADUSRPWD"},
        {samples::login("nobody"), "USRNOTFOUND"},
        {samples::login(""), "NOUSERNAME"},
        {{"barista", samples::HASH, "Elsewhere"}, "LOGINERROR"},
    };
    // All of these go over one connection, so each answer also shows that the error before it did
    // not close it.
    for (const auto& [request, code] : cases)
        EXPECT_EQ(peer->ask<net::LoginError>(request).message, code);
    peer->ask<net::RoomJoinError>(net::JoinRoomRequest{samples::GAME});

    // Sent in one go, they are answered in their order.
    peer->send(samples::login("barista"));
    peer->send(net::LogoutRequest{});
    peer->send(samples::guestLogin());
    EXPECT_EQ(peer->expect<net::Login>().data.get<int>("UserID"), 1);
    peer->expect<net::Logout>();
    EXPECT_TRUE(peer->expect<net::Login>().isGuest);
    peer->ask<net::RoomJoinError>(net::JoinRoomRequest{"Another game"});
}

TEST_F(Accounts, WrongPasswordsShutAnAccountForAWhileEvenSideBySide) {
    const auto owner = user("barista");
    std::vector<std::unique_ptr<Peer>> guessers(12);
    for (auto& guesser : guessers)
        guesser = connect();
    // Every guess is sent before any answer is read, so that the checks overlap. Only as many as
    // the limit may get a verdict on the password; the rest must be refused without one. There
    // have to be more guessers than the limit allows for this to show. The other spelling of the
    // name counts against the same account.
    for (const auto& guesser : guessers)
        guesser->send(samples::login("BARISTA", "guess"));
    int verdicts = 0;
    for (const auto& guesser : guessers)
        verdicts += guesser->expect<net::LoginError>().message == "BADUSRPWD" ? 1 : 0;
    EXPECT_EQ(verdicts, Lockout::MAX_FAILURES);

    // One millisecond before the end even the right password is refused. The further 1000
    // microseconds below reach the end exactly, and then it is accepted.
    clock.advanceMicros((Lockout::DURATION - 1) * 1000);
    EXPECT_EQ(owner->ask<net::LoginError>(samples::login("barista")).message, "USRLOCKEDOUT");
    // Another account can still be used from here meanwhile.
    user("roaster");
    clock.advanceMicros(1000);
    owner->ask<net::Login>(samples::login("barista"));
}

TEST_F(Accounts, WrongPasswordsFromOneAddressShutOnlyThatAddressOut) {
    const auto owner = user("barista");
    const auto guesser = from("127.0.0.2");
    for (int count = 0; count < Lockout::MAX_FAILURES; ++count)
        EXPECT_EQ(guesser->ask<net::LoginError>(samples::login("barista", "guess")).message, "BADUSRPWD");
    // The password is right this time, so the refusal comes from the lockout and not from the
    // check.
    EXPECT_EQ(guesser->ask<net::LoginError>(samples::login("barista")).message, "USRLOCKEDOUT");
    EXPECT_EQ(from("127.0.0.2")->ask<net::LoginError>(samples::login("barista")).message, "USRLOCKEDOUT")
        << "on a new connection";

    owner->ask<net::Login>(samples::login("barista"));
    // BADUSRPWD rather than USRLOCKEDOUT: a third address still has its guesses checked.
    EXPECT_EQ(from("127.0.0.3")->ask<net::LoginError>(samples::login("barista", "guess")).message, "BADUSRPWD");
    clock.advanceMicros(Lockout::DURATION * 1000);
    guesser->ask<net::Login>(samples::login("barista"));
}

TEST_F(Accounts, ManyAddressesTogetherShutAnAccountToAllButWhereItsOwnerLogsIn) {
    const auto owner = user("barista");
    shutToStrangers("barista");
    const auto newcomer = from("127.0.0.200");
    // This address has made no wrong guess; it is refused because the account as a whole is shut
    // to addresses it does not know.
    EXPECT_EQ(newcomer->ask<net::LoginError>(samples::login("barista")).message, "USRLOCKEDOUT");
    EXPECT_EQ(newcomer->ask<net::LoginError>(samples::login("nobody")).message, "USRNOTFOUND");

    // The account knows this address from the login at the start of the test, so it is let past
    // the shut account.
    owner->ask<net::Login>(samples::login("barista"));
    EXPECT_EQ(logInFrom("127.0.0.1"), "in") << "on a new connection";
    // The owner's address still has its own limit.
    for (int count = 0; count < Lockout::MAX_FAILURES; ++count)
        EXPECT_EQ(owner->ask<net::LoginError>(samples::login("barista", "guess")).message, "BADUSRPWD");
    EXPECT_EQ(owner->ask<net::LoginError>(samples::login("barista")).message, "USRLOCKEDOUT");

    clock.advanceMicros(Lockout::DURATION * 1000);
    newcomer->ask<net::Login>(samples::login("barista"));
}

TEST_F(Accounts, AnAccountRemembersWhereItLoggedInFromAcrossARestart) {
    user("barista");
    // After the restart the server can know the owner's address only from what it stored. The
    // guesses come after it, so the test does not depend on failures being kept.
    server.stop();
    server.start();
    shutToStrangers("barista");
    EXPECT_EQ(logInFrom("127.0.0.1"), "in");
    EXPECT_EQ(logInFrom("127.0.0.2"), "USRLOCKEDOUT");
}

TEST_F(Accounts, AnAccountForgetsWhereItLoggedInFromAfterThirtyDaysOrTenOthers) {
    user("barista");
    clock.advanceMicros(2 * DAY * 1000);
    EXPECT_EQ(logInFrom("127.0.0.2"), "in");
    clock.advanceMicros(29 * DAY * 1000);
    shutToStrangers("barista");
    EXPECT_EQ(logInFrom("127.0.0.1"), "USRLOCKEDOUT") << "31 days ago";
    EXPECT_EQ(logInFrom("127.0.0.2"), "in") << "29 days ago";

    // Opens the account again, as the addresses that follow are new to it and would be refused,
    // and gives the guessers' addresses, which the second round uses again, a fresh start.
    clock.advanceMicros(Lockout::DURATION * 1000);
    for (int others = 0; others < Database::KNOWN_GROUPS; ++others)
        EXPECT_EQ(logInFrom("127.0.0." + std::to_string(3 + others)), "in");
    shutToStrangers("barista");
    EXPECT_EQ(logInFrom("127.0.0.2"), "USRLOCKEDOUT") << "the eleventh latest";
    EXPECT_EQ(logInFrom("127.0.0.3"), "in") << "the tenth latest";
}

TEST_F(Accounts, AGuessCountsAsWrongFromTheMomentItIsSentToBeChecked) {
    user("barista");
    server.stop();
    // Stands for a check whose verdict never comes, as when its client has left: this cost needs more memory than
    // scrypt may take, so it fails at once.
    SQLite::Database((server.dataFolder() / "scores.db").string(), SQLite::OPEN_READWRITE)
        .exec("UPDATE users SET scrypt_cost = 40");
    server.start();

    // Written to by the hashing threads.
    std::atomic<int> failedChecks = 0;
    // Counts the checks that fail, as each of them leaves one trace. A refusal without a hash
    // leaves none.
    base::setTraceSink([&failedChecks](std::string_view) { ++failedChecks; });
    // Three times the limit, all from one address and all sent before an answer is read. The
    // password is right, but no check can finish: a third of the logins use up the limit and end
    // in ERROR, and the other two thirds are refused.
    std::vector<std::unique_ptr<Stranger>> guessers(3 * Lockout::MAX_FAILURES);
    for (auto& guesser : guessers) {
        guesser = std::make_unique<Stranger>(server.address(), "127.0.0.2", [this] { server.poll(); });
        guesser->send(samples::login("barista"));
    }
    std::map<std::string, int> answers;
    for (const auto& guesser : guessers)
        ++answers[guesser->expect<net::LoginError>().message];
    EXPECT_EQ(answers, (std::map<std::string, int>{{"ERROR", Lockout::MAX_FAILURES},
                                                   {"USRLOCKEDOUT", 2 * Lockout::MAX_FAILURES}}));
    EXPECT_EQ(failedChecks, Lockout::MAX_FAILURES) << "the others were refused without a hash";
    // The sink refers to a local variable, so it must be removed before the test returns.
    base::setTraceSink({});
}

TEST_F(Accounts, ALoginWhoseClientLeftBeforeItWasCheckedIsNoGuess) {
    user("barista");
    user("roaster");
    server.stop();
    // So that the hashing threads are busy for a while with these two, and the owner's logins wait.
    constexpr int SLOW_COST = 16;
    SQLite::Database((server.dataFolder() / "scores.db").string(), SQLite::OPEN_READWRITE)
        .exec("UPDATE users SET scrypt_cost = " + std::to_string(SLOW_COST) + " WHERE name = 'roaster'");
    server.start();
    // They come from another address, so their wrong guesses do not count against the owner's.
    std::vector<std::unique_ptr<Stranger>> slow(2);
    for (auto& client : slow) {
        client = from("127.0.0.2");
        client->send(samples::login("roaster", "guess"));
    }

    // The owner's client gives up on each login before it is checked.
    const std::int64_t before = server.traffic().channels;
    for (int count = 0; count < Lockout::MAX_FAILURES; ++count)
        from("127.0.0.1")->send(samples::login("barista"));
    // Has to come before the slow answers are read, so that the clients have left while their
    // logins still wait.
    await([&] { return server.traffic().channels == before; });
    for (const auto& client : slow)
        EXPECT_EQ(client->expect<net::LoginError>().message, "BADUSRPWD");
    // The abandoned logins were as many as the limit, so had they counted as wrong, this one would
    // be refused.
    EXPECT_EQ(logInFrom("127.0.0.1"), "in");
}

TEST_F(Accounts, SignupsPastThePaceOfAnAddressAreRefusedEvenSideBySideWhileOthersStillSignUp) {
    const int pace = server.options().signupsPerHour;
    constexpr int PAST_IT = 5;
    const auto from = [this](const std::string& address) {
        return std::make_unique<Stranger>(server.address(), address, [this] { server.poll(); });
    };
    const auto codeOf = [](Stranger& signer, const std::string& name) {
        return signer.call(samples::signup(name)).get<std::string>("ReturnValue").value_or("");
    };
    std::vector<std::unique_ptr<Stranger>> signers(pace + PAST_IT);
    // All signups are sent before any answer is read, so a quota that was only counted once an
    // account is stored would let too many through.
    for (std::size_t index = 0; index < signers.size(); ++index) {
        signers[index] = from("127.0.0.2");
        signers[index]->send(samples::signup("intruder" + std::to_string(index)));
    }
    std::map<std::string, int> answers;
    std::vector<std::string> refused;
    for (std::size_t index = 0; index < signers.size(); ++index) {
        const auto code = signers[index]->expect<net::ExtensionResponse>().parameters.get<std::string>("ReturnValue");
        ++answers[code.value_or("")];
        // Which of them are refused is not fixed, so their names are gathered for the checks
        // below.
        if (code == "FAILED")
            refused.push_back("intruder" + std::to_string(index));
    }
    EXPECT_EQ(answers, (std::map<std::string, int>{{"SUCCESS", pace}, {"FAILED", PAST_IT}}));

    EXPECT_EQ(codeOf(*from("127.0.0.2"), "latecomer"), "FAILED") << "on a new connection";
    EXPECT_EQ(codeOf(*from("127.0.0.3"), "neighbour"), "SUCCESS") << "another address";
    const auto other = from("127.0.0.2");
    for (const std::string& name : refused)
        EXPECT_EQ(other->ask<net::LoginError>(samples::login(name)).message, "USRNOTFOUND") << "nothing was kept";

    // The refused names fit into the new hour only because PAST_IT is no more than the pace.
    clock.advanceMicros(Quota::HOUR * 1000);
    for (const std::string& name : refused)
        EXPECT_EQ(codeOf(*other, name), "SUCCESS") << "an hour later";
}

TEST_F(Accounts, ANetworkHasAPaceOfItsOwnBesideThatOfEachOfItsAddresses) {
    // Traced: espresso and macchiato use up the address's 2, and mochaccino is refused without
    // counting for the network. Ristretto is thus the network's third, and lungobrew, the fourth,
    // is refused although its address has signed up nobody.
    server.configure([](Options& options) {
        options.signupsPerHour = 2;
        options.networkSignupsPerHour = 3;
    });
    const auto codeFrom = [this](const std::string& address, const std::string& name) {
        return from(address)->call(samples::signup(name)).get<std::string>("ReturnValue").value_or("");
    };
    EXPECT_EQ(codeFrom("127.0.1.1", "espresso"), "SUCCESS");
    EXPECT_EQ(codeFrom("127.0.1.1", "macchiato"), "SUCCESS");
    EXPECT_EQ(codeFrom("127.0.1.1", "mochaccino"), "FAILED") << "past the address's pace";
    EXPECT_EQ(codeFrom("127.0.1.2", "ristretto"), "SUCCESS");
    EXPECT_EQ(codeFrom("127.0.1.3", "lungobrew"), "FAILED") << "past the network's pace, from an address never seen";
    EXPECT_EQ(codeFrom("127.0.2.1", "cortado"), "SUCCESS") << "another network";
    clock.advanceMicros(Quota::HOUR * 1000);
    EXPECT_EQ(codeFrom("127.0.1.3", "lungobrew"), "SUCCESS") << "an hour later";
}

TEST_F(Accounts, TheHashThatLogsInIsNotOnTheDisk) {
    user("barista");
    server.stop();
    std::string files;
    // Read after the stop, so the files are no longer being written to.
    for (const auto& file : std::filesystem::directory_iterator(server.dataFolder()))
        files += base::readFile(file);
    // Shows that the search does find text stored as it is; without this, the missing hash below
    // would prove little.
    EXPECT_NE(files.find("barista@example.com"), std::string::npos);
    EXPECT_EQ(files.find(samples::HASH), std::string::npos);
}

TEST_F(Accounts, TrackingNumbersEachVisitOfAPlayerOnce) {
    const auto batch = [](int visit, bool isCurrent) {
        return net::ExtensionRequest{
            "gamecachedtrackingreq",
            {{"VID", visit}, {"Array", net::ServerArray{samples::trackedEvent()}}, {"IsCurrentVisit", isCurrent}}};
    };
    const auto track = [](Peer& peer, const std::string& player, int visit) {
        return peer.call(net::ExtensionRequest{"gametrackingreq", samples::trackedEvent(player, visit)});
    };
    const auto peer = guest();
    // A batch of an earlier visit is given no number.
    EXPECT_FALSE(peer->call(batch(-1, false)).contains("PlayerVID"));
    const ServerObject ids = peer->call(batch(-1, true));
    const std::string player = ids.get<std::string>("PlayerGUID").value();
    const int visit = ids.get<int>("PlayerVID").value();

    // Asking again with -1 on the same connection yields the same visit, not a new one.
    EXPECT_EQ(track(*peer, "", -1), ids);
    EXPECT_EQ(track(*guest(), player, visit), ids) << "the same run on a new connection";
    // A known player without a visit number on a new connection starts the next visit.
    EXPECT_EQ(track(*guest(), player, -1), (ServerObject{{"PlayerGUID", player}, {"PlayerVID", visit + 1}}));
    // The visit belongs to another player, so a new one is given. It is visit + 2 because the
    // numbers run on across players.
    EXPECT_EQ(track(*guest(), "somebody else", visit).get<int>("PlayerVID"), visit + 2);
}

} // namespace
} // namespace server
