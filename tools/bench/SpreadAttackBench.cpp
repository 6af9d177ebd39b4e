// Attacks from many loopback addresses at once, of 127.1.0.0/16, each on a fresh server with its defaults. Then a new
// player from 127.0.0.1 signs up, logs in, joins the room and posts a photo score; a wait of more than 60 s is given up
// and counts -1. They take about 3 minutes together while the new player waits half a minute, and less than one when
// it is done within 5 s; they run with --benchmark_filter=serverUnderAttack.
//
// Targets, in the order of the benchmarks; for each the new player is done within 5 s:
// - 16 addresses that hold 256 greeted connections each, idle, and come back when closed;
// - 256 addresses with 2 connections each that sign up over and over;
// - the same, that log in over and over, to 16 accounts in turn (a hash each time, and never enough side by side to
//   shut an account), which were made from the new player's address just before;
// - the same, that ask for 8 different pictures at a time, and read them;
// - 256 addresses with 12 connections each that send a greeting and all but the last byte of a mebibyte's frame, and
//   come back when closed;
// - on a server with a certificate, 256 addresses with 12 connections each that send one recorded TLS ClientHello,
//   and come back as soon as the server has answered, or closed them: the new player speaks TLS.
// Under each, the server stays up, resident memory grows by 256 MiB at most, and a player idle in the room from the
// start is still answered at the end.

#include "tests/testserver/Samples.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/Siege.h"

namespace bench {
namespace {

using namespace testserver;

constexpr const char* FIRST = "127.1.0.0";
constexpr int MANY = 256;
constexpr int IDLE_ADDRESSES = 16;
/// What one address may hold.
constexpr int IDLE_EACH = 256;
constexpr int LOOPS_EACH = 2;
constexpr int LOGIN_ACCOUNTS = 16;
constexpr int PICTURES = 8;
constexpr int HALF_SENT_EACH = 12;
constexpr int HELLOS_EACH = 12;
constexpr auto LONG_WAIT = 60s;

/// Logins to the accounts of loginAccounts() in turn.
std::function<Bytes()> loginsInTurn() {
    return [count = std::make_shared<int>(0)] {
        return framed({samples::login("intruder" + std::to_string(++*count % LOGIN_ACCOUNTS))});
    };
}

/// From the new player's address, as a household's accounts would be: that address has used the server just before the
/// attack, and its new player must not wait for that.
void signUpLoginAccounts(Siege& siege) {
    Stranger registrar(siege.address(), "127.0.0.1", siege.turner());
    for (int account = 0; account < LOGIN_ACCOUNTS; ++account)
        registrar.call(samples::signup("intruder" + std::to_string(account)));
}

/// A crowd of that many connections from each of so many addresses, which come back when closed.
Crowd crowdOf(const Siege& siege, int addresses, int each, Script script) {
    return {siege.address(), addresses * each, std::move(script), Origins{FIRST, addresses}};
}

Script greetedAnd(std::function<Bytes()> again) {
    return {.opening = framed({net::Hello{}}), .again = std::move(again), .waitsForAnswers = true};
}

void serverUnderAttackFromManyAddressesOfIdleConnections(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(IDLE_ADDRESSES * IDLE_EACH);
        Crowd idle = crowdOf(siege, IDLE_ADDRESSES, IDLE_EACH, {.opening = framed({net::Hello{}})});
        newcomerAmid(state, siege, {&idle}, LONG_WAIT);
        state.counters["attackers_arrived"] = idle.arrivals();
    }
}

void serverUnderAttackFromManyAddressesOfSignupLoops(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(MANY * LOOPS_EACH);
        Crowd signingUp = crowdOf(siege, MANY, LOOPS_EACH, greetedAnd(newSignups()));
        newcomerAmid(state, siege, {&signingUp}, LONG_WAIT);
    }
}

void serverUnderAttackFromManyAddressesOfLoginLoops(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(MANY * LOOPS_EACH);
        signUpLoginAccounts(siege);
        Crowd loggingIn = crowdOf(siege, MANY, LOOPS_EACH, greetedAnd(loginsInTurn()));
        newcomerAmid(state, siege, {&loggingIn}, LONG_WAIT);
    }
}

void serverUnderAttackFromManyAddressesOfPictureRequests(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(MANY * LOOPS_EACH);
        const std::vector<std::string> ids = photographs(siege, PICTURES);
        Crowd asking = crowdOf(siege, MANY, LOOPS_EACH, greetedAnd(always(framed({samples::pictures(ids)}))));
        newcomerAmid(state, siege, {&asking}, LONG_WAIT);
    }
}

void serverUnderAttackFromManyAddressesOfHalfSentFrames(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(MANY * HALF_SENT_EACH);
        Crowd halfSending = crowdOf(siege, MANY, HALF_SENT_EACH, {.opening = halfSent(true)});
        newcomerAmid(state, siege, {&halfSending}, LONG_WAIT);
    }
}

void serverUnderAttackFromManyAddressesOfReplayedHellos(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(MANY * HELLOS_EACH, {.isSecure = true});
        Crowd replaying =
            crowdOf(siege, MANY, HELLOS_EACH, {.opening = clientHello(), .rounds = 0, .awaitsReply = true});
        newcomerAmid(state, siege, {&replaying}, LONG_WAIT, true);
        state.counters["hellos"] = replaying.arrivals();
    }
}

BENCHMARK(serverUnderAttackFromManyAddressesOfIdleConnections)->Apply(once);
BENCHMARK(serverUnderAttackFromManyAddressesOfSignupLoops)->Apply(once);
BENCHMARK(serverUnderAttackFromManyAddressesOfLoginLoops)->Apply(once);
BENCHMARK(serverUnderAttackFromManyAddressesOfPictureRequests)->Apply(once);
BENCHMARK(serverUnderAttackFromManyAddressesOfHalfSentFrames)->Apply(once);
BENCHMARK(serverUnderAttackFromManyAddressesOfReplayedHellos)->Apply(once);

} // namespace
} // namespace bench
