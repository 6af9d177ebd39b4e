// What a server's connections hold, tallied from what the server allocates for them, TLS's allocations among them.

#include "platform/base/Log.h"
#include "platform/net/Codec.h"
#include "tests/allocations/Allocations.h"
#include "tests/platform/net/SecureServerTest.h"
#include "tests/testserver/Peer.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/Stranger.h"
#include "tests/testserver/Tls.h"

#include <openssl/crypto.h>

#include <list>

namespace net {
namespace {

using namespace testserver;
using testing::ElementsAre;
using testing::HasSubstr;

// From before its first allocation, TLS allocates through the tally, as `new` does.
const bool TALLIES_TLS =
    CRYPTO_set_mem_functions(
        [](std::size_t size, const char*, int) { return allocations::allocate(size); },
        [](void* memory, std::size_t size, const char*, int) { return allocations::reallocate(memory, size); },
        [](void* memory, const char*, int) { allocations::release(memory); }) == 1;

/// A server with a certificate, of which only the work is tallied: not that of the clients in this process.
class ConnectionMemory : public SecureServerTest {
protected:
    ConnectionMemory() {
        base::setTraceSink([this](std::string_view line) { log.emplace_back(line); });
    }
    ~ConnectionMemory() override { base::setTraceSink({}); }

    std::function<void()> turner() {
        return [this] {
            const allocations::Tally tally;
            server.poll();
        };
    }
    void await(const std::function<bool()>& condition) { repeatUntil(condition, turner()); }

    /// So many clients that said `Hello` and sent a large request that has no answer: what the server holds for each.
    double heldForEachIdle(bool overTls, int count) {
        const Frame large = encodeRequest(samples::ignored(40'000));
        std::list<Stranger> clients;
        const auto arrive = [&] {
            const std::int64_t before = server.traffic().received;
            clients.emplace_back(over(overTls), "127.0.0.2", turner()).sendBytes(*large);
            await([&] { return server.traffic().received == before + 2; });
        };
        // What the first makes the server build once, such as the buffer that all read into, does not count.
        arrive();
        const std::size_t before = allocations::tallied();
        for (int made = 0; made < count; ++made)
            arrive();
        const double each = static_cast<double>(allocations::tallied() - before) / count;
        clients.clear();
        await([&] { return server.traffic().channels == 0; });
        return each;
    }

    std::vector<std::string> log;
};

TEST_F(ConnectionMemory, AClientIdleBetweenRequestsHoldsNoBufferOverTcpOrTls) {
    ASSERT_TRUE(TALLIES_TLS);
    // A buffer to read with would be 32 KiB, and TLS's own some 17 KiB each way at every layer. What stays is the
    // client's state, some 2 KiB, and over TLS the session's, some 16 KiB more.
    EXPECT_LT(heldForEachIdle(false, 16), 8'192);
    EXPECT_LT(heldForEachIdle(true, 16), 24'576);
}

TEST_F(ConnectionMemory, AHelloThatAnnouncesMoreThanAClientSendsIsClosedBeforeTlsMakesRoomForItAndLoggedOnceAMinute) {
    ASSERT_TRUE(TALLIES_TLS);
    // One record that holds only the header of a ClientHello of 131,000 bytes, and then another whose header comes in
    // records of a byte each.
    const std::string whole = clientHelloHeader();
    const std::string cut = std::string("\x16\x03\x01\x00\x01\x01", 6) + std::string("\x16\x03\x01\x00\x01\x02", 6) +
                            std::string("\x16\x03\x01\x00\x02\x00\x00", 7);
    std::list<RawConnection> hostile;
    for (const std::string* hello : {&whole, &whole, &cut})
        hostile.emplace_back(over(false), "127.0.0.2").write(*hello);
    await([&] { return std::ranges::all_of(hostile, [](RawConnection& client) { return client.isClosed(); }); });
    EXPECT_THAT(log, ElementsAre(HasSubstr("whose TLS hello announced 131000 bytes")));

    clock.advanceMicros(60'000'000);
    hostile.emplace_back(over(false), "127.0.0.3").write(whole);
    await([&] { return hostile.back().isClosed(); });
    EXPECT_THAT(log.back(), HasSubstr("2 more were refused"));
    // A real hello is some hundreds of bytes; the library would have made room for all that was announced.
    EXPECT_LT(allocations::largestTallied(), 64U << 10U);

    EventLoop loop;
    Peer player(loop, server.address(), turner());
    EXPECT_TRUE(player.ask<Login>(samples::guestLogin()).isGuest);
}

TEST_F(ConnectionMemory, ASecondHelloThatAnnouncesTooMuchIsClosedAsTheFirstIs) {
    ASSERT_TRUE(TALLIES_TLS);
    // Once the server has asked for another hello: the header of a ClientHello of 131,000 bytes in a record of its own,
    // and then after a change_cipher_spec, as clients send one before their second hello, cut over two records.
    const std::string whole = secondClientHelloHeader();
    const std::string cut = std::string("\x14\x03\x03\x00\x01\x01", 6) + std::string("\x16\x03\x03\x00\x01\x01", 6) +
                            std::string("\x16\x03\x03\x00\x03\x01\xff\xb8", 8);
    std::list<RawConnection> asked;
    const auto askAgain = [&](const std::string& second) {
        RawConnection& client = asked.emplace_back(over(false), "127.0.0.2");
        client.write(clientHelloWithoutKeyShare());
        await([&] { return client.isClosed() || client.received() > 0; });
        ASSERT_FALSE(client.wasClosed());
        client.write(second);
        await([&] { return client.isClosed(); });
    };
    askAgain(whole);
    askAgain(cut);
    EXPECT_THAT(log, ElementsAre(HasSubstr("whose TLS hello announced 131000 bytes")));
    // The line of the next minute counts the one that this one did not mention.
    clock.advanceMicros(60'000'000);
    askAgain(whole);
    EXPECT_THAT(log.back(), HasSubstr("1 more were refused"));
    EXPECT_LT(allocations::largestTallied(), 64U << 10U);

    EventLoop loop;
    Peer player(loop, over(true), turner());
    EXPECT_TRUE(player.ask<Login>(samples::guestLogin()).isGuest);
}

TEST_F(ConnectionMemory, ARealClientSendsAndReadsPhotosOverTlsAsTheBuffersComeAndGo) {
    // So that the server reads a little of a record at a time while a photo arrives.
    server.configure([](server::Options& options) { options.limits.requestBudget = 64U << 10U; });
    EventLoop loop;
    Peer player(loop, server.address(), turner());
    player.call(samples::signup("barista"));
    player.ask<Login>(samples::login("barista"));
    std::vector<display::Bitmap> photos;
    std::vector<std::string> ids;
    for (int seed = 0; seed < 3; ++seed) {
        const display::Bitmap& photo = photos.emplace_back(samples::photo(seed));
        const ServerObject posted = player.call(samples::score(100 + seed, &photo));
        ids.push_back(posted.get<ServerObject>("Data")->get<std::string>("DataID").value());
    }

    // Some 2 MB, which the server writes as fast as the player reads it.
    const ServerObject answer = player.call(samples::pictures(ids));
    const std::vector<const ServerObject*> images = answer.objectsIn("Images");
    ASSERT_EQ(images.size(), 3U);
    for (std::size_t index = 0; index < images.size(); ++index)
        EXPECT_TRUE(images[index]->get<base::Bytes>("Data") == photos.at(index).toArgb()) << index;
}

} // namespace
} // namespace net
