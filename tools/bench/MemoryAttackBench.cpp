// Attacks of connections that each make the server hold memory, most of them as many as it has places, 4,096, each on
// a fresh server with its defaults and a certificate, from addresses of 127.4.0.0/16. Then a new player from 127.0.0.1
// signs up, logs in, joins the room and posts a photo score over TLS; a wait of more than 60 s is given up and counts
// -1. They take about 40 seconds together, and run with --benchmark_filter=serverUnderAttack.
//
// Targets, in the order of the benchmarks; for each resident memory grows by 256 MiB at most, and the new player is
// done within 5 s:
// - 16 addresses of one /24 with 256 connections each, which send the header of a ClientHello that announces 131,000
//   bytes, and wait; once the server has closed them all, the same again: with a new player amid each, the second
//   wave takes no more than the first, give or take 10% ("first_wave_growth_MB" against "resident_growth_MB");
// - the same, one wave, from 16 addresses each on a /24 of its own;
// - 16 addresses each on a /24 of its own with 256 connections each over TLS, idle after a greeting and a request of
//   40 KB that the server drops, which come back when closed;
// - one address with 256 such connections;
// - the 16 addresses again, without TLS;
// - 16 addresses each on a /24 of its own with 256 connections each, which send a ClientHello with no key share, and
//   once the server has asked for another, the header of one that announces 131,000 bytes, and wait;
// - from the same /24s, 4,094 connections over TLS, all the places but the idle player's and the newcomer's, greeted,
//   which then send 16,000 bytes of a record of 16,401 and wait: each is closed within the time for a request, as a
//   half-sent frame is ("closed" = "begun", "closed_after_min_s" 30 s at least and "closed_after_max_s" 31 s at most).
// Under each, the server stays up, and a player idle in the room from the start is still answered at the end.

#include "platform/net/Codec.h"
#include "tests/testserver/Samples.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/Siege.h"

#include <list>
#include <numeric>

namespace bench {
namespace {

constexpr Setting SECURE{.isSecure = true};
/// What one address may hold.
constexpr int EACH = 256;
constexpr int FILLING = 16;
/// Of the server, all taken.
constexpr int PLACES = FILLING * EACH;
const Origins ONE_NETWORK{"127.4.0.1", FILLING};
const Origins NETWORKS{.first = "127.4.1.1", .count = FILLING, .lowBits = 8};
const Origins ALONE{"127.4.0.1", 1};
/// More than the server reads at once.
constexpr std::size_t IGNORED_TEXT = 40'000;
/// For an address's connections to be greeted or closed.
constexpr auto GREETED = 30s;
/// For the server to close a whole wave, which it does after the time for a greeting.
constexpr auto CLOSING = 30s;
constexpr auto LONG_WAIT = 60s;
/// As long as newcomerAmid() lets the crowds be at the server first.
constexpr auto FIRST_NEWCOMER_AFTER = 2s;
/// All the places but the idle player's and the newcomer's, so that none is closed to make room.
constexpr int RECORDS_BEGUN = PLACES - 2;
/// Of a record of 16,401 bytes, which never comes whole.
constexpr std::size_t SENT_OF_RECORD = 16'000;
/// Of those that began a record, from the last one's bytes: well past the time for a request, which is 30 s.
constexpr std::chrono::milliseconds MEASURING_RECORDS = 45s;
constexpr auto CLOSING_RECORDS = MEASURING_RECORDS + 30s;

/// As many connections as the server has places, that send a hello header and wait; those closed do not come back.
Crowd waveOf(const Siege& siege, const Origins& from) {
    return {siege.address(), PLACES, {.opening = clientHelloHeader()}, from, PLACES};
}

void serverUnderAttackFromOneNetworkOfTwoWavesOfHelloHeaders(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(PLACES, SECURE);
        // A new player comes amid each wave, so that what the first one makes the server keep, such as the database's
        // pages, counts in the first wave as well.
        Crowd first = waveOf(siege, ONE_NETWORK);
        siege.attackWith([&first] { first.push(); });
        siege.keepUp(FIRST_NEWCOMER_AFTER);
        state.counters["first_wave_newcomer_ms"] = siege.newcomerMillis(LONG_WAIT, true);
        siege.within(CLOSING, [&] {
            while (first.closed() < PLACES)
                siege.turn();
            return true;
        });
        state.counters["first_wave_arrived"] = first.arrivals();
        state.counters["first_wave_closed"] = first.closed();
        state.counters["first_wave_growth_MB"] = siege.residentGrowth();
        Crowd second = waveOf(siege, ONE_NETWORK);
        newcomerAmid(state, siege, {&second}, LONG_WAIT, true);
        state.counters["attackers_arrived"] = second.arrivals();
    }
}

void serverUnderAttackFromManyNetworksOfHelloHeaders(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(PLACES, SECURE);
        Crowd headers = waveOf(siege, NETWORKS);
        newcomerAmid(state, siege, {&headers}, LONG_WAIT, true);
        state.counters["attackers_arrived"] = headers.arrivals();
    }
}

/// Connections that greet, send a request that the server drops, and stay idle, reading what they are sent; those
/// that are closed come back.
struct IdleAfterRequest {
    Origins from;
    int each;
    bool overTls;
};

/// They come one address after another, each once the last one's have been greeted or closed: all at once, the server
/// would not have done their handshakes within the time for a greeting, and those closed would come back to shake hands
/// again.
void serverUnderAttackOfIdleConnectionsAfterARequest(benchmark::State& state, const IdleAfterRequest& idle) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(idle.from.count * idle.each, SECURE);
        net::Address server = siege.address();
        server.alwaysSecure = idle.overTls;
        const Script script{.opening = greetingAnd(testserver::samples::ignored(IGNORED_TEXT)),
                            .waitsForAnswers = true};
        std::list<Crowd> addresses;
        std::vector<Crowd*> crowds;
        siege.attackWith([&crowds] {
            for (Crowd* crowd : crowds)
                crowd->push();
        });
        for (int address = 0; address < idle.from.count; ++address) {
            Crowd& crowd = addresses.emplace_back(server, idle.each, script, Origins{idle.from.at(address), 1});
            crowds.push_back(&crowd);
            siege.within(GREETED, [&] {
                while (crowd.answers() + crowd.closed() < idle.each)
                    siege.turn();
                return true;
            });
        }
        newcomerAmid(state, siege, crowds, LONG_WAIT, true);
        state.counters["attackers_arrived"] = static_cast<double>(std::transform_reduce(
            addresses.begin(), addresses.end(), 0, std::plus<>(), [](const Crowd& crowd) { return crowd.arrivals(); }));
    }
}

void serverUnderAttackFromManyNetworksOfSecondHelloHeaders(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(PLACES, SECURE);
        Crowd asked(siege.address(), PLACES,
                    {.opening = clientHelloWithoutKeyShare(), .reply = secondClientHelloHeader()}, NETWORKS, PLACES);
        newcomerAmid(state, siege, {&asked}, LONG_WAIT, true);
        state.counters["attackers_arrived"] = asked.arrivals();
    }
}

/// A client over TLS, greeted, that sends part of a record.
struct RecordBegun {
    RecordBegun(const net::Address& server, const std::string& from, std::function<void()> turn)
        : client(server, from, std::move(turn)) {}

    testserver::Stranger client;
    Stopwatch sinceSent;
    bool isClosed = false;
};

void serverUnderAttackOfRecordsBegun(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(PLACES, SECURE);
        net::Address server = siege.address();
        server.alwaysSecure = true;
        // The first 16 KiB of a larger request fill a record.
        const std::string text = net::encodeRequest(testserver::samples::ignored(IGNORED_TEXT))->substr(0, 16 << 10);
        std::list<RecordBegun> begun;
        const Stopwatch sending;
        siege.within(LONG_WAIT, [&] {
            for (int index = 0; index < RECORDS_BEGUN; ++index) {
                RecordBegun& one = begun.emplace_back(server, NETWORKS.at(index), siege.turner());
                const std::string part = one.client.connection().seal(text).substr(0, SENT_OF_RECORD);
                // From before the server can have read the first byte.
                one.sinceSent = Stopwatch();
                for (std::size_t sent = 0; sent < part.size(); siege.turn())
                    sent += one.client.connection().writeBare(std::string_view(part).substr(sent));
            }
            return true;
        });
        state.counters["sending_s"] = sending.millis() / 1000;
        state.counters["newcomer_ms"] = siege.newcomerMillis(LONG_WAIT, true);

        double soonest = 0;
        double latest = 0;
        int closed = 0;
        siege.within(CLOSING_RECORDS, [&] {
            while (closed < static_cast<int>(begun.size()) &&
                   begun.back().sinceSent.millis() < MEASURING_RECORDS.count()) {
                for (RecordBegun& one : begun) {
                    if (one.isClosed || !(one.isClosed = one.client.connection().isClosed()))
                        continue;
                    const double after = one.sinceSent.millis() / 1000;
                    soonest = closed == 0 ? after : std::min(soonest, after);
                    latest = std::max(latest, after);
                    ++closed;
                }
                siege.turn();
            }
            return true;
        });
        state.counters["begun"] = static_cast<double>(begun.size());
        state.counters["closed"] = closed;
        state.counters["closed_after_min_s"] = soonest;
        state.counters["closed_after_max_s"] = latest;
        siege.report(state);
    }
}

const IdleAfterRequest OVER_TLS_FROM_NETWORKS{NETWORKS, EACH, true};
const IdleAfterRequest OVER_TLS_FROM_ONE_ADDRESS{ALONE, EACH, true};
const IdleAfterRequest PLAIN_FROM_NETWORKS{NETWORKS, EACH, false};

BENCHMARK(serverUnderAttackFromOneNetworkOfTwoWavesOfHelloHeaders)->Apply(once);
BENCHMARK(serverUnderAttackFromManyNetworksOfHelloHeaders)->Apply(once);
BENCHMARK_CAPTURE(serverUnderAttackOfIdleConnectionsAfterARequest, overTlsFromManyNetworks, OVER_TLS_FROM_NETWORKS)
    ->Apply(once);
BENCHMARK_CAPTURE(serverUnderAttackOfIdleConnectionsAfterARequest, overTlsFromOneAddress, OVER_TLS_FROM_ONE_ADDRESS)
    ->Apply(once);
BENCHMARK_CAPTURE(serverUnderAttackOfIdleConnectionsAfterARequest, plainFromManyNetworks, PLAIN_FROM_NETWORKS)
    ->Apply(once);
BENCHMARK(serverUnderAttackFromManyNetworksOfSecondHelloHeaders)->Apply(once);
BENCHMARK(serverUnderAttackOfRecordsBegun)->Apply(once);

} // namespace
} // namespace bench
