#include "tests/server/ServerTest.h"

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

    /// A client that has sent all of a large request but its last byte, once the server holds all of it.
    std::unique_ptr<Peer> almostSent() {
        auto peer = connect();
        const std::int64_t before = server.traffic().requestBytes;
        peer->channel().send(piece(largeRequest(), 0, largeRequest()->size() - 1));
        await([&] { return server.traffic().requestBytes >= before + std::ssize(*largeRequest()) - 1; });
        return peer;
    }

    static void finish(Peer& peer) {
        peer.channel().send(piece(largeRequest(), largeRequest()->size() - 1));
        EXPECT_EQ(peer.expect<net::ExtensionResponse>().parameters.get<std::string>("PasswordSalt"), "USERNOTFOUND");
    }
};

TEST_F(Budgets, UnfinishedRequestsShareOneAndTheOneArrivingTheLongestMakesRoom) {
    limitRequests();
    std::vector<std::unique_ptr<Peer>> senders;
    for (int count = 0; count < 3; ++count)
        senders.push_back(almostSent());
    senders.push_back(connect());
    senders.back()->channel().send(piece(largeRequest(), 0, largeRequest()->size() - 1));
    EXPECT_FALSE(senders[0]->next());
    EXPECT_EQ(server.traffic().channels, 3);
    for (int index = 1; index < 4; ++index)
        finish(*senders[index]);
}

TEST_F(Budgets, APhotoScoreGetsInWhileTheBudgetIsFull) {
    limitRequests();
    std::vector<std::unique_ptr<Peer>> senders;
    for (int count = 0; count < 3; ++count)
        senders.push_back(almostSent());

    const auto newcomer = user("newcomer");
    const display::Bitmap photo = samples::photo();
    const ServerObject entry = newcomer->call(samples::score(500, &photo)).get<ServerObject>("Data").value();
    EXPECT_EQ(entry.get<int>("Rank"), 1);
    EXPECT_TRUE(entry.contains("DataBinary"));
    EXPECT_FALSE(senders[0]->next());
    finish(*senders[1]);
    finish(*senders[2]);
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
