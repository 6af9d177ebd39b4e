// Photo scores that meet a full memory for requests, on a fresh server with its defaults. They take about 25 seconds
// together, and run with --benchmark_filter=serverUnderAttack.
//
// Targets, in the order of the benchmarks:
// - while clients from eight loopback addresses keep the request memory full of half-sent frames, and come back when
//   closed, a player's photo score that is uploaded at 200 KB/s lands every time (landed = tries = 5);
// - 300 logged-in connections from eight addresses post a photo score at the same moment: all 300 are stored, and
//   resident memory grows by 256 MiB at most.
// Under each, the server stays up and a player idle in the room from the start is still answered at the end.

#include "platform/net/Codec.h"
#include "tests/testserver/Samples.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/Siege.h"

namespace bench {
namespace {

using namespace testserver;

/// Twice what the request memory holds.
constexpr int HALF_SENDERS = 8 * ADDRESSES;
constexpr int TRIES = 5;
constexpr double UPLOAD_BYTES_PER_SECOND = 200'000;
constexpr int RUSHERS = 300;
/// So that no account has more than four logins from one address side by side, which the lockout would take for
/// guessing.
constexpr int RUSHING_ACCOUNTS = 8 * ADDRESSES;
constexpr auto RUSH_WRITING = 30s;

/// Whether the answer to a score says that it is stored.
bool isStored(const net::Reply& reply) {
    const auto* answer = std::get_if<net::ExtensionResponse>(&reply);
    return answer && answer->parameters.contains("Data");
}

void serverUnderAttackOfHalfSentFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(HALF_SENDERS);
        Crowd halfSending(siege.address(), HALF_SENDERS, {.opening = halfSent(true)});
        siege.attackWith([&] { halfSending.push(); });
        siege.keepUp(1s);
        int landed = 0;
        for (int attempt = 0; attempt < TRIES; ++attempt) {
            const auto photographer = siege.player("photographer");
            const net::Frame score = net::encodeRequest(samples::score(1000 + attempt, &siege.photo()));
            landed += siege.within(GIVE_UP,
                                   [&] {
                                       siege.sendPaced(photographer->connection(), *score, UPLOAD_BYTES_PER_SECOND);
                                       return isStored(photographer->next().value());
                                   })
                          ? 1
                          : 0;
        }
        state.counters["landed"] = landed;
        state.counters["tries"] = TRIES;
        state.counters["attackers_closed"] = halfSending.closed();
        siege.report(state);
    }
}

/// Sends the bytes on all the connections at once, a piece at a time on each, and reads the answers as they come, as
/// players do: gives how many say that the score is stored.
int postTogether(Siege& siege, const std::vector<std::unique_ptr<Stranger>>& clients, std::string_view bytes) {
    std::vector<std::size_t> sent(clients.size());
    std::vector<bool> answered(clients.size());
    int stored = 0;
    const auto end = std::chrono::steady_clock::now() + RUSH_WRITING;
    for (bool isWaiting = true; isWaiting && std::chrono::steady_clock::now() < end;) {
        isWaiting = false;
        for (std::size_t index = 0; index < clients.size(); ++index) {
            RawConnection& connection = clients[index]->connection();
            sent[index] += connection.write(bytes.substr(sent[index]));
            if (const auto message = answered[index] ? std::nullopt : connection.nextMessage()) {
                answered[index] = true;
                stored += isStored(net::decodeReply(*message).value()) ? 1 : 0;
            }
            isWaiting = isWaiting || (!answered[index] && !connection.wasClosed());
        }
        siege.turn();
    }
    return stored;
}

void serverUnderAttackOfPhotoRush(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(RUSHERS);
        // Accounts of one address each, each logged in on a few connections.
        std::vector<std::unique_ptr<Stranger>> rushers;
        rushers.reserve(RUSHERS);
        for (int index = 0; index < RUSHERS; ++index) {
            const std::string account = "rusher" + std::to_string(index % RUSHING_ACCOUNTS);
            rushers.push_back(std::make_unique<Stranger>(siege.address(), attackerAddress(index), siege.turner()));
            if (index < RUSHING_ACCOUNTS)
                rushers.back()->call(samples::signup(account));
            rushers.back()->send(samples::login(account));
        }
        int loggedIn = 0;
        siege.gather(rushers, 1, [&](std::size_t, const net::Reply& reply) {
            loggedIn += std::holds_alternative<net::Login>(reply) ? 1 : 0;
        });
        siege.markMemory();

        state.counters["logged_in"] = loggedIn;
        state.counters["stored"] =
            postTogether(siege, rushers, *net::encodeRequest(samples::score(700, &siege.photo())));
        siege.report(state);
    }
}

BENCHMARK(serverUnderAttackOfHalfSentFrames)->Apply(once);
BENCHMARK(serverUnderAttackOfPhotoRush)->Apply(once);

} // namespace
} // namespace bench
