/*
 * Runs the server as a process of its own and judges it by its output, its exit status and the
 * files it leaves. One test starts and stops it in good order, one gives it arguments that it must
 * refuse, and one kills it again and again over the same data folder. Temporary folders take the
 * place of the user's own data.
 */
#include "platform/base/Random.h"
#include "tests/server/ServerTest.h"
#include "tests/testserver/ServerProcess.h"

#include <csignal>

namespace server {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;

TEST(Program, SaysOneLineAndStopsCleanly) {
    const drive::TemporaryFolder home;
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    // Port 0 lets the system choose a free one, so the address has to come from the running
    // program.
    ServerProcess program({"--port", "0"});
    net::EventLoop loop;
    Peer peer(loop, program.address());
    peer.call(samples::signup("barista"));
    peer.ask<net::LoginError>(samples::login("barista", "wrong"));

    program.signal(SIGTERM);
    EXPECT_EQ(program.wait(), 0);
    // The pattern must match the whole output, so a second line, about the failed login for
    // example, would break it.
    EXPECT_THAT(program.output(), MatchesRegex("perkwell-server is listening on 127.0.0.1:[0-9]+\n"));
    EXPECT_TRUE(std::filesystem::exists(home.path() / "perkwell/server/scores.db"));
}

TEST(Program, RefusesInOneLineWhatItCannotDo) {
    const drive::TemporaryFolder folder;
    setenv("XDG_DATA_HOME", folder.path().c_str(), 1);
    // It holds its port and the default data folder, which the first two cases then ask for.
    const ServerProcess running({"--port", "0"});
    // A file that is no database, for the third case, and under which no folder can be made, for
    // the fourth.
    const std::filesystem::path damaged = folder.path() / "scores.db";
    base::writeFile(damaged, "not a database, but somebody may want it back");

    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--port", std::to_string(running.address().port)}, "already in use"},
        {{"--port", "0"}, "locked"},
        {{"--port", "0", "--data", folder.path()}, "not a database"},
        {{"--port", "0", "--data", damaged / "data"}, "cannot use"},
        {{"--port", "70000"}, "--port"},
        {{"--listen", "0.0.0.0"}, "certificate"},
        {{"--listen", "the moon"}, "not an IP address"},
        {{"--cert", "a.pem"}, "--key"},
        {{"--cert", "a.pem", "--key", "a.key"}, "a.pem"},
        {{"--port", "0", "--max-connections", "0"}, "--max-connections must be at least 1"},
        {{"--port", "0", "--max-handshakes-per-address", "0"}, "--max-handshakes-per-address must be at least 1"},
        {{"--latte"}, "--latte"},
    };
    for (const auto& [arguments, reason] : cases) {
        ServerProcess program(arguments);
        // An assertion, since a program that served after all would not exit, and the wait below
        // could last for ever.
        ASSERT_THAT(program.output(), HasSubstr(reason));
        EXPECT_GT(program.wait(), 0);
        EXPECT_THAT(program.output(), MatchesRegex("perkwell-server: [^\n]+\n"));
    }
    EXPECT_THAT(base::readFile(damaged), HasSubstr("want it back"));
}

TEST(Program, NoAnsweredScoreIsMissingAfterItIsKilled) {
    const drive::TemporaryFolder data;
    const display::Bitmap photo = samples::photo();
    base::RandomSequence random(7);
    net::EventLoop loop;
    std::vector<std::string> answered;
    const std::array<net::Request, 2> scores = {samples::score(500), samples::score(500, &photo)};

    // At most 96 scores, so that the list shows them all.
    for (int life = 0; life < 12; ++life) {
        const auto program = ServerProcess::serving(data.path());
        Peer peer(loop, program.address());
        if (life == 0)
            peer.call(samples::signup("barista"));
        peer.ask<net::Login>(samples::login("barista"));

        // It is killed at one of the answers, in the midst of the scores behind it.
        for (int count = 0; count < 8; ++count)
            peer.send(scores.at(random.below(2)));
        // From 1 to 6 of the 8, so at least two answers are still unread at the kill.
        int untilKill = 1 + random.below(6);
        while (const auto reply = peer.next()) {
            // Reading goes on after the kill, because an answer already sent is a promise too. The
            // count then falls below zero, so the signal goes out once.
            if (--untilKill == 0)
                program.signal(SIGKILL);
            const ServerObject& answer = std::get<net::ExtensionResponse>(*reply).parameters;
            answered.push_back(answer.find<ServerObject>("Data")->get<std::string>("DataID").value());
        }
    }

    const auto program = ServerProcess::serving(data.path());
    Peer peer(loop, program.address());
    peer.ask<net::Login>(samples::guestLogin());
    const ServerObject lists = peer.ask<net::RoomJoin>(net::JoinRoomRequest{samples::GAME}).variables;
    std::vector<std::string> kept;
    for (const ServerObject* entry : lists.objectsIn("highscores"))
        kept.push_back(entry->get<std::string>("ID").value());
    // One answer at least from each of the 12 lives, or the next check could pass with little to
    // compare.
    EXPECT_GE(answered.size(), 12U);
    // A superset, as a score may be stored although the kill lost its answer.
    EXPECT_THAT(kept, testing::IsSupersetOf(answered));
}

} // namespace
} // namespace server
