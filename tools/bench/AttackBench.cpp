// The server, the real program with its usual limits, under attack from eight loopback addresses at once, with players
// beside the attackers: a thousand requests of a mebibyte sent all but their last byte, two hundred clients that ask
// for a picture again and again and never read, and floods of tracking. It takes about 45 seconds, so it runs only
// when asked for: --benchmark_filter=serverUnderAttack.
//
// Targets: resident memory grows by 256 MiB at most; tracking.db stays under 4 MiB; a new player signs up and posts a
// photo score within 5 s; at most a tenth of the half-sent connections are still open after 40 s.

#include "tests/testserver/Peer.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/ServerProcess.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"
#include "tools/rig/TemporaryFolder.h"

#include <list>
#include <thread>

namespace bench {
namespace {

using namespace testserver;
using namespace std::chrono_literals;

constexpr int HALF_SENDERS = 1000;
constexpr int HOARDERS = 200;
constexpr int HOARDED_REQUESTS = 3;
constexpr int FLOODERS = ADDRESSES;
constexpr int FLOOD_BATCHES = 60;
constexpr int FLOOD_EVENTS = 100;
constexpr std::size_t FLOOD_TEXT = 8U << 10U;

constexpr auto WATCH = 40s;
constexpr auto NEWCOMER_AFTER = 5s;
constexpr auto SAMPLE_INTERVAL = 200ms;

net::Request flood() {
    net::ServerObject event = samples::trackedEvent();
    event.put("DataVar", std::string(FLOOD_TEXT, 'x'));
    return net::ExtensionRequest{
        "gamecachedtrackingreq",
        {{"VID", -1}, {"Array", net::ServerArray(FLOOD_EVENTS, event)}, {"IsCurrentVisit", true}}};
}

void serverUnderAttack(benchmark::State& state) {
    allowFiles(HALF_SENDERS + HOARDERS + FLOODERS);
    const display::Bitmap photo = samples::photo();
    for ([[maybe_unused]] auto iteration : state) {
        const drive::TemporaryFolder data;
        const auto program = ServerProcess::serving(data.path());
        const std::string process = std::to_string(program.id());
        net::EventLoop loop;

        // A player who stays all evening, idle in the room, and whose photo the attackers ask for.
        Peer regular(loop, program.address());
        regular.call(samples::signup("barista"));
        regular.ask<net::Login>(samples::login("barista"));
        const std::string photoId = regular.call(samples::score(500, &photo))
                                        .get<net::ServerObject>("Data")
                                        ->get<std::string>("DataID")
                                        .value();
        regular.ask<net::RoomJoin>(net::JoinRoomRequest{samples::GAME});
        state.counters["resident_before_MB"] = residentMegabytes(process);

        const Bytes silent = halfSent(false);
        const Bytes greeted = halfSent(true);
        // The same picture, eight times over.
        const Bytes asks = greetingAnd(samples::pictures(std::vector<std::string>(8, photoId)), HOARDED_REQUESTS);
        const Bytes floods = greetingAnd(flood(), FLOOD_BATCHES);

        const auto start = std::chrono::steady_clock::now();
        std::list<Attacker> halfSenders;
        std::list<Attacker> others;
        for (int index = 0; index < HALF_SENDERS; ++index)
            halfSenders.emplace_back(program.address(), attackerAddress(index),
                                     Script{index % 2 == 0 ? greeted : silent});
        for (int index = 0; index < HOARDERS; ++index)
            others.emplace_back(program.address(), attackerAddress(index), Script{asks});
        for (int index = 0; index < FLOODERS; ++index)
            others.emplace_back(program.address(), attackerAddress(index), Script{floods});
        const auto attack = [&] {
            for (Attacker& attacker : halfSenders)
                attacker.push();
            for (Attacker& attacker : others)
                attacker.push();
        };

        std::optional<double> newcomerMillis;
        auto nextSample = start;
        double peak = 0;
        while (std::chrono::steady_clock::now() - start < WATCH) {
            attack();
            if (const auto now = std::chrono::steady_clock::now(); now >= nextSample) {
                peak = std::max(peak, residentMegabytes(process));
                nextSample = now + SAMPLE_INTERVAL;
            }
            if (!newcomerMillis && std::chrono::steady_clock::now() - start >= NEWCOMER_AFTER) {
                const Stopwatch stopwatch;
                Peer newcomer(loop, program.address(), attack);
                newcomer.call(samples::signup("newcomer"));
                newcomer.ask<net::Login>(samples::login("newcomer"));
                newcomer.call(samples::score(400, &photo));
                newcomerMillis = stopwatch.millis();
            }
            std::this_thread::yield();
        }

        state.counters["resident_peak_MB"] = std::max(peak, peakResidentMegabytes(process));
        state.counters["resident_growth_MB"] =
            state.counters["resident_peak_MB"] - state.counters["resident_before_MB"];
        state.counters["newcomer_ms"] = newcomerMillis.value_or(-1);
        state.counters["half_sent_open_at_40s"] = static_cast<double>(
            std::ranges::count_if(halfSenders, [](Attacker& attacker) { return !attacker.isClosed(); }));
        state.counters["tracking_MB"] = fileMegabytes({data.path() / "tracking.db", data.path() / "tracking.db-wal"});
        // It hears of the newcomer's score first.
        regular.send(samples::salt("nobody"));
        std::optional<net::Reply> reply;
        do
            reply = regular.next();
        while (reply && !std::holds_alternative<net::ExtensionResponse>(*reply));
        state.counters["regular_served"] = reply ? 1 : 0;
    }
}

BENCHMARK(serverUnderAttack)->Apply(once);

} // namespace
} // namespace bench
