#include "platform/base/Log.h"
#include "tests/server/ServerTest.h"
#include "tests/testserver/RawConnection.h"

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
            options.limits.connections = 3;
            options.limits.connectionsPerAddress = 2;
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

    void dropFirst() {
        const std::int64_t before = server.traffic().channels;
        _clients.pop_front();
        await([&] { return server.traffic().channels == before - 1; });
    }

    std::vector<std::string> log;

private:
    std::list<RawConnection> _clients;
};

TEST_F(Ceilings, ConnectionsAreCountedInAllAndByAddressAndARefusalIsLoggedOnceAMinute) {
    const std::pair<const char*, bool> arrivals[] = {
        {"127.0.0.2", true}, {"127.0.0.2", true}, {"127.0.0.2", false}, {"127.0.0.3", true}, {"127.0.0.4", false},
    };
    for (const auto& [address, isKept] : arrivals)
        EXPECT_EQ(keepsOneFrom(address), isKept) << address;
    EXPECT_THAT(log, ElementsAre(HasSubstr("127.0.0.2")));

    wait(60'000);
    EXPECT_FALSE(keepsOneFrom("127.0.0.5"));
    EXPECT_THAT(log, ElementsAre(HasSubstr("127.0.0.2"), AllOf(HasSubstr("127.0.0.5"), HasSubstr("1 more"))));

    dropFirst();
    EXPECT_TRUE(keepsOneFrom("127.0.0.2"));
    EXPECT_EQ(server.traffic().channels, 3);
}

} // namespace
} // namespace server
