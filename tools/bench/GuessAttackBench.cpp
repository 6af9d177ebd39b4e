// Wrong passwords from loopback addresses other than the owner's, each attack on a fresh server with its defaults. They
// take about 12 seconds together, and run with --benchmark_filter=serverUnderAttack.
//
// Targets, in the order of the benchmarks:
// - after five wrong passwords at an account from 127.0.0.2, its owner logs in from 127.0.0.1;
// - 300 wrong passwords at one account at the same time from 127.0.0.2, two on each of 150 connections so as to stay
//   within the ceiling of an address: the server's processor time, user and system, grows by 3 s at most until all
//   are answered.
// Under each, the server stays up and a player idle in the room from the start is still answered at the end.

#include "tests/testserver/Samples.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/Siege.h"

#include <map>

namespace bench {
namespace {

using namespace testserver;

constexpr int FEW_GUESSES = 5;
constexpr int GUESSERS = 150;
constexpr int GUESSES_EACH = 2;
constexpr auto GUESSING = 60s;
const std::string WRONG_HASH(64, 'b');

void serverUnderAttackOfWrongPasswords(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(1);
        siege.player("espresso");
        Stranger guesser(siege.address(), attackerAddress(0), siege.turner());
        int refused = 0;
        for (int guess = 0; guess < FEW_GUESSES; ++guess) {
            refused += siege.within(GIVE_UP, [&] {
                return guesser.ask<net::LoginError>(samples::login("espresso", WRONG_HASH)).message == "BADUSRPWD";
            });
        }
        state.counters["guesses_refused"] = refused;
        state.counters["owner_logged_in"] = siege.within(GIVE_UP, [&] {
            Stranger owner(siege.address(), "127.0.0.1", siege.turner());
            owner.send(samples::login("espresso"));
            return std::holds_alternative<net::Login>(nextAnswer(owner));
        });
        siege.report(state);
    }
}

void serverUnderAttackOfParallelGuesses(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(GUESSERS);
        siege.player("macchiato");
        std::vector<std::unique_ptr<Stranger>> guessers;
        guessers.reserve(GUESSERS);
        for (int index = 0; index < GUESSERS; ++index)
            guessers.push_back(std::make_unique<Stranger>(siege.address(), attackerAddress(0), siege.turner()));

        const double before = processorSeconds(siege.process());
        const Bytes guesses = framed(std::vector<net::Request>(GUESSES_EACH, samples::login("macchiato", WRONG_HASH)));
        for (const auto& guesser : guessers)
            guesser->sendBytes(*guesses);
        std::map<std::string, int> answers;
        siege.gather(
            guessers, GUESSES_EACH,
            [&](std::size_t, const net::Reply& reply) {
                const auto* error = std::get_if<net::LoginError>(&reply);
                ++answers[error ? error->message : "other"];
            },
            GUESSING);
        state.counters["server_cpu_s"] = processorSeconds(siege.process()) - before;
        for (const auto& [answer, count] : answers)
            state.counters["answered_" + answer] = count;
        siege.report(state);
    }
}

BENCHMARK(serverUnderAttackOfWrongPasswords)->Apply(once);
BENCHMARK(serverUnderAttackOfParallelGuesses)->Apply(once);

} // namespace
} // namespace bench
