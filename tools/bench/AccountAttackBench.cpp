// What ordinary requests make the server keep: the scores of one account, and the accounts that eight loopback
// addresses sign up. Each attack meets a fresh server with its defaults. They take about two and a half minutes
// together, and run with --benchmark_filter=serverUnderAttack.
//
// Targets, in the order of the benchmarks:
// - one account on one connection pipelines scores without a photo for 60 s, its best one first: scores.db with its
//   write-ahead log grows by 8 MiB at most, and by 0.25 MiB at most in the last 30 s, and the best score is listed;
// - 4 connections from each of the eight addresses sign up over and over for 60 s: 400 accounts are made at most, and
//   then 20 sign-ups in a row from a fresh address all succeed.
// Under each, the server stays up and a player idle in the room from the start is still answered at the end.

#include "platform/net/Protocol.h"
#include "tests/testserver/Samples.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/Siege.h"

namespace bench {
namespace {

using namespace testserver;

constexpr auto POSTING_FOR = 60s;
/// Sent before the first answer is read.
constexpr int PIPELINED = 16;
constexpr int BEST_POINTS = 1'000'000;
/// Of the points below the best, so that they wander.
constexpr std::int64_t POINTS_STEP = 7919;
constexpr auto SIGNING_UP_FOR = 60s;
constexpr int SIGNERS = 4 * ADDRESSES;
constexpr int IN_A_ROW = 20;
/// Beyond the attackers' addresses.
const std::string FRESH_ADDRESS = "127.0.0.10";

/// Photoless scores that wander below the best, never twice the same in a row.
std::function<Bytes()> wanderingScores(const std::shared_ptr<int>& count) {
    return [count] {
        const auto points = 1 + (++*count * POINTS_STEP) % (BEST_POINTS - 1);
        return framed({samples::score(static_cast<int>(points))});
    };
}

/// The greeting, the login, the best score and then wandering ones, all at once.
Bytes pipelinedOpening(const std::string& name, const std::function<Bytes()>& wandering) {
    std::string bytes = *framed({net::Hello{}, samples::login(name), samples::score(BEST_POINTS)});
    for (int sent = 1; sent < PIPELINED; ++sent)
        bytes += *wandering();
    return std::make_shared<const std::string>(std::move(bytes));
}

/// Whether a guest who joins the room finds the score in its list.
bool isListed(Siege& siege, const std::string& name, int points) {
    return siege.within(GIVE_UP, [&] {
        Stranger guest(siege.address(), "127.0.0.1", siege.turner());
        guest.ask<net::Login>(samples::guestLogin());
        const net::ServerObject variables =
            answerOf<net::RoomJoin>(guest, net::JoinRoomRequest{samples::GAME}).variables;
        const auto entries = variables.objectsIn(net::protocol::HIGH_SCORES);
        return std::ranges::any_of(entries, [&](const net::ServerObject* entry) {
            return entry->get<std::string>("Username") == name && entry->get<int>("Score") == points;
        });
    });
}

void serverUnderAttackOfPipelinedScores(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(1);
        siege.player("pipeliner");
        const auto count = std::make_shared<int>(0);
        const auto wandering = wanderingScores(count);
        Crowd scorer(
            siege.address(), 1,
            {.opening = pipelinedOpening("pipeliner", wandering), .again = wandering, .waitsForAnswers = true});
        siege.attackWith([&] { scorer.push(); });
        siege.keepUpMeasuringScoreFiles(state, POSTING_FOR);
        // Less the greeting's and the login's.
        state.counters["scores_answered"] = scorer.answers() - 2 * scorer.arrivals();
        state.counters["best_listed"] = isListed(siege, "pipeliner", BEST_POINTS) ? 1 : 0;
        siege.report(state);
    }
}

void serverUnderAttackOfSignupLoops(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(SIGNERS);
        Crowd signingUp(siege.address(), SIGNERS,
                        {.opening = framed({net::Hello{}}), .again = newSignups(), .waitsForAnswers = true});
        siege.attackWith([&] { signingUp.push(); });
        siege.keepUp(SIGNING_UP_FOR);
        siege.attackWith(nullptr);
        state.counters["signups_answered"] = signingUp.answers() - signingUp.arrivals();
        signupsAfterTheLoops(state, siege, FRESH_ADDRESS, IN_A_ROW);
    }
}

BENCHMARK(serverUnderAttackOfPipelinedScores)->Apply(once);
BENCHMARK(serverUnderAttackOfSignupLoops)->Apply(once);

} // namespace
} // namespace bench
