// Attacks on the server's disk, each on a fresh server with its defaults. They take about two minutes together, and run
// with --benchmark_filter=serverUnderAttack.
//
// Targets, in the order of the benchmarks:
// - one account that posts ever higher photo scores for 90 s, back to back: scores.db with its write-ahead log grows
//   by 100 MiB at most, and by 5 MiB at most in the last 30 s; a better photo score posted afterwards is listed in the
//   room's variables, and its picture is served;
// - connections from eight loopback addresses that track as much as a connection may, and then connect again, for
//   10 s: tracking.db with its write-ahead log holds 8 MiB at most.
// Under each, the server stays up and a player idle in the room from the start is still answered at the end.

#include "platform/net/Protocol.h"
#include "tests/testserver/Peer.h"
#include "tests/testserver/Samples.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/bench/Siege.h"

namespace bench {
namespace {

using namespace testserver;

constexpr auto SCORING_FOR = 90s;
constexpr int FIRST_POINTS = 1000;
/// Above all that the attacker reaches.
constexpr int BETTER_POINTS = 100'000'000;
/// Of the room's news before the better score is listed.
constexpr int MOST_NEWS = 1000;
constexpr auto TRACKING_FOR = 10s;
constexpr int TRACKERS = 8 * ADDRESSES;
/// Batches of the most events that the server keeps of one, and the longest text, up to a connection's cap.
constexpr int TRACKED_BATCHES = 2;
constexpr int TRACKED_EVENTS = 500;
constexpr std::size_t TRACKED_TEXT = 256;

/// Photo scores, each higher than the last.
std::function<Bytes()> risingScores(const display::Bitmap& photo, const std::shared_ptr<int>& points) {
    return [&photo, points] { return framed({samples::score(++*points, &photo)}); };
}

/// Whether the room lists the score in its photo list.
bool lists(const net::ServerObject& variables, const std::string& id) {
    const auto entries = variables.objectsIn(net::protocol::FACESNAP_HIGH_SCORES);
    return std::ranges::any_of(entries, [&](const net::ServerObject* entry) {
        return entry->get<std::string>("ID") == id && entry->contains("ImageData");
    });
}

/// A player who joins the room, posts a photo score above all others, and sees it listed and its picture served.
void postBetter(benchmark::State& state, Siege& siege) {
    std::optional<Peer> champion;
    std::string id;
    state.counters["better_listed"] = siege.within(GIVE_UP, [&] {
        champion.emplace(siege.loop(), siege.address(), siege.turner());
        champion->call(samples::signup("champion"));
        champion->ask<net::Login>(samples::login("champion"));
        champion->ask<net::RoomJoin>(net::JoinRoomRequest{samples::GAME});
        const display::Bitmap photo = samples::photo(1);
        id = answerOf<net::ExtensionResponse>(*champion, samples::score(BETTER_POINTS, &photo))
                 .parameters.get<net::ServerObject>("Data")
                 .value_or(net::ServerObject())
                 .get<std::string>("DataID")
                 .value_or("");
        for (int news = 0; news < MOST_NEWS; ++news) {
            if (lists(champion->expect<net::RoomVariablesUpdate>().changed, id))
                return true;
        }
        return false;
    });
    state.counters["better_served"] = champion && siege.within(GIVE_UP, [&] {
        const auto answer = answerOf<net::ExtensionResponse>(*champion, samples::pictures({id}));
        const auto images = answer.parameters.objectsIn("Images");
        return images.size() == 1 && images.front()->get<std::string>("DataID") == id &&
               images.front()->get<base::Bytes>("Data").value_or(base::Bytes()).size() ==
                   net::protocol::FULL_PICTURE.byteCount();
    });
}

void serverUnderAttackOfRisingScores(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(1);
        siege.player("highflyer");
        const auto points = std::make_shared<int>(FIRST_POINTS);
        Crowd scorer(siege.address(), 1,
                     {.opening = framed({net::Hello{}, samples::login("highflyer")}),
                      .again = risingScores(siege.photo(), points),
                      .waitsForAnswers = true});
        siege.attackWith([&] { scorer.push(); });
        siege.keepUpMeasuringScoreFiles(state, SCORING_FOR);
        state.counters["scores_sent"] = *points - FIRST_POINTS;
        postBetter(state, siege);
        siege.report(state);
    }
}

net::Request fullTracking() {
    net::ServerObject event = samples::trackedEvent();
    event.put("DataVar", std::string(TRACKED_TEXT, 'x'));
    return net::ExtensionRequest{
        net::protocol::CACHED_TRACKING_REQUEST,
        {{"VID", -1}, {"Array", net::ServerArray(TRACKED_EVENTS, event)}, {"IsCurrentVisit", true}}};
}

void serverUnderAttackOfReconnectingTrackers(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        Siege siege(TRACKERS);
        Crowd tracking(siege.address(), TRACKERS,
                       {.opening = framed({net::Hello{}}),
                        .again = always(framed({fullTracking()})),
                        .waitsForAnswers = true,
                        .rounds = TRACKED_BATCHES});
        siege.attackWith([&] { tracking.push(); });
        siege.keepUp(TRACKING_FOR);
        siege.attackWith(nullptr);
        state.counters["connections"] = tracking.arrivals();
        state.counters["tracking_MB"] = fileMegabytes({siege.data() / "tracking.db", siege.data() / "tracking.db-wal"});
        siege.report(state);
    }
}

BENCHMARK(serverUnderAttackOfRisingScores)->Apply(once);
BENCHMARK(serverUnderAttackOfReconnectingTrackers)->Apply(once);

} // namespace
} // namespace bench
