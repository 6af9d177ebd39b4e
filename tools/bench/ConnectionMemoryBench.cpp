// What a connection takes of the server's memory, and of its processor: the resident memory and the processor time of
// the real program, with a certificate so that clients may speak TLS on loopback, before and after a thousand
// connections of one kind, over the connections. They come from one address, which the server is told to allow. Each
// kind takes a few seconds.

#include "tests/testserver/Peer.h"
#include "tests/testserver/RawConnection.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/ServerProcess.h"
#include "tests/testserver/Tls.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/rig/TemporaryFolder.h"

#include <list>
#include <thread>

namespace bench {
namespace {

using namespace testserver;

constexpr int CONNECTIONS = 1000;
/// Before the measure, so that what the first ones make the server build once does not count.
constexpr int WARM = 16;
/// Of a frame of a mebibyte.
constexpr std::size_t HALF_SENT = 16U << 10U;
/// More than the server reads at once.
constexpr std::size_t LARGE_TEXT = 64U << 10U;
constexpr auto SETTLE = std::chrono::milliseconds(500);
/// For the server to close hello headers, which it never answers.
constexpr auto HEADER_SETTLE = std::chrono::seconds(2);
constexpr auto GIVE_UP = std::chrono::seconds(30);

enum class Kind {
    Greeted,
    /// Greeted, and then a large request for a command that has no answer.
    Used,
    HalfSentFrame,
    Tls,
    /// A replayed ClientHello, after which the server waits for the rest of the handshake.
    TlsHello,
    /// The header of a ClientHello that announces far more than ever comes.
    TlsHelloHeader,
};

/// Whether the server is done with the connection for now: it has answered the hello, or closed the header.
bool isSettled(Kind kind, RawConnection& connection) {
    const bool isClosed = connection.isClosed();
    return kind == Kind::TlsHelloHeader ? isClosed : connection.received() > 0;
}

void serverMemoryPerConnection(benchmark::State& state, Kind kind) {
    allowFiles(CONNECTIONS + WARM);
    const drive::TemporaryFolder folder;
    const net::Identity identity = makeIdentity(folder.path() / "server", "IP:127.0.0.1");
    setenv("SSL_CERT_FILE", identity.certificate.c_str(), 1);
    const std::string hello = testserver::clientHello();
    const Bytes halfSentFrame = std::make_shared<const std::string>(halfSent(false)->substr(0, 4 + HALF_SENT));
    const Bytes largeRequest = framed({samples::ignored(LARGE_TEXT)});
    const Bytes helloHeader = clientHelloHeader();
    for ([[maybe_unused]] auto iteration : state) {
        ServerProcess program({"--port", "0", "--data", (folder.path() / "data").string(), "--cert",
                               identity.certificate.string(), "--key", identity.key.string(),
                               "--max-connections-per-address", std::to_string(CONNECTIONS + WARM)});
        net::Address address = program.address();
        address.alwaysSecure = kind == Kind::Tls;
        const std::string process = std::to_string(program.id());
        net::EventLoop loop;
        std::list<Peer> peers;
        std::list<RawConnection> raw;
        const auto connect = [&](int count) {
            for (int made = 0; made < count; ++made) {
                if (kind == Kind::TlsHello || kind == Kind::TlsHelloHeader) {
                    raw.emplace_back(address).write(kind == Kind::TlsHello ? hello : *helloHeader);
                    continue;
                }
                Peer& peer = peers.emplace_back(loop, address);
                if (kind == Kind::HalfSentFrame)
                    peer.channel().send(halfSentFrame);
                else if (kind == Kind::Used)
                    peer.channel().send(largeRequest);
            }
            // Until the server has answered every hello, or closed every header, and then a while.
            const auto bound =
                std::chrono::steady_clock::now() + (kind == Kind::TlsHelloHeader ? HEADER_SETTLE : GIVE_UP);
            while (std::chrono::steady_clock::now() < bound &&
                   !std::ranges::all_of(raw, [kind](RawConnection& connection) { return isSettled(kind, connection); }))
                std::this_thread::yield();
            for (const auto end = std::chrono::steady_clock::now() + SETTLE; std::chrono::steady_clock::now() < end;) {
                loop.poll();
                std::this_thread::yield();
            }
        };

        connect(WARM);
        const double before = residentMegabytes(process);
        const double processorBefore = processorSeconds(process);
        connect(CONNECTIONS);
        state.counters["per_connection_KiB"] = (residentMegabytes(process) - before) * 1024 / CONNECTIONS;
        state.counters["server_processor_ms_per_connection"] =
            (processorSeconds(process) - processorBefore) * 1000 / CONNECTIONS;
    }
}

BENCHMARK_CAPTURE(serverMemoryPerConnection, greeted, Kind::Greeted)->Apply(once);
BENCHMARK_CAPTURE(serverMemoryPerConnection, used, Kind::Used)->Apply(once);
BENCHMARK_CAPTURE(serverMemoryPerConnection, halfSentFrame, Kind::HalfSentFrame)->Apply(once);
BENCHMARK_CAPTURE(serverMemoryPerConnection, tls, Kind::Tls)->Apply(once);
BENCHMARK_CAPTURE(serverMemoryPerConnection, tlsHello, Kind::TlsHello)->Apply(once);
BENCHMARK_CAPTURE(serverMemoryPerConnection, tlsHelloHeader, Kind::TlsHelloHeader)->Apply(once);

} // namespace
} // namespace bench
