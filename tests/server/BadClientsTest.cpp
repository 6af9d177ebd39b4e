#include "tests/server/ServerTest.h"

namespace server {
namespace {

using BadClients = ServerTest;

TEST_F(BadClients, ABadFrameClosesThatOneConnection) {
    ServerObject deep;
    for (int depth = 0; depth < 200; ++depth)
        deep = ServerObject{{"in", deep}};
    const auto bystander = guest();
    for (const net::Frame& frame : {std::make_shared<const std::string>("\x00\x10\x00\x01", 4),
                                    net::encodeRequest(net::ExtensionRequest{"usersalt", deep}),
                                    net::makeFrame("\xFF\xFF"), net::makeFrame(""), net::encodeRequest(net::Hello{})}) {
        const auto offender = guest();
        join(*offender);
        offender->channel().send(frame);
        EXPECT_FALSE(offender->next());
        bystander->call(samples::salt("nobody"));
    }
    EXPECT_EQ(server.traffic().channels, 1);
}

TEST_F(BadClients, OneThatDoesNotReadIsKeptWaitingButNotClosedForTheRoomsNews) {
    const display::Bitmap photo = samples::photo();
    const auto poster = user("barista");
    poster->call(samples::score(1, &photo));

    const auto deaf = guest();
    join(*deaf);
    deaf->channel().setPaused(true);
    const std::int64_t before = server.traffic().received;
    constexpr int ROUNDS = 300;
    for (int round = 0; round < ROUNDS; ++round) {
        deaf->send(samples::pictures({"1"}));
        poster->call(samples::salt("nobody"));
    }
    EXPECT_LT(server.traffic().received - before - ROUNDS, 60) << "pictures that were loaded for it";

    // Each of these sends it lists of up to 400 kB, some 40 MiB together, more than the 32 MiB at which what it is
    // sent unasked would close it; but the latest take the place of those that it has not begun to read.
    constexpr int CHANGES = 160;
    net::ExtensionRequest score = samples::score(1, &photo);
    ServerObject data = score.parameters.get<ServerObject>("Data").value();
    for (int points = 2; points <= CHANGES && server.traffic().channels == 2; ++points) {
        data.put("DataInt", points);
        score.parameters.put("Data", data);
        poster->call(score);
        wait(server.options().roomUpdateInterval.count());
    }
    EXPECT_EQ(server.traffic().channels, 2);
    poster->call(samples::salt("nobody"));
}

} // namespace
} // namespace server
