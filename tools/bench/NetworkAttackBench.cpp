// Attacks from one network that shows the server many address groups, each on a fresh server with its defaults: 250
// addresses of the IPv4 127.3.0.0/24, or /64s of the IPv6 fd00::/48. The IPv6 attacks run in a private network
// namespace, where the machine allows one, and are skipped with a label that says so where it does not; there the
// server listens on all addresses with a certificate, so that the /48's clients speak TLS. While an attack goes on, a
// household on 127.0.0.1, another network, comes now and then: each time a new player signs up, logs in, joins the
// room and posts a photo score, and beside it the owner of the idle player's account, which signed up and logged in
// from there at the start, logs in again. A wait of more than 90 s is given up and counts -1. They take about 6
// minutes together, and about 4 when every wait is within 5 s; they run with --benchmark_filter=serverUnderAttack.
//
// Targets, in the order of the benchmarks; each new player is done, and each owner logged in, within 5 s:
// - 250 addresses of the /24, one connection at a time each, that connect, sign up, close and come again; the
//   household comes half a second after they start, and the attack stops at 60 s at the latest;
// - 4 connections at a time from the /48, each from a /64 never seen before, that log in once to each of 8 accounts of
//   the attackers' (a hash each time) and close; the household comes four times, 10 s apart from 2 s on, and the
//   attack stops at 45 s;
// - the same with 256 connections at a time: the household comes at 2 s, and the attack stops at 60 s at the latest;
// - the same, taking 1,024 /64s of the /48 in turn, for 125 s: the household comes every 10 s from 2 s on;
// - 16 connections at a time from the /48, each from a /64 never seen before, that sign up once and close, for 60 s:
//   200 accounts are made at most, the network's pace for an hour, and then 20 sign-ups in a row from 127.0.0.10 all
//   succeed.
// An attack with a household stops early once the household's players are all done. Under each, the server stays up,
// resident memory grows by 256 MiB at most, and a player idle in the room from the start is still answered at the end.

#include "tests/testserver/Samples.h"
#include "tools/bench/Arrivals.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/PrivateNetwork.h"
#include "tools/bench/Siege.h"

namespace bench {
namespace {

using namespace testserver;

/// After which a player of the household gives up.
constexpr auto LONG_WAIT = 90s;
/// Of an attack that stops once the household is done, so that a wait that lasts until then shows as such.
constexpr auto AT_MOST = 60s;
/// For each run in the private network.
constexpr auto BOUND = 300s;
constexpr Setting ON_THE_NETWORK{.listensEverywhere = true};
/// Besides the attackers: the household's players, of whom all may be waiting at once.
constexpr int PLAYERS = 32;

const Origins SLASH_24{"127.3.0.1", 250};
/// Every /64 of the /48 but its first, where the server is, and its last, where the attackers' accounts are made.
const Origins NEVER_SEEN{.first = "fd00:0:0:1::1", .count = 0xFFFE, .lowBits = 64};
const Origins TAKEN_IN_TURN{.first = "fd00:0:0:1::1", .count = 1024, .lowBits = 64};
const std::string REGISTRAR = "fd00:0:0:ffff::1";
constexpr int ACCOUNTS = 8;

constexpr int FEW = 4;
constexpr int MANY = 256;
constexpr int SIGNERS = 16;
constexpr auto SIGNING_UP_FOR = 60s;
constexpr int IN_A_ROW = 20;
/// Beyond the attackers' network, and beyond the idle player's address, which has signed up already.
const std::string FRESH_ADDRESS = "127.0.0.10";

std::string account(int index) {
    return "tenant" + std::to_string(index);
}

/// The attackers' accounts, from the last /64 of the /48.
void signUpAccounts(Siege& siege) {
    Stranger registrar(privateServer(siege.address().port), REGISTRAR, siege.turner());
    for (int index = 0; index < ACCOUNTS; ++index)
        registrar.call(samples::signup(account(index)));
}

/// One login to each account, beginning at a different one for each connection, so that the logins side by side are
/// spread over the accounts and none is shut for having too many of them at once.
std::function<Bytes()> loginsToEachAccount() {
    return [begun = std::make_shared<int>(0), first = -1, round = 0]() mutable {
        if (first < 0)
            first = (*begun)++ % ACCOUNTS;
        return framed({samples::login(account((first + round++) % ACCOUNTS))});
    };
}

/// A greeting, then that many times what `again` makes, each once the last is answered, and then it closes.
Script greetedAnd(std::function<Bytes()> again, int rounds) {
    return {.opening = framed({net::Hello{}}), .again = std::move(again), .waitsForAnswers = true, .rounds = rounds};
}

/// The household: at each of those moments a new player comes, and its owner, who signed up and logged in at the start,
/// logs in again beside it.
std::vector<Arrival> household(const Siege& siege, const std::vector<std::chrono::milliseconds>& moments) {
    std::vector<Arrival> arrivals;
    for (std::size_t index = 1; index <= moments.size(); ++index) {
        const auto at = moments[index - 1];
        arrivals.push_back(newPlayer(siege, "newplayer" + std::to_string(index), at, LONG_WAIT));
        arrivals.push_back(owner(siege, "owner" + std::to_string(index), REGULAR, at, LONG_WAIT));
    }
    return arrivals;
}

/// Connections from the /64s of the /48, that many at a time, which log in to the attackers' accounts, one after the
/// other, and close.
void loginsFromTheNetwork(benchmark::State& state, int connections, const Origins& from,
                          std::chrono::milliseconds length, const std::vector<std::chrono::milliseconds>& moments) {
    inPrivateNetwork(state, BOUND, [&] {
        Siege siege(connections + PLAYERS, ON_THE_NETWORK);
        signUpAccounts(siege);
        std::vector<Crowd> crowds;
        crowds.emplace_back(privateServer(siege.address().port), connections,
                            greetedAnd(loginsToEachAccount(), ACCOUNTS), from);
        std::vector<Arrival> arrivals = household(siege, moments);
        playersAmid(state, siege, crowds, length, arrivals);
    });
}

void serverUnderAttackFromOneNetworkOfSignupsOneAtATime(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(SLASH_24.count + PLAYERS);
        const Script signingUp = greetedAnd(newSignups(), 1);
        std::vector<Crowd> crowds;
        crowds.reserve(SLASH_24.count);
        for (int index = 0; index < SLASH_24.count; ++index)
            crowds.emplace_back(siege.address(), 1, signingUp, Origins{SLASH_24.at(index), 1});
        std::vector<Arrival> arrivals = household(siege, {500ms});
        playersAmid(state, siege, crowds, AT_MOST, arrivals);
    }
}

void serverUnderAttackFromOneNetworkOfFewLogins(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state)
        loginsFromTheNetwork(state, FEW, NEVER_SEEN, 45s, {2s, 12s, 22s, 32s});
}

void serverUnderAttackFromOneNetworkOfManyLogins(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state)
        loginsFromTheNetwork(state, MANY, NEVER_SEEN, AT_MOST, {2s});
}

void serverUnderAttackFromOneNetworkOfLoginsInTurn(benchmark::State& state) {
    constexpr auto LENGTH = 125s;
    constexpr auto APART = 10s;
    std::vector<std::chrono::milliseconds> moments;
    for (auto at = std::chrono::milliseconds(2s); at < LENGTH; at += APART)
        moments.push_back(at);
    for ([[maybe_unused]] auto iteration : state)
        loginsFromTheNetwork(state, MANY, TAKEN_IN_TURN, LENGTH, moments);
}

void serverUnderAttackFromOneNetworkOfSignups(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        inPrivateNetwork(state, BOUND, [&] {
            Siege siege(SIGNERS, ON_THE_NETWORK);
            Crowd signingUp(privateServer(siege.address().port), SIGNERS, greetedAnd(newSignups(), 1), NEVER_SEEN);
            siege.attackWith([&] { signingUp.push(); });
            siege.keepUp(SIGNING_UP_FOR);
            siege.attackWith(nullptr);
            state.counters["signups_answered"] = signingUp.answers() - signingUp.arrivals();
            state.counters["attackers_arrived"] = signingUp.arrivals();
            signupsAfterTheLoops(state, siege, FRESH_ADDRESS, IN_A_ROW);
        });
    }
}

BENCHMARK(serverUnderAttackFromOneNetworkOfSignupsOneAtATime)->Apply(once);
BENCHMARK(serverUnderAttackFromOneNetworkOfFewLogins)->Apply(once);
BENCHMARK(serverUnderAttackFromOneNetworkOfManyLogins)->Apply(once);
BENCHMARK(serverUnderAttackFromOneNetworkOfLoginsInTurn)->Apply(once);
BENCHMARK(serverUnderAttackFromOneNetworkOfSignups)->Apply(once);

} // namespace
} // namespace bench
