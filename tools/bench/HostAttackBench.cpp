// Attacks from one IPv6 host, which holds a whole /64 and binds any address of it, each on a fresh server with its
// defaults that listens on all addresses with a certificate, so that the host's clients speak TLS. They run in a
// private network namespace, where the machine allows one, and are skipped with a label that says so where it does not;
// the new player and the idle player come from 127.0.0.1. They take about 10 seconds together, or 20 on a server that
// counts each IPv6 address whole, and run with --benchmark_filter=serverUnderAttack.
//
// Targets, in the order of the benchmarks:
// - 300 connections from 300 addresses of the /64, each greeted: at most 256 held;
// - 20 wrong passwords at one account, one after the other, each from an address of its own in the /64: the sixth and
//   later are refused as locked (USRLOCKEDOUT), without a hash, so the first five alone are hashed;
// - 64 addresses of the /64 that sign up over and over on a connection each: the new player signs up, logs in, joins
//   the room and posts a photo score within 5 s; a wait of more than 60 s is given up and counts -1.
// Under each, the server stays up, resident memory grows by 256 MiB at most, and a player idle in the room from the
// start is still answered at the end.

#include "tests/testserver/Samples.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/PrivateNetwork.h"
#include "tools/bench/Siege.h"

#include <map>

namespace bench {
namespace {

using namespace testserver;

/// For each run in the private network.
constexpr auto BOUND = 150s;
constexpr Setting ON_THE_NETWORK{.listensEverywhere = true};
constexpr int CONNECTIONS = 300;
/// Until all have been answered or closed.
constexpr auto GREETING = 30s;
/// For the server to close any that it would not keep.
constexpr auto SETTLING = 1s;
constexpr int GUESSES = 20;
const std::string WRONG_HASH(64, 'b');
constexpr int SIGNING_UP = 64;
constexpr auto LONG_WAIT = 60s;

/// Of the host: the addresses for each attack, all in the /64.
Origins hostAddresses(int block, int count) {
    return {std::string(PRIVATE_PREFIX) + std::to_string(block) + ":0", count};
}

void serverUnderAttackFromOneHostOfConnections(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        inPrivateNetwork(state, BOUND, [&state] {
            Siege siege(CONNECTIONS, ON_THE_NETWORK);
            const Origins host = hostAddresses(1, CONNECTIONS);
            std::list<Attacker> connections;
            for (int index = 0; index < CONNECTIONS; ++index)
                connections.emplace_back(privateServer(siege.address().port), host.at(index),
                                         Script{.opening = framed({net::Hello{}}), .waitsForAnswers = true});
            siege.attackWith([&] {
                for (Attacker& connection : connections)
                    connection.push();
            });
            siege.within(GREETING, [&] {
                while (!std::ranges::all_of(connections, [](const Attacker& connection) {
                    return connection.answers() > 0 || connection.wasClosed();
                }))
                    siege.turn();
                return true;
            });
            siege.keepUp(SETTLING);
            state.counters["connections"] = CONNECTIONS;
            state.counters["greeted"] = static_cast<double>(std::ranges::count_if(
                connections, [](const Attacker& connection) { return connection.answers() > 0; }));
            state.counters["held"] = static_cast<double>(
                std::ranges::count_if(connections, [](const Attacker& connection) { return !connection.wasClosed(); }));
            siege.report(state);
        });
    }
}

void serverUnderAttackFromOneHostOfWrongPasswords(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        inPrivateNetwork(state, BOUND, [&state] {
            Siege siege(1, ON_THE_NETWORK);
            siege.player("espresso");
            const Origins host = hostAddresses(2, GUESSES);
            std::map<std::string, int> answers;
            int firstLocked = 0;
            const double before = processorSeconds(siege.process());
            for (int guess = 0; guess < GUESSES; ++guess) {
                std::string answer = "none";
                siege.within(GIVE_UP, [&] {
                    Stranger guesser(privateServer(siege.address().port), host.at(guess), siege.turner());
                    answer = guesser.ask<net::LoginError>(samples::login("espresso", WRONG_HASH)).message;
                    return true;
                });
                ++answers[answer];
                if (answer == "USRLOCKEDOUT" && firstLocked == 0)
                    firstLocked = guess + 1;
            }
            state.counters["server_cpu_s"] = processorSeconds(siege.process()) - before;
            state.counters["first_locked"] = firstLocked;
            for (const auto& [answer, count] : answers)
                state.counters["answered_" + answer] = count;
            siege.report(state);
        });
    }
}

void serverUnderAttackFromOneHostOfSignupLoops(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        inPrivateNetwork(state, BOUND, [&state] {
            Siege siege(SIGNING_UP, ON_THE_NETWORK);
            Crowd signingUp(privateServer(siege.address().port), SIGNING_UP,
                            {.opening = framed({net::Hello{}}), .again = newSignups(), .waitsForAnswers = true},
                            hostAddresses(3, SIGNING_UP));
            newcomerAmid(state, siege, {&signingUp}, LONG_WAIT);
        });
    }
}

BENCHMARK(serverUnderAttackFromOneHostOfConnections)->Apply(once);
BENCHMARK(serverUnderAttackFromOneHostOfWrongPasswords)->Apply(once);
BENCHMARK(serverUnderAttackFromOneHostOfSignupLoops)->Apply(once);

} // namespace
} // namespace bench
