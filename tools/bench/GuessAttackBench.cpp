// Wrong passwords from loopback addresses other than the owner's, each attack on a fresh server with its defaults. They
// take about 10 seconds together, and run with --benchmark_filter=serverUnderAttack.
//
// Targets, in the order of the benchmarks:
// - after five wrong passwords at an account from 127.0.0.2, its owner logs in from 127.0.0.1;
// - 300 wrong passwords at one account at the same time from 127.0.0.2, two on each of 150 connections so as to stay
//   within the ceiling of an address: the server's processor time, user and system, grows by 3 s at most until all
//   are answered;
// - an owner logs in from 127.0.0.1, and then 10 addresses, 127.0.0.2 to 127.0.0.11, send five wrong passwords each
//   at its account at the same time, which is the limit for all addresses together: all are checked and found wrong,
//   a login from 127.0.0.12 is refused as locked, and the owner logs in from 127.0.0.1 as before.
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
/// Each stays at its own limit, and together they reach the limit of the account.
constexpr int OWNER_GUESSERS = 10;
constexpr auto GUESSING = 60s;
const std::string WRONG_HASH(64, 'b');

/// What the right password at the account from that address comes to: "in", the login error, or nothing when it is not
/// answered within the bound.
std::string rightPasswordFrom(Siege& siege, const std::string& address, const std::string& name) {
    std::string outcome;
    siege.within(GIVE_UP, [&] {
        Stranger client(siege.address(), address, siege.turner());
        client.send(samples::login(name));
        const net::Reply reply = nextAnswer(client);
        const auto* error = std::get_if<net::LoginError>(&reply);
        outcome = error ? error->message : std::holds_alternative<net::Login>(reply) ? "in" : "other";
        return true;
    });
    return outcome;
}

/// So many greeted connections, from the first of the attackers' addresses in turn.
std::vector<std::unique_ptr<Stranger>> guessers(Siege& siege, int count, int addresses) {
    std::vector<std::unique_ptr<Stranger>> connected;
    connected.reserve(count);
    for (int index = 0; index < count; ++index)
        connected.push_back(
            std::make_unique<Stranger>(siege.address(), attackerAddress(index, addresses), siege.turner()));
    return connected;
}

/// Sends so many wrong passwords at the account on every connection at once, and counts the answers by their kind
/// until all have come.
void guessAtOnce(Siege& siege, const std::vector<std::unique_ptr<Stranger>>& guessers, const std::string& name,
                 int each, benchmark::State& state) {
    const Bytes guesses = framed(std::vector<net::Request>(each, samples::login(name, WRONG_HASH)));
    for (const auto& guesser : guessers)
        guesser->sendBytes(*guesses);
    std::map<std::string, int> answers;
    siege.gather(
        guessers, each,
        [&](std::size_t, const net::Reply& reply) {
            const auto* error = std::get_if<net::LoginError>(&reply);
            ++answers[error ? error->message : "other"];
        },
        GUESSING);
    for (const auto& [answer, count] : answers)
        state.counters["answered_" + answer] = count;
}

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
        state.counters["owner_logged_in"] = rightPasswordFrom(siege, "127.0.0.1", "espresso") == "in" ? 1 : 0;
        siege.report(state);
    }
}

void serverUnderAttackOfParallelGuesses(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(GUESSERS);
        siege.player("macchiato");
        const auto connected = guessers(siege, GUESSERS, 1);
        const double before = processorSeconds(siege.process());
        guessAtOnce(siege, connected, "macchiato", GUESSES_EACH, state);
        state.counters["server_cpu_s"] = processorSeconds(siege.process()) - before;
        siege.report(state);
    }
}

void serverUnderAttackOfGuessesAtAnOwner(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(OWNER_GUESSERS);
        siege.player("ristretto");
        guessAtOnce(siege, guessers(siege, OWNER_GUESSERS, OWNER_GUESSERS), "ristretto", FEW_GUESSES, state);
        // From the address after theirs, where nobody has logged in.
        const std::string stranger = attackerAddress(OWNER_GUESSERS, OWNER_GUESSERS + 1);
        state.counters["stranger_locked_out"] =
            rightPasswordFrom(siege, stranger, "ristretto") == "USRLOCKEDOUT" ? 1 : 0;
        state.counters["owner_logged_in"] = rightPasswordFrom(siege, "127.0.0.1", "ristretto") == "in" ? 1 : 0;
        siege.report(state);
    }
}

BENCHMARK(serverUnderAttackOfWrongPasswords)->Apply(once);
BENCHMARK(serverUnderAttackOfParallelGuesses)->Apply(once);
BENCHMARK(serverUnderAttackOfGuessesAtAnOwner)->Apply(once);

} // namespace
} // namespace bench
