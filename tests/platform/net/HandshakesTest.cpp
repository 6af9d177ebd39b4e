#include "tests/platform/net/SecureServerTest.h"
#include "tests/testserver/Peer.h"
#include "tests/testserver/RawConnection.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/ServerProcess.h"
#include "tests/testserver/Tls.h"

#include <fstream>
#include <list>

namespace net {
namespace {

using namespace testserver;

class Handshakes : public SecureServerTest {
protected:
    void await(const std::function<bool()>& condition) {
        repeatUntil(condition, [this] { server.poll(); });
    }

    /// Whether the server has sent it anything.
    static bool isAnswered(RawConnection& connection) {
        connection.isClosed();
        return connection.received() > 0;
    }
};

TEST_F(Handshakes, WaitBeyondTheBoundAndGoOnInTurnByGroupWithinTheGreetingDeadline) {
    constexpr int CROWD = 200;
    server.configure([](server::Options& options) {
        options.limits.handshakes = 1;
        options.limits.handshakesPerAddress = 1;
    });
    // Bare connections, which send a hello of their own making and go no further.
    const Address bare = over(false);
    std::list<RawConnection> crowd;
    for (int count = 0; count < CROWD; ++count)
        crowd.emplace_back(bare, "127.0.0.2");
    RawConnection newcomer(bare, "127.0.0.3");
    await([&] { return server.traffic().channels == CROWD + 1; });

    // The crowd's hellos are there first, and each waits for the last to be handled.
    const std::string hello = clientHello();
    for (RawConnection& connection : crowd)
        connection.write(hello);
    newcomer.write(hello);
    repeatUntil([&] { return newcomer.isDelivered() && std::ranges::all_of(crowd, &RawConnection::isDelivered); },
                [] {});
    await([&] { return isAnswered(newcomer); });
    EXPECT_LT(std::ranges::count_if(crowd, isAnswered), CROWD / 2);
    await([&] { return std::ranges::all_of(crowd, isAnswered); });

    // Handshakes that wait for the peer hold up nobody's, and go at the greeting deadline.
    EventLoop loop;
    Peer player(loop, server.address(), [this] { server.poll(); });
    clock.advanceMicros(server.options().limits.greetingDeadline.count() * 1000);
    await([&] {
        return newcomer.isClosed() &&
               std::ranges::all_of(crowd, [](RawConnection& connection) { return connection.isClosed(); });
    });
    EXPECT_TRUE(player.ask<Login>(samples::guestLogin()).isGuest);
}

TEST_F(Handshakes, ARealClientThatIsAskedForAnotherHelloIsAnswered) {
    // A server that takes only P-256, for which a client's first hello has no key share.
    const drive::TemporaryFolder folder;
    const std::filesystem::path settings = folder.path() / "tls.cnf";
    std::ofstream(settings) << "openssl_conf = start\n[start]\nssl_conf = ssl\n[ssl]\nsystem_default = tls\n"
                               "[tls]\nGroups = P-256\n";
    const ServerProcess program({"--port", "0", "--data", folder.path().string(), "--cert",
                                 identity().certificate.string(), "--key", identity().key.string()},
                                {"OPENSSL_CONF=" + settings.string()});
    RawConnection bare(program.address());
    bare.write(clientHello());
    std::string answer;
    repeatUntil([&] { return (answer += bare.readBare()).size() >= 64 || bare.wasClosed(); }, [] {});
    ASSERT_TRUE(isHelloRetryRequest(answer));

    Address secure = program.address();
    secure.alwaysSecure = true;
    EventLoop loop;
    Peer player(loop, secure);
    EXPECT_TRUE(player.ask<Login>(samples::guestLogin()).isGuest);
}

} // namespace
} // namespace net
