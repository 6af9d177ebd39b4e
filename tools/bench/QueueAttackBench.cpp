// Attacks on what the server's clients wait in line for, its hashing, its storage and its network thread, from eight
// loopback addresses. Each meets a fresh server with its defaults, and then a new player signs up, logs in, joins the
// room and posts a photo score; a wait of more than 30 s is given up and counts -1. Each takes up to 45 seconds, and
// runs with --benchmark_filter=serverUnderAttack.
//
// Targets, in the order of the benchmarks:
// - 5 s of connections that each send a greeting, a sign-up and 30 KB of a mebibyte's frame and go, as fast as they
//   can: resident memory grows by 256 MiB at most, and afterwards the new player is done within 5 s;
// - 32 connections an address that sign up or log in over and over (a hash each time): the new player within 5 s;
// - 64 connections an address that ask for 8 different pictures at a time, and read them: within 5 s;
// - 64 connections an address that pipeline frames of a mebibyte of tiny values for a command that nobody answers,
//   and come back when closed: within 5 s.
// Under each, the server stays up and a player idle in the room from the start is still answered at the end.

#include "platform/net/Codec.h"
#include "tests/testserver/Samples.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/Siege.h"

namespace bench {
namespace {

using namespace testserver;

constexpr auto LEFT_BEHIND_FOR = 5s;
constexpr int LEFT_BEHIND_AT_ONCE = 8 * ADDRESSES;
constexpr std::size_t LEFT_BEHIND_SENT = 30'000;
constexpr int LOOPS_PER_ADDRESS = 32;
constexpr int PICTURES = 8;
constexpr int ASKERS_PER_ADDRESS = 64;
constexpr int FLOODERS_PER_ADDRESS = 64;
/// Before the new player comes, so that the lines are long.
constexpr auto WARM_UP = 2s;

/// A greeting, a sign-up, and the start of a frame of a mebibyte: what a client leaves behind as it goes.
Bytes leftBehind() {
    const std::string frame = *halfSent(false);
    return std::make_shared<const std::string>(*framed({net::Hello{}, samples::signup("intruder")}) +
                                               frame.substr(0, 4 + LEFT_BEHIND_SENT));
}

/// A request of a mebibyte, most of it small values, for a command that has no answer.
Bytes costlyFrame() {
    constexpr std::size_t VALUE_SIZE = 4;
    const auto frameOf = [](std::size_t values) {
        return net::encodeRequest(
            net::ExtensionRequest{"nothing", {{"Values", net::ServerArray(values, net::Value(false))}}});
    };
    std::size_t values = net::MAX_REQUEST_SIZE / VALUE_SIZE;
    // Without its length.
    if (const std::size_t size = frameOf(values)->size() - 4; size > net::MAX_REQUEST_SIZE)
        values -= (size - net::MAX_REQUEST_SIZE + VALUE_SIZE - 1) / VALUE_SIZE;
    return frameOf(values);
}

/// The new player, with the crowds at it, and what the crowds have had.
void newcomerAmid(benchmark::State& state, Siege& siege, const std::vector<Crowd*>& crowds) {
    siege.attackWith([&] {
        for (Crowd* crowd : crowds)
            crowd->push();
    });
    siege.keepUp(WARM_UP);
    state.counters["newcomer_ms"] = siege.newcomerMillis();
    for (const Crowd* crowd : crowds) {
        state.counters["attackers_answered"] += crowd->answers();
        state.counters["attackers_closed"] += crowd->closed();
    }
    siege.report(state);
}

void serverUnderAttackOfWorkLeftBehind(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(LEFT_BEHIND_AT_ONCE);
        Crowd leaving(siege.address(), LEFT_BEHIND_AT_ONCE, {.opening = leftBehind(), .rounds = 0});
        siege.attackWith([&] { leaving.push(); });
        siege.keepUp(LEFT_BEHIND_FOR);
        siege.attackWith(nullptr);
        state.counters["newcomer_ms"] = siege.newcomerMillis();
        state.counters["connections"] = leaving.arrivals();
        siege.report(state);
    }
}

void serverUnderAttackOfLoginLoops(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        constexpr int EACH = LOOPS_PER_ADDRESS * ADDRESSES / 2;
        Siege siege(2 * EACH);
        siege.player("intruder");
        const Bytes greeting = framed({net::Hello{}});
        Crowd signingUp(siege.address(), EACH, {.opening = greeting, .again = newSignups(), .waitsForAnswers = true});
        Crowd loggingIn(
            siege.address(), EACH,
            {.opening = greeting, .again = always(framed({samples::login("intruder")})), .waitsForAnswers = true});
        newcomerAmid(state, siege, {&signingUp, &loggingIn});
    }
}

void serverUnderAttackOfPictureRequests(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(ASKERS_PER_ADDRESS * ADDRESSES);
        const auto photographer = siege.player("photographer");
        std::vector<std::string> ids;
        for (int seed = 1; seed <= PICTURES; ++seed) {
            const display::Bitmap photo = samples::photo(seed);
            ids.push_back(photographer->call(samples::score(seed, &photo))
                              .get<net::ServerObject>("Data")
                              ->get<std::string>("DataID")
                              .value());
        }
        Crowd asking(siege.address(), ASKERS_PER_ADDRESS * ADDRESSES,
                     {.opening = framed({net::Hello{}}),
                      .again = always(framed({samples::pictures(ids)})),
                      .waitsForAnswers = true});
        newcomerAmid(state, siege, {&asking});
    }
}

void serverUnderAttackOfCostlyFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(FLOODERS_PER_ADDRESS * ADDRESSES);
        Crowd flooding(siege.address(), FLOODERS_PER_ADDRESS * ADDRESSES,
                       {.opening = framed({net::Hello{}}), .again = always(costlyFrame())});
        newcomerAmid(state, siege, {&flooding});
    }
}

BENCHMARK(serverUnderAttackOfWorkLeftBehind)->Apply(once);
BENCHMARK(serverUnderAttackOfLoginLoops)->Apply(once);
BENCHMARK(serverUnderAttackOfPictureRequests)->Apply(once);
BENCHMARK(serverUnderAttackOfCostlyFrames)->Apply(once);

} // namespace
} // namespace bench
