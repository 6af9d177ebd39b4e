#include "tests/server/ServerTest.h"
#include "tests/testserver/RawConnection.h"

namespace server {
namespace {

using Deadlines = ServerTest;

TEST_F(Deadlines, AClientHasTenSecondsToSayHello) {
    RawConnection silent(server.address());
    RawConnection halting(server.address());
    halting.write(net::encodeRequest(net::Hello{})->substr(0, 3));
    const auto greeted = connect();
    await([&] { return server.traffic().channels == 3 && server.traffic().requestBytes > 0; });

    wait(9'999);
    EXPECT_FALSE(silent.isClosed());
    EXPECT_FALSE(halting.isClosed());
    wait(1);
    await([&] { return silent.isClosed() && halting.isClosed(); });
    greeted->call(samples::salt("nobody"));
}

TEST_F(Deadlines, ARequestHasThirtySecondsFromItsFirstByteButTimeBetweenRequestsIsFree) {
    const net::Frame request = net::encodeRequest(samples::salt("nobody"));
    const auto idle = connect();
    const auto slow = connect();
    const auto stalled = connect();
    slow->channel().send(piece(request, 0, 10));
    stalled->channel().send(piece(request, 0, 10));
    await([&] { return server.traffic().requestBytes >= 20; });

    wait(29'999);
    slow->channel().send(piece(request, 10));
    slow->expect<net::ExtensionResponse>();
    wait(1);
    EXPECT_FALSE(stalled->next());

    wait(3'600'000);
    idle->call(samples::salt("nobody"));
    slow->call(samples::salt("nobody"));
}

} // namespace
} // namespace server
