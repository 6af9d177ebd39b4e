#pragma once

#include "platform/display/Bitmap.h"
#include "platform/net/EventLoop.h"
#include "tests/testserver/ServerProcess.h"
#include "tests/testserver/Stranger.h"
#include "tools/rig/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace bench {

using namespace std::chrono_literals;

/// How long a player's wait may be before the measurement gives up on it.
inline constexpr std::chrono::milliseconds GIVE_UP = 30s;
/// Where the siege's players come from.
inline constexpr const char* PLAYERS_HOST = "127.0.0.1";
/// The account of the siege's idle player, which has signed up and logged in from there at the start.
inline constexpr const char* REGULAR = "barista";

/// The next reply that is not news of the room, of which there may be many after an attack.
template <typename Client>
net::Reply nextAnswer(Client& client) {
    constexpr int MOST_NEWS = 10'000;
    for (int news = 0; news < MOST_NEWS; ++news) {
        net::Reply reply = client.next().value();
        if (!std::holds_alternative<net::RoomVariablesUpdate>(reply))
            return reply;
    }
    throw std::runtime_error("no answer among the news");
}

/// Throws std::bad_variant_access unless the answer is of that kind.
template <typename Answer, typename Client>
Answer answerOf(Client& client, const net::Request& request) {
    client.send(request);
    return std::get<Answer>(nextAnswer(client));
}

class Crowd;

/// Where the server of a siege stands, beyond its defaults.
struct Setting {
    /// It has a certificate for 127.0.0.1, which this process trusts while the siege lasts, and speaks TLS to those who
    /// ask.
    bool isSecure = false;
    /// It listens on all the addresses of the machine, with a certificate, though its players still come from
    /// 127.0.0.1.
    bool listensEverywhere = false;
};

/// A fresh server with its defaults, to be attacked, and a player who signed up at the start and stays idle in the
/// room, reading all that it is sent. Its clients wait with the attack going on: the siege's turn is the attack, and
/// keeps the idle player read.
class Siege {
public:
    /// Allows this process enough files for that many attackers.
    explicit Siege(int attackers, const Setting& setting = {});
    Siege(const Siege&) = delete;
    Siege& operator=(const Siege&) = delete;
    ~Siege();

    /// Of 127.0.0.1, where the players speak to it without TLS.
    const net::Address& address() const { return _address; }
    const std::filesystem::path& data() const { return _data.path(); }
    /// Of the server, for /proc.
    const std::string& process() const { return _process; }
    net::EventLoop& loop() { return _loop; }
    const display::Bitmap& photo() const { return _photo; }

    /// What each turn does from now on, until it is given another.
    void attackWith(std::function<void()> attack) { _attack = std::move(attack); }
    /// For the clients that wait: one push of the attack, and the idle player read. It throws once the bound of
    /// `within` has passed.
    void turn();
    std::function<void()> turner() {
        return [this] { turn(); };
    }
    /// Turns for that long.
    void keepUp(std::chrono::milliseconds time);
    /// Turns for that long, more than 30 s, and then stops the attack. The counters "files_growth_MB" and
    /// "files_growth_last30s_MB" get how much scores.db with its write-ahead log grew in all and in the last 30 s.
    void keepUpMeasuringScoreFiles(benchmark::State& state, std::chrono::milliseconds time);
    /// Runs the wait, and tells whether it went as hoped within the bound: not when it took longer, the connection was
    /// closed, the answer was of another kind, or the wait says not.
    bool within(std::chrono::milliseconds bound, const std::function<bool()>& wait);

    /// A new client from 127.0.0.1 that has signed up and logged in.
    std::unique_ptr<testserver::Stranger> player(const std::string& name);
    /// A new player who signs up, logs in, joins the room and posts a photo score, over TLS if it says so: in how many
    /// milliseconds, or -1 when not within the bound.
    double newcomerMillis(std::chrono::milliseconds bound = GIVE_UP, bool overTls = false);

    /// Sends the bytes at that pace, as a slow line does.
    void sendPaced(testserver::RawConnection& connection, std::string_view bytes, double bytesPerSecond);
    /// Reads the clients' replies as they come, until each has had that many or is closed, or the bound has passed.
    /// `take` is given each, with the index of its client.
    void gather(const std::vector<std::unique_ptr<testserver::Stranger>>& clients, int each,
                const std::function<void(std::size_t, const net::Reply&)>& take,
                std::chrono::milliseconds bound = GIVE_UP);

    /// From now on resident memory grows from here.
    void markMemory();
    /// How much resident memory has grown from the mark, at its peak so far.
    double residentGrowth();
    /// Counters: the growth of resident memory from the mark, whether the server is still up, and whether the idle
    /// player is still answered.
    void report(benchmark::State& state);
    /// Stops the server and waits for it to end, so that its files may be read. After report().
    void stopServer();

private:
    static std::vector<std::string> arguments(const Setting& setting, const std::optional<net::Identity>& identity);
    /// Of scores.db with its write-ahead log.
    double scoreFilesMegabytes() const;

    drive::TemporaryFolder _data;
    drive::TemporaryFolder _keys;
    std::optional<net::Identity> _identity;
    /// What SSL_CERT_FILE was before, if the siege changed it.
    std::optional<std::optional<std::string>> _trustedBefore;
    testserver::ServerProcess _program;
    net::Address _address;
    std::string _process;
    net::EventLoop _loop;
    display::Bitmap _photo;
    std::function<void()> _attack;
    std::optional<std::chrono::steady_clock::time_point> _giveUpAt;
    std::chrono::steady_clock::time_point _nextSample;
    double _residentBefore = 0;
    double _residentPeak = 0;
    int _newcomers = 0;
    /// Last, so that it is read only when all is there.
    std::optional<testserver::Stranger> _regular;
    bool _readsRegular = false;
};

/// A player posts photo scores, each with a photo of its own: the ids of the pictures.
std::vector<std::string> photographs(Siege& siege, int count);

/// The new player within the bound, over TLS if it says so, after the crowds have been at the server for a while, and
/// what the crowds have had meanwhile, as counters; then the siege's report.
void newcomerAmid(benchmark::State& state, Siege& siege, const std::vector<Crowd*>& crowds,
                  std::chrono::milliseconds bound = GIVE_UP, bool overTls = false);

/// Once crowds have signed up with newSignups() and stopped: how many of so many sign-ups in a row from that address
/// succeed, then the siege's report, and then, with the server stopped, the accounts that the crowds made, as counters.
void signupsAfterTheLoops(benchmark::State& state, Siege& siege, const std::string& from, int inARow);

} // namespace bench
