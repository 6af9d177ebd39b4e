#include "tools/bench/Siege.h"

#include "platform/net/Codec.h"
#include "tests/testserver/Peer.h"
#include "tests/testserver/Samples.h"
#include "tests/testserver/Tls.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Measuring.h"

#include <SQLiteCpp/Database.h>

#include <csignal>
#include <thread>

namespace bench {
namespace {

using namespace testserver;

constexpr auto SAMPLE_INTERVAL = 200ms;
/// Of the idle player's messages, in one turn.
constexpr int REGULAR_READS = 16;
/// Before the new player comes, so that the lines are long.
constexpr auto WARM_UP = 2s;
constexpr const char* TRUST = "SSL_CERT_FILE";

/// Thrown by a turn once the bound of a wait has passed.
struct GaveUp {};

/// Of those that newSignups() names, as scores.db has them once the server has stopped.
int intrudersIn(const std::filesystem::path& data) {
    SQLite::Database scores((data / "scores.db").string());
    return scores.execAndGet("SELECT count(*) FROM users WHERE name LIKE 'intruder%'").getInt();
}

} // namespace

std::vector<std::string> Siege::arguments(const Setting& setting, const std::optional<net::Identity>& identity) {
    std::vector<std::string> arguments;
    if (setting.listensEverywhere)
        arguments = {"--listen", "::"};
    if (identity)
        arguments.insert(arguments.end(), {"--cert", identity->certificate.string(), "--key", identity->key.string()});
    return arguments;
}

Siege::Siege(int attackers, const Setting& setting)
    : _identity(setting.isSecure || setting.listensEverywhere
                    ? std::optional(makeIdentity(_keys.path() / "server", "IP:127.0.0.1"))
                    : std::nullopt),
      _program((allowFiles(attackers), ServerProcess::serving(_data.path(), arguments(setting, _identity)))),
      _address{PLAYERS_HOST, _program.address().port}, _process(std::to_string(_program.id())),
      _photo(samples::photo()) {
    if (_identity) {
        const char* before = std::getenv(TRUST);
        _trustedBefore = before ? std::optional<std::string>(before) : std::nullopt;
        setenv(TRUST, _identity->certificate.c_str(), 1);
    }
    _regular.emplace(_address, PLAYERS_HOST, turner());
    _regular->call(samples::signup(REGULAR));
    _regular->ask<net::Login>(samples::login(REGULAR));
    _regular->ask<net::RoomJoin>(net::JoinRoomRequest{samples::GAME});
    _readsRegular = true;
    markMemory();
}

Siege::~Siege() {
    if (!_trustedBefore)
        return;
    if (*_trustedBefore)
        setenv(TRUST, _trustedBefore->value().c_str(), 1);
    else
        unsetenv(TRUST);
}

void Siege::turn() {
    if (_attack)
        _attack();
    for (int reads = 0; _readsRegular && reads < REGULAR_READS && _regular->connection().nextMessage(); ++reads) {
    }
    const auto now = std::chrono::steady_clock::now();
    if (now >= _nextSample) {
        _residentPeak = std::max(_residentPeak, residentMegabytes(_process));
        _nextSample = now + SAMPLE_INTERVAL;
    }
    if (_giveUpAt && now > *_giveUpAt)
        throw GaveUp();
}

void Siege::keepUp(std::chrono::milliseconds time) {
    for (const auto end = std::chrono::steady_clock::now() + time; std::chrono::steady_clock::now() < end;) {
        turn();
        std::this_thread::yield();
    }
}

void Siege::keepUpMeasuringScoreFiles(benchmark::State& state, std::chrono::milliseconds time) {
    constexpr auto LAST_STRETCH = 30s;
    const double before = scoreFilesMegabytes();
    keepUp(time - LAST_STRETCH);
    const double beforeLastStretch = scoreFilesMegabytes();
    keepUp(LAST_STRETCH);
    attackWith(nullptr);
    const double after = scoreFilesMegabytes();
    state.counters["files_growth_MB"] = after - before;
    state.counters["files_growth_last30s_MB"] = after - beforeLastStretch;
}

bool Siege::within(std::chrono::milliseconds bound, const std::function<bool()>& wait) {
    const auto outer = _giveUpAt;
    const auto end = std::chrono::steady_clock::now() + bound;
    _giveUpAt = outer ? std::min(*outer, end) : end;
    bool isDone = false;
    try {
        isDone = wait();
    } catch (const GaveUp&) {
    } catch (const std::bad_variant_access&) {
    } catch (const std::bad_optional_access&) {
    }
    _giveUpAt = outer;
    if (outer && std::chrono::steady_clock::now() > *outer)
        throw GaveUp();
    return isDone;
}

std::unique_ptr<Stranger> Siege::player(const std::string& name) {
    auto player = std::make_unique<Stranger>(_address, PLAYERS_HOST, turner());
    player->call(samples::signup(name));
    player->ask<net::Login>(samples::login(name));
    return player;
}

double Siege::newcomerMillis(std::chrono::milliseconds bound, bool overTls) {
    const std::string name = "newcomer" + std::to_string(++_newcomers);
    net::Address server = _address;
    server.alwaysSecure = overTls;
    const Stopwatch stopwatch;
    const bool isDone = within(bound, [&] {
        Peer newcomer(_loop, server, turner());
        if (newcomer.call(samples::signup(name)).get<std::string>("ReturnValue") != "SUCCESS")
            return false;
        newcomer.ask<net::Login>(samples::login(name));
        newcomer.ask<net::RoomJoin>(net::JoinRoomRequest{samples::GAME});
        return answerOf<net::ExtensionResponse>(newcomer, samples::score(400, &_photo)).parameters.contains("Data");
    });
    return isDone ? stopwatch.millis() : -1;
}

void Siege::sendPaced(RawConnection& connection, std::string_view bytes, double bytesPerSecond) {
    const Stopwatch stopwatch;
    for (std::size_t sent = 0; sent < bytes.size() && !connection.wasClosed();) {
        const auto due = std::min(bytes.size(), static_cast<std::size_t>(stopwatch.millis() * bytesPerSecond / 1000));
        if (due > sent)
            sent += connection.write(bytes.substr(sent, due - sent));
        turn();
        std::this_thread::yield();
    }
}

void Siege::gather(const std::vector<std::unique_ptr<Stranger>>& clients, int each,
                   const std::function<void(std::size_t, const net::Reply&)>& take, std::chrono::milliseconds bound) {
    std::vector<int> counts(clients.size());
    const auto end = std::chrono::steady_clock::now() + bound;
    for (std::size_t waiting = clients.size(); waiting > 0 && std::chrono::steady_clock::now() < end;) {
        waiting = 0;
        for (std::size_t index = 0; index < clients.size(); ++index) {
            RawConnection& connection = clients[index]->connection();
            for (std::optional<std::string> message; counts[index] < each && (message = connection.nextMessage());) {
                ++counts[index];
                take(index, net::decodeReply(*message).value());
            }
            waiting += counts[index] < each && !connection.wasClosed() ? 1 : 0;
        }
        turn();
        std::this_thread::yield();
    }
}

double Siege::scoreFilesMegabytes() const {
    return fileMegabytes({data() / "scores.db", data() / "scores.db-wal"});
}

void Siege::markMemory() {
    _residentBefore = residentMegabytes(_process);
    _residentPeak = _residentBefore;
}

double Siege::residentGrowth() {
    _residentPeak = std::max({_residentPeak, residentMegabytes(_process), peakResidentMegabytes(_process)});
    return _residentPeak - _residentBefore;
}

void Siege::report(benchmark::State& state) {
    state.counters["resident_growth_MB"] = residentGrowth();
    state.counters["server_up"] = isRunning(_process) ? 1 : 0;
    _attack = nullptr;
    // It may hear of the others' scores first.
    _readsRegular = false;
    state.counters["regular_served"] =
        within(GIVE_UP,
               [&] {
                   return answerOf<net::ExtensionResponse>(*_regular, samples::salt("nobody"))
                       .parameters.contains("PasswordSalt");
               })
            ? 1
            : 0;
}

void Siege::stopServer() {
    _program.signal(SIGTERM);
    _program.wait();
}

std::vector<std::string> photographs(Siege& siege, int count) {
    const auto photographer = siege.player("photographer");
    std::vector<std::string> ids;
    for (int seed = 1; seed <= count; ++seed) {
        const display::Bitmap photo = samples::photo(seed);
        ids.push_back(photographer->call(samples::score(seed, &photo))
                          .get<net::ServerObject>("Data")
                          ->get<std::string>("DataID")
                          .value());
    }
    return ids;
}

void newcomerAmid(benchmark::State& state, Siege& siege, const std::vector<Crowd*>& crowds,
                  std::chrono::milliseconds bound, bool overTls) {
    siege.attackWith([&] {
        for (Crowd* crowd : crowds)
            crowd->push();
    });
    siege.keepUp(WARM_UP);
    state.counters["newcomer_ms"] = siege.newcomerMillis(bound, overTls);
    for (const Crowd* crowd : crowds) {
        state.counters["attackers_answered"] += crowd->answers();
        state.counters["attackers_closed"] += crowd->closed();
    }
    siege.report(state);
}

void signupsAfterTheLoops(benchmark::State& state, Siege& siege, const std::string& from, int inARow) {
    Stranger household(siege.address(), from, siege.turner());
    int succeeded = 0;
    for (int signup = 1; signup <= inARow; ++signup) {
        succeeded += siege.within(GIVE_UP, [&] {
            return answerOf<net::ExtensionResponse>(household, samples::signup("household" + std::to_string(signup)))
                       .parameters.get<std::string>("ReturnValue") == "SUCCESS";
        });
    }
    state.counters["fresh_signups_succeeded"] = succeeded;
    siege.report(state);
    siege.stopServer();
    state.counters["accounts_made"] = intrudersIn(siege.data());
}

} // namespace bench
