/*
 * Measures how long the server waits for a client's bytes. The tests leave greetings or requests
 * half sent, await the server's traffic counters so that the bytes have arrived before time moves,
 * then step to the edge of a limit and look at who is still connected. The steps are in
 * milliseconds.
 */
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

    // 9'999 and then 1 make ten seconds exactly; neither silence nor three bytes of a greeting
    // buys more.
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
    // Ten bytes from each of the two. Were time moved before they arrive, their thirty seconds
    // would begin later.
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

TEST_F(Deadlines, TimeInWhichTheServerDoesNotReadAClientDoesNotCount) {
    const auto poster = user("barista");
    const display::Bitmap photo = samples::photo();
    poster->call(samples::score(500, &photo));

    // So many pictures that the server stops reading this client until it reads them, with a request begun behind.
    constexpr int ASKED = 30;
    const net::Frame request = net::encodeRequest(samples::salt("nobody"));
    const auto reader = connect();
    reader->channel().setPaused(true);
    for (int count = 0; count < ASKED; ++count)
        reader->send(samples::pictures({"1"}));
    reader->channel().send(piece(request, 0, 10));
    await([&] { return server.traffic().replyBytes > 1 << 20; });

    // A second more than a request has, all of it spent behind unread answers.
    wait(31'000);
    reader->channel().setPaused(false);
    for (int count = 0; count < ASKED; ++count)
        ASSERT_TRUE(reader->next()) << count;
    // The ten bytes sent before the wait are still the start of this request, so the rest
    // completes it.
    reader->channel().send(piece(request, 10));
    reader->expect<net::ExtensionResponse>();
}

} // namespace
} // namespace server
