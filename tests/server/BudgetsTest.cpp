#include "tests/server/ServerTest.h"
#include "tests/server/StorageGate.h"
#include "tests/testserver/Stranger.h"

namespace server {
namespace {

/// Of about a mebibyte, and answered: nobody has that name.
const net::Frame& largeRequest() {
    static const net::Frame frame = net::encodeRequest(samples::salt(std::string(1'000'000, 'a')));
    return frame;
}

class Budgets : public ServerTest {
protected:
    /// Room for three large requests and a half.
    void limitRequests() {
        server.configure([](Options& options) { options.limits.requestBudget = largeRequest()->size() * 7 / 2; });
    }

    /// A client at that address that has sent all of a large request but its last bytes, once the server holds what
    /// it sent.
    std::unique_ptr<Stranger> almostSent(const std::string& from, std::size_t unsent = 1) {
        auto stranger = std::make_unique<Stranger>(server.address(), from, [this] { server.poll(); });
        const std::int64_t before = server.traffic().requestBytes;
        const std::size_t sent = largeRequest()->size() - unsent;
        stranger->sendBytes(std::string_view(*largeRequest()).substr(0, sent));
        await([&] { return server.traffic().requestBytes >= before + std::ssize(*largeRequest()) - 1; });
        return stranger;
    }

    static void finish(Stranger& stranger) {
        stranger.sendBytes(std::string_view(*largeRequest()).substr(largeRequest()->size() - 1));
        EXPECT_EQ(stranger.expect<net::ExtensionResponse>().parameters.get<std::string>("PasswordSalt"),
                  "USERNOTFOUND");
    }

    /// A photo score from 127.0.0.1, which must get in.
    void postPhotoScore() {
        const auto newcomer = user("newcomer");
        const display::Bitmap photo = samples::photo();
        const ServerObject entry = newcomer->call(samples::score(500, &photo)).get<ServerObject>("Data").value();
        EXPECT_TRUE(entry.contains("DataBinary"));
    }
};

TEST_F(Budgets, RequestsThatFindNoRoomWaitForItAndOneAtATimeGoesPast) {
    limitRequests();
    std::vector<std::unique_ptr<Stranger>> senders;
    for (int count = 0; count < 3; ++count)
        senders.push_back(almostSent("127.0.0.2"));
    // Nothing has stalled, and all is from one address: whatever comes next waits, but nobody is closed for it.
    senders.push_back(std::make_unique<Stranger>(server.address(), "127.0.0.2", [this] { server.poll(); }));
    senders.back()->sendBytes(*largeRequest());
    EXPECT_EQ(senders.back()->expect<net::ExtensionResponse>().parameters.get<std::string>("PasswordSalt"),
              "USERNOTFOUND");
    finish(*senders[0]);
    finish(*senders[1]);
    finish(*senders[2]);
}

TEST_F(Budgets, AClientThatLeavesWhileTheServerDoesNotReadItIsLetGo) {
    limitRequests();
    std::vector<std::unique_ptr<Stranger>> senders;
    // The last of them holds the one place past the budget.
    for (int count = 0; count < 4; ++count)
        senders.push_back(almostSent("127.0.0.2"));
    {
        Stranger waiting(server.address(), "127.0.0.2", [this] { server.poll(); });
        waiting.sendBytes(std::string_view(*largeRequest()).substr(0, 100'000));
        await([&] { return server.traffic().channels == 5; });
    }
    await([&] { return server.traffic().channels == 4; });
}

TEST_F(Budgets, StalledRequestsOfTheAddressThatHoldsTheMostMakeRoom) {
    limitRequests();
    // The newcomer's own address will hold the most, so only a stalled request there can make room. One sends at a
    // steady pace, and one trickles, which does not keep a request from stalling.
    constexpr std::size_t PIECES = 9;
    constexpr std::size_t TRICKLE = 100;
    constexpr std::size_t STEADY = 20'000;
    const auto trickling = almostSent("127.0.0.1", (PIECES + 1) * TRICKLE);
    const auto steady = almostSent("127.0.0.1", (PIECES + 1) * STEADY);
    const auto elsewhere = almostSent("127.0.0.2");
    const auto sendPiece = [](Stranger& stranger, std::size_t unsent, std::size_t size) {
        stranger.sendBytes(std::string_view(*largeRequest()).substr(largeRequest()->size() - unsent, size));
    };
    for (std::size_t piece = 0; piece < PIECES; ++piece) {
        sendPiece(*trickling, (PIECES + 1 - piece) * TRICKLE, TRICKLE);
        sendPiece(*steady, (PIECES + 1 - piece) * STEADY, STEADY);
        // Each piece comes at the time that it was sent.
        server.awaitTaken({&trickling->connection(), &steady->connection()});
        wait(server.options().limits.stallTime.count() / 4);
    }

    postPhotoScore();
    EXPECT_FALSE(trickling->next());
    sendPiece(*steady, STEADY, STEADY - 1);
    finish(*steady);
    finish(*elsewhere);
}

TEST_F(Budgets, AnAddressWithinItsFairShareReadsOnWhileThoseBeyondWait) {
    limitRequests();
    // The last of them holds the one place past the budget, so only its fair share lets the photo in.
    std::vector<std::unique_ptr<Stranger>> senders;
    for (int count = 0; count < 4; ++count)
        senders.push_back(almostSent("127.0.0.2"));

    postPhotoScore();
    for (const auto& sender : senders)
        finish(*sender);
}

TEST_F(Budgets, ANetworkThatShowsManyAddressesDoesNotShrinkTheShareOfAnother) {
    limitRequests();
    std::vector<std::unique_ptr<Stranger>> senders;
    for (const char* address : {"127.0.1.1", "127.0.1.2", "127.0.1.3", "127.0.1.4"})
        senders.push_back(almostSent(address));
    // Half of the budget is the share of the newcomer's network, which is more than a fifth of it, its address's
    // share among five.
    senders.push_back(almostSent("127.0.0.1"));
    postPhotoScore();
    for (const auto& sender : senders)
        finish(*sender);
}

TEST_F(Budgets, AWholeRequestCountsOnceWhileItIsWorkedOn) {
    // The server opens its database again behind the gate.
    StorageGate gate;
    server.configure([](Options&) {});
    const auto poster = user("barista");
    const display::Bitmap photo = samples::photo();
    const net::Frame request = net::encodeRequest(samples::score(500, &photo));
    // Until the test has looked, the score is not stored and the loop cannot hear of it.
    gate.shut();
    poster->channel().send(request);
    await([&] { return server.isWorking(); });
    EXPECT_GE(server.traffic().requestBytes, std::ssize(*request) - 4);
    EXPECT_LT(server.traffic().requestBytes, std::ssize(*request) * 3 / 2);
    gate.open();
    poster->expect<net::ExtensionResponse>();
    EXPECT_EQ(server.traffic().requestBytes, 0);
}

TEST_F(Budgets, TheLoopsTimeGoesToAddressesInTurn) {
    // Messages that nothing answers, which cost the loop and nothing else.
    constexpr int FLOOD = 4000;
    const net::Frame unknown = net::encodeRequest(net::ExtensionRequest{"nothing"});
    std::string flood;
    for (int count = 0; count < FLOOD; ++count)
        flood += *unknown;
    Stranger flooder(server.address(), "127.0.0.2", [this] { server.poll(); });
    const auto player = guest();

    // An answer of the loop's own, so that no other thread's pace counts.
    const std::int64_t before = server.traffic().received;
    flooder.sendBytes(flood);
    player->ask<net::RoomJoin>(net::JoinRoomRequest{"Lobby"});
    EXPECT_LT(server.traffic().received - before, FLOOD / 4) << "the player waited for the flood";
}

TEST_F(Budgets, UnreadAnswersShareOneAndTheClientBehindTheLongestMakesRoom) {
    server.configure([](Options& options) { options.limits.replyBudget = 2U << 20U; });
    const auto poster = user("barista");
    const display::Bitmap photo = samples::photo();
    poster->call(samples::score(500, &photo));

    // Far more pictures than the system's buffers take: a connection stops reading them at a mebibyte behind.
    constexpr int ASKED = 30;
    const auto fallBehind = [&] {
        auto peer = connect();
        peer->channel().setPaused(true);
        for (int count = 0; count < ASKED; ++count)
            peer->send(samples::pictures({"1"}));
        return peer;
    };
    const auto first = fallBehind();
    await([&] { return server.traffic().replyBytes > 1 << 20; });
    wait(1000);
    const auto second = fallBehind();
    await([&] { return server.traffic().channels == 2; });
    poster->call(samples::salt("nobody"));

    const auto answers = [](Peer& peer) {
        peer.channel().setPaused(false);
        int count = 0;
        while (count < ASKED && peer.next())
            ++count;
        return count;
    };
    EXPECT_EQ(answers(*second), ASKED);
    EXPECT_LT(answers(*first), ASKED);
}

} // namespace
} // namespace server
