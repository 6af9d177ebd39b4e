/*
 * Checks what a client tells its listener as it connects, is refused, loses its server and tries
 * again. The other side is a real server in this process, a fake channel through which the test
 * speaks as the peer, or nothing. Tests give the server and the network their turns by hand, so
 * they can also check that nothing is told too early. The last test goes through a table of
 * certificates over TLS.
 */
#include "platform/net/Client.h"

#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/net/Codec.h"
#include "platform/net/Network.h"
#include "tests/testserver/FakeChannel.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/TestServer.h"
#include "tests/testserver/Tls.h"

#include <gmock/gmock.h>

namespace net {
namespace {

using namespace testserver;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ClientTest : public testing::Test {
protected:
    // The listener writes into this fixture, so a client that holds it must not outlive the test.
    // The result of connecting is noted as "connected" or "failed", and other events by their
    // names.
    Client::Listener recorder() {
        return [this](const Event& event) {
            const auto* result = std::get_if<ConnectionResult>(&event);
            _events.emplace_back(result ? (result->success ? "connected" : "failed") : eventName(event));
        };
    }
    // Taking the events empties the record, so each check sees only what came since the one
    // before.
    std::vector<std::string> events() { return std::exchange(_events, {}); }

    base::Clock clock;

private:
    std::vector<std::string> _events;
};

TEST_F(ClientTest, WithoutAServerFailsAtTheNextPollAndMayBeReplacedFromItsEvent) {
    Network network;
    std::unique_ptr<Client> client;
    int failures = 0;
    const std::function<void()> attempt = [&] {
        // From the second attempt on, this assignment destroys the client whose event is being
        // handled, so the poll that delivered the event must not use that client afterwards.
        client = std::make_unique<Client>([&](const Event&) {
            if (++failures < 3)
                attempt();
        });
        client->connect();
    };
    attempt();
    for (int polls = 0; polls < 3; ++polls) {
        // An attempt made from within an event must wait for the next poll, so each poll adds one
        // failure. The third makes no new attempt, which leaves the network idle.
        EXPECT_EQ(failures, polls);
        EXPECT_TRUE(network.isActive());
        network.poll();
    }
    EXPECT_EQ(failures, 3);
    EXPECT_FALSE(network.isActive());
}

TEST_F(ClientTest, ConnectsAgainAfterALossAndAfterARefusal) {
    TestServer server;
    Network network(server.address());
    Client client(recorder());
    client.connect();
    // Both requests are made before the connection stands, so they must be kept and sent in this
    // order once it does.
    client.send(samples::guestLogin());
    client.send(JoinRoomRequest{samples::GAME});
    server.step();
    // The server has had its turn, but the client learns of it only when the network is polled.
    EXPECT_THAT(events(), IsEmpty());
    EXPECT_FALSE(client.joinedRoom(samples::GAME));
    network.poll();
    EXPECT_THAT(events(), ElementsAre("connected", "login", "room join"));
    EXPECT_TRUE(client.joinedRoom(samples::GAME));

    server.stop();
    server.settle();
    EXPECT_FALSE(client.joinedRoom(samples::GAME));
    // The server is stopped, so this attempt is refused. The next one, with the same client, must
    // succeed.
    client.connect();
    server.settle();
    server.start();
    client.connect();
    server.settle();
    client.disconnect();
    EXPECT_THAT(events(), ElementsAre("connection lost", "failed", "connected"));
    // disconnect() does not call the listener itself; the loss is told at the next poll.
    network.poll();
    EXPECT_THAT(events(), ElementsAre("connection lost"));
}

TEST_F(ClientTest, GivesUpOnAPeerThatIsSilentOrTalksNonsense) {
    std::shared_ptr<FakeChannel> channel;
    // Each connect() makes a new channel, and `channel` is always the latest, through which the
    // test answers.
    Network network([&] { return channel = std::make_shared<FakeChannel>(); });
    Client client(recorder());
    client.connect();
    // One microsecond short of the timeout nothing may be told; the next one brings the first
    // "failed", which is read at the end of the test.
    clock.advanceMicros(Client::CONNECT_TIMEOUT_MILLIS * 1000 - 1);
    network.poll();
    EXPECT_THAT(events(), IsEmpty());
    clock.advanceMicros(1);
    network.poll();

    client.connect();
    channel->receive("HTTP/1.1 400 Bad Request");
    client.connect();
    // A greeting and then a whole frame with unreadable contents, in one piece. As the greeting
    // was good, this is a connection lost and not one that failed.
    channel->receive(*encodeReply(Welcome{}) + *makeFrame("\xFF"));
    network.poll();
    EXPECT_THAT(events(), ElementsAre("failed", "failed", "connected", "connection lost"));
}

TEST_F(ClientTest, SpeaksTlsOnlyToAServerWithATrustedCertificateForItsAddress) {
    const drive::TemporaryFolder folder;
    const Identity good = makeIdentity(folder.path() / "good", "IP:127.0.0.1,DNS:localhost");
    const Identity stranger = makeIdentity(folder.path() / "stranger", "IP:127.0.0.1");
    const Identity elsewhere = makeIdentity(folder.path() / "elsewhere", "IP:10.0.0.1,DNS:cafe.example");
    const struct {
        std::optional<Identity> shown;
        Identity trusted;
        const char* host;
        bool connects;
        const char* warning;
    } cases[] = {
        {good, good, "127.0.0.1", true, ""},
        {good, good, "localhost", true, ""},
        {stranger, good, "127.0.0.1", false, "self-signed"},
        {elsewhere, elsewhere, "127.0.0.1", false, "IP address mismatch"},
        {elsewhere, elsewhere, "localhost", false, "hostname mismatch"},
        {std::nullopt, good, "127.0.0.1", false, ""},
    };
    std::string log;
    base::setTraceSink([&log](std::string_view line) { log = line; });
    for (const auto& [shown, trusted, host, connects, warning] : cases) {
        // OpenSSL takes its default trusted certificates from the file that this variable names,
        // so it is set before the client of each round connects.
        setenv("SSL_CERT_FILE", trusted.certificate.c_str(), 1);
        TestServer server(shown);
        Network network(Address{host, server.address().port, true});
        Client client(recorder());
        client.connect();
        client.send(samples::guestLogin());
        server.settle();
        EXPECT_EQ(events(),
                  connects ? std::vector<std::string>({"connected", "login"}) : std::vector<std::string>{"failed"});
        EXPECT_THAT(log, HasSubstr(warning));
    }
    // The sink refers to the local `log`, so it must be gone before the test returns.
    base::setTraceSink({});

    // The owner of a server with a certificate plays on it over loopback without one.
    TestServer server(good);
    Network network(Address{"127.0.0.1", server.address().port});
    Client client(recorder());
    client.connect();
    server.settle();
    EXPECT_THAT(events(), ElementsAre("connected"));
    // A certificate with the key of another is refused when the server is made, before any client
    // connects.
    EXPECT_THROW(TestServer(Identity{good.certificate, stranger.key}), base::InputError);
}

} // namespace
} // namespace net
