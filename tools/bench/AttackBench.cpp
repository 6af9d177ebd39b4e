// The server, the real program with its usual limits, under attack from eight loopback addresses at once, with players
// beside the attackers: a thousand requests of a mebibyte sent all but their last byte, two hundred clients that ask
// for a picture again and again and never read, and floods of tracking. It takes about 45 seconds, so it runs only
// when asked for: --benchmark_filter=serverUnderAttack.
//
// Targets: resident memory grows by 256 MiB at most; tracking.db stays under 4 MiB; a new player signs up and posts a
// photo score within 5 s; at most a tenth of the half-sent connections are still open after 40 s.

#include "platform/net/Codec.h"
#include "tests/testserver/Peer.h"
#include "tests/testserver/RawConnection.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/ServerProcess.h"
#include "tools/bench/Measuring.h"
#include "tools/rig/TemporaryFolder.h"

#include <sys/resource.h>

#include <list>
#include <thread>

namespace bench {
namespace {

using namespace testserver;
using namespace std::chrono_literals;

/// 127.0.0.2 to 127.0.0.9, so that the limit per address is not all that holds.
constexpr int ADDRESSES = 8;
constexpr int HALF_SENDERS = 1000;
constexpr int HOARDERS = 200;
constexpr int HOARDED_REQUESTS = 3;
constexpr int FLOODERS = ADDRESSES;
constexpr int FLOOD_BATCHES = 60;
constexpr int FLOOD_EVENTS = 100;
constexpr std::size_t FLOOD_TEXT = 8U << 10U;
/// Besides the attackers': the players', the pipe's, the standard streams.
constexpr rlim_t SPARE_FILES = 64;

constexpr auto WATCH = 40s;
constexpr auto NEWCOMER_AFTER = 5s;
constexpr auto SAMPLE_INTERVAL = 200ms;

using Bytes = std::shared_ptr<const std::string>;

/// A connection from one of the attackers' addresses that sends its bytes as fast as the server takes them.
class Attacker {
public:
    Attacker(const net::Address& server, int index, Bytes bytes)
        : _connection(server, "127.0.0." + std::to_string(2 + index % ADDRESSES)), _bytes(std::move(bytes)) {}

    void push() { _sent += _connection.write(std::string_view(*_bytes).substr(_sent)); }
    /// Reads what the server has sent, so only for those that are sent next to nothing.
    bool isClosed() { return _connection.isClosed(); }

private:
    RawConnection _connection;
    Bytes _bytes;
    std::size_t _sent = 0;
};

/// A length of a mebibyte, then a mebibyte less one byte, with or without a greeting first.
Bytes halfSent(bool greets) {
    std::string frame(4 + net::MAX_REQUEST_SIZE - 1, '\0');
    frame[1] = static_cast<char>(net::MAX_REQUEST_SIZE >> 16U);
    return std::make_shared<const std::string>(greets ? *net::encodeRequest(net::Hello{}) + frame : frame);
}

/// A greeting, and then the request so many times.
Bytes greetingAnd(const net::Request& request, int count) {
    std::string bytes = *net::encodeRequest(net::Hello{});
    const net::Frame frame = net::encodeRequest(request);
    for (int sent = 0; sent < count; ++sent)
        bytes += *frame;
    return std::make_shared<const std::string>(std::move(bytes));
}

net::Request flood() {
    net::ServerObject event = samples::trackedEvent();
    event.put("DataVar", std::string(FLOOD_TEXT, 'x'));
    return net::ExtensionRequest{
        "gamecachedtrackingreq",
        {{"VID", -1}, {"Array", net::ServerArray(FLOOD_EVENTS, event)}, {"IsCurrentVisit", true}}};
}

void allowFiles(rlim_t count) {
    if (rlimit limit{}; getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < count) {
        limit.rlim_cur = std::min(limit.rlim_max, count);
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

double fileMegabytes(const std::filesystem::path& file) {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    return missing ? 0 : static_cast<double>(size) / (1U << 20U);
}

void serverUnderAttack(benchmark::State& state) {
    allowFiles(HALF_SENDERS + HOARDERS + FLOODERS + SPARE_FILES);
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
            halfSenders.emplace_back(program.address(), index, index % 2 == 0 ? greeted : silent);
        for (int index = 0; index < HOARDERS; ++index)
            others.emplace_back(program.address(), index, asks);
        for (int index = 0; index < FLOODERS; ++index)
            others.emplace_back(program.address(), index, floods);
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
        state.counters["tracking_MB"] =
            fileMegabytes(data.path() / "tracking.db") + fileMegabytes(data.path() / "tracking.db-wal");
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
