#include "platform/base/Log.h"
#include "tests/server/ServerTest.h"
#include "tests/testserver/RawConnection.h"
#include "tests/testserver/Sockets.h"
#include "tests/testserver/Stranger.h"

#include <list>

namespace server {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Ceilings : public ServerTest {
protected:
    Ceilings() {
        server.configure([](Options& options) {
            options.limits.connections = 4;
            options.limits.connectionsPerAddress = 3;
        });
        base::setTraceSink([this](std::string_view line) { log.emplace_back(line); });
    }
    ~Ceilings() override { base::setTraceSink({}); }

    /// Whether the server keeps a new client from that address, which greets it so that it may stay.
    bool keepsOneFrom(const char* address) {
        RawConnection& client = _clients.emplace_back(server.address(), address);
        client.write(*net::encodeRequest(net::Hello{}));
        await([&] { return client.isClosed() || client.received() > 0; });
        return !client.isClosed();
    }

    /// The last client that the server has kept leaves.
    void dropLastKept() {
        while (_clients.back().isClosed())
            _clients.pop_back();
        const std::int64_t before = server.traffic().channels;
        _clients.pop_back();
        await([&] { return server.traffic().channels == before - 1; });
    }

    /// Greeted, and polling the server as it waits.
    std::unique_ptr<Stranger> greeted(const char* address) {
        return std::make_unique<Stranger>(server.address(), address, [this] { server.poll(); });
    }

    std::vector<std::string> log;

private:
    std::list<RawConnection> _clients;
};

TEST_F(Ceilings, ConnectionsAreCountedInAllAndByAddressAndARefusalIsLoggedOnceAMinute) {
    // The fourth from .3 would take more than its half of the places.
    const std::pair<const char*, bool> arrivals[] = {
        {"127.0.0.2", true}, {"127.0.0.2", true}, {"127.0.0.2", true},  {"127.0.0.2", false},
        {"127.0.0.3", true}, {"127.0.0.3", true}, {"127.0.0.3", false},
    };
    for (const auto& [address, isKept] : arrivals)
        EXPECT_EQ(keepsOneFrom(address), isKept) << address;
    EXPECT_THAT(log, ElementsAre(HasSubstr("127.0.0.2")));

    wait(60'000);
    EXPECT_FALSE(keepsOneFrom("127.0.0.3"));
    EXPECT_THAT(log, ElementsAre(HasSubstr("127.0.0.2"), AllOf(HasSubstr("127.0.0.3"), HasSubstr("2 more"))));

    dropLastKept();
    EXPECT_TRUE(keepsOneFrom("127.0.0.3"));
    EXPECT_EQ(server.traffic().channels, 4);
}

TEST_F(Ceilings, AFullServerClosesTheLongestIdleConnectionWhereMostAreHeldForAGroupBelowItsShare) {
    // A stranger is idle from the start, whatever bytes it sends; a greeted client until the server last read it.
    RawConnection shy(server.address(), "127.0.0.2");
    await([&] { return server.traffic().channels == 1; });
    wait(1'000);
    const auto busy = greeted("127.0.0.2");
    const auto quiet = greeted("127.0.0.2");
    wait(1'000);
    const auto other = greeted("127.0.0.3");
    wait(1'000);
    shy.write(net::encodeRequest(net::Hello{})->substr(0, 3));
    await([&] { return server.traffic().requestBytes > 0; });
    busy->call(samples::salt("nobody"));

    const auto first = greeted("127.0.0.4");
    await([&] { return shy.isClosed(); });
    const auto second = greeted("127.0.0.4");
    await([&] { return quiet->connection().isClosed(); });
    // Two of four places are .4's share among three groups.
    EXPECT_FALSE(keepsOneFrom("127.0.0.4"));
    const auto last = greeted("127.0.0.5");
    await([&] { return first->connection().isClosed(); });

    EXPECT_EQ(server.traffic().channels, 4);
    for (Stranger* kept : {busy.get(), other.get(), second.get(), last.get()})
        EXPECT_TRUE(kept->call(samples::salt("nobody")).contains("PasswordSalt"));
    EXPECT_THAT(
        log, ElementsAre(AllOf(HasSubstr("Closed a connection from 127.0.0.2, idle for 3 s"), HasSubstr("127.0.0.4"))));
}

TEST_F(Ceilings, AFullServerSharesItsPlacesBetweenNetworksBeforeTheGroupsOfEach) {
    // One network shows a group for each place but one.
    std::vector<std::unique_ptr<Stranger>> far;
    for (const char* address : {"127.0.1.1", "127.0.1.2", "127.0.1.3"}) {
        far.push_back(greeted(address));
        wait(1'000);
    }
    const auto near = greeted("127.0.2.1");
    // Two of four places are its network's share, though they are more than its group's share among four groups.
    const auto again = greeted("127.0.2.1");
    await([&] { return far[0]->connection().isClosed(); });
    // Once its network holds its share, a new group of it takes a place of its own network's.
    const auto neighbour = greeted("127.0.2.2");
    await([&] { return near->connection().isClosed(); });

    EXPECT_EQ(server.traffic().channels, 4);
    for (Stranger* kept : {far[1].get(), far[2].get(), again.get(), neighbour.get()})
        EXPECT_TRUE(kept->call(samples::salt("nobody")).contains("PasswordSalt"));
}

using Accepting = ServerTest;

// So that a newcomer waits there only while those ahead of it are accepted, not for a turn of the loop for each.
TEST_F(Accepting, TheConnectionsWaitingInTheSystemsQueueAreTakenTogether) {
    constexpr int WAITING = 300;
    std::list<RawConnection> waiting;
    for (int count = 0; count < WAITING; ++count)
        waiting.emplace_back(server.address(), count % 2 == 0 ? "127.0.0.2" : "127.0.0.3");
    repeatUntil([&] { return waitingToBeAccepted(server.address().port) == WAITING; }, [] {});
    server.poll();
    EXPECT_EQ(server.traffic().channels, WAITING);
}

} // namespace
} // namespace server
