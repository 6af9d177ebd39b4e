// How long a client waits for a busy server. The server is the real program in a process of its own, so each side
// needs one file descriptor for each client, which fits the usual limit of 1,024.

#include "tests/testserver/Peer.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/ServerProcess.h"
#include "tests/testserver/TestServer.h"

#include <SQLiteCpp/Database.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <list>

namespace {

using namespace testserver;

constexpr int CLIENTS = 1000;
/// Of those, how many log in over and over when the benchmark asks for it.
constexpr int LOGGING_IN = 16;
constexpr int SCORES = 100'000;
constexpr int LISTED_POINTS = 1'000'000;
constexpr int REQUESTS = 400;

std::string regular(std::size_t index) {
    return "regular" + std::to_string(index);
}

/// One user, whose photo scores fill the list, and a long tail of plain scores of others, each of whom keeps its best
/// hundred as the server would.
void fill(const std::filesystem::path& data, net::EventLoop& loop) {
    {
        const auto program = ServerProcess::serving(data);
        Peer peer(loop, program.address());
        peer.call(samples::signup("barista"));
        // One for each who logs in over and over, since logins to one account side by side would shut it.
        for (int account = 0; account < LOGGING_IN; ++account)
            peer.call(samples::signup(regular(account)));
        peer.ask<net::Login>(samples::login("barista"));
        const display::Bitmap photo = samples::photo();
        for (int count = 0; count < server::GameRoom::LIST_LENGTH; ++count)
            peer.call(samples::score(LISTED_POINTS, &photo));
    }
    SQLite::Database scores((data / "scores.db").string(), SQLite::OPEN_READWRITE);
    SQLite::Statement others(scores, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                                     "INSERT INTO users (name, email, password_salt, scrypt_salt, scrypt_cost, "
                                     "scrypt_key) SELECT 'other' || i, 'other' || i || '@example.com', '', x'', 0, x'' "
                                     "FROM n");
    others.bind(1, SCORES / server::Database::SCORES_PER_ACCOUNT);
    others.exec();
    SQLite::Statement tail(scores, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                                   "INSERT INTO scores (user, points, date) SELECT 2 + i % ?2, 1 + i * 7919 % ?1, 0 "
                                   "FROM n");
    tail.bind(1, SCORES);
    tail.bind(2, SCORES / server::Database::SCORES_PER_ACCOUNT);
    tail.exec();
}

class BusyServer {
public:
    explicit BusyServer(bool withLogins) {
        fill(_data.path(), _loop);
        // They all come from one address.
        _program.emplace(std::vector<std::string>{"--port", "0", "--data", _data.path(),
                                                  "--max-connections-per-address", std::to_string(CLIENTS)});
        while (_crowd.size() < CLIENTS - 1)
            enter(_crowd.emplace_back(_loop, _program->address()), samples::guestLogin());
        enter(_probe.emplace(_loop, _program->address(), [this] { keepLoggingIn(); }), samples::login("barista"));

        for (auto peer = _crowd.begin(); withLogins && _loggingIn.size() < LOGGING_IN; ++peer)
            _loggingIn.emplace_back(&*peer)->send(samples::login(regular(_loggingIn.size() - 1)));
    }

    /// The client whose waits are measured.
    Peer& probe() { return *_probe; }

private:
    static void enter(Peer& peer, const net::LoginRequest& login) {
        peer.ask<net::Login>(login);
        peer.ask<net::RoomJoin>(net::JoinRoomRequest{samples::GAME});
    }

    void keepLoggingIn() {
        for (std::size_t index = 0; index < _loggingIn.size(); ++index) {
            if (Peer& peer = *_loggingIn[index]; peer.hasNews()) {
                peer.expect<net::Login>();
                peer.send(samples::login(regular(index)));
            }
        }
    }

    drive::TemporaryFolder _data;
    net::EventLoop _loop;
    std::optional<ServerProcess> _program;
    std::list<Peer> _crowd;
    std::vector<Peer*> _loggingIn;
    std::optional<Peer> _probe;
};

void serverAnswers(benchmark::State& state, net::Request (*makeRequest)()) {
    BusyServer busy(state.range(0) != 0);
    const net::Request request = makeRequest();
    std::vector<double> millis;
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = std::chrono::steady_clock::now();
        busy.probe().send(request);
        benchmark::DoNotOptimize(busy.probe().next().value());
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(millis.begin(), millis.end());
    state.counters["p99_ms"] = millis[millis.size() * 99 / 100];
    state.counters["max_ms"] = millis.back();
}

net::Request join() {
    return net::JoinRoomRequest{samples::GAME};
}

/// The lowest there is, whose rank takes the longest to count.
net::Request unlistedScore() {
    return samples::score(1);
}

net::Request unlistedPhotoScore() {
    const display::Bitmap photo = samples::photo();
    return samples::score(1, &photo);
}

void withAndWithoutLogins(benchmark::internal::Benchmark* runs) {
    runs->ArgName("logins")->Arg(0)->Arg(1)->Iterations(REQUESTS)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(serverAnswers, join, join)->Apply(withAndWithoutLogins);
BENCHMARK_CAPTURE(serverAnswers, score, unlistedScore)->Apply(withAndWithoutLogins);
BENCHMARK_CAPTURE(serverAnswers, photoScore, unlistedPhotoScore)->Apply(withAndWithoutLogins);

} // namespace
