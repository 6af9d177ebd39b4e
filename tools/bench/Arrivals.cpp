/*
 * Measures how long players wait for a server while crowds of other clients keep it busy. An
 * Arrival is a script of requests, each with a test for its answer; push() carries it on from
 * where the last call left off. newPlayer() and owner() build such scripts, and playersAmid() has
 * the siege push crowds and players together until every player is over, then writes the counters.
 * Times run from the moment a player was due, so delays in connecting count as waiting.
 */
#include "tools/bench/Arrivals.h"

#include "platform/net/Codec.h"
#include "tests/testserver/Samples.h"
#include "tools/bench/Attackers.h"
#include "tools/bench/Siege.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace bench {
namespace {

using namespace testserver;
using Clock = std::chrono::steady_clock;

/// Of the messages in one push, news of the room among them.
constexpr int READS_PER_PUSH = 64;

template <typename Answer>
bool isA(const net::Reply& reply) {
    return std::holds_alternative<Answer>(reply);
}

// A reply of another kind yields a null pointer and so counts as a failure, not as an error.
bool isSignedUp(const net::Reply& reply) {
    const auto* answer = std::get_if<net::ExtensionResponse>(&reply);
    return answer && answer->parameters.get<std::string>("ReturnValue") == "SUCCESS";
}

bool isScored(const net::Reply& reply) {
    const auto* answer = std::get_if<net::ExtensionResponse>(&reply);
    return answer && answer->parameters.contains("Data");
}

} // namespace

Arrival::Arrival(std::string name, net::Address server, std::string from, std::chrono::milliseconds at,
                 std::vector<Step> steps, std::chrono::milliseconds bound)
    : _name(std::move(name)), _server(std::move(server)), _from(std::move(from)), _at(at), _steps(std::move(steps)),
      _bound(bound) {
    // Every script opens with the greeting, so there is at least one step, whatever the caller
    // passes.
    _steps.insert(_steps.begin(), Step{net::Hello{}, isA<net::Welcome>});
}

// Meant to be called over and over: _step, _sending and _sent hold the place between calls. It
// does nothing before the player is due or once it is over.
void Arrival::push(Clock::time_point start) {
    const auto due = start + _at;
    const auto now = Clock::now();
    if (_isOver || now < due)
        return;
    // The bound, too, runs from the due time, so a player that never gets a connection is over as
    // well.
    if (now > due + _bound)
        return end();
    if (!_connection) {
        try {
            _connection = std::make_unique<RawConnection>(_server, _from);
        } catch (const std::system_error&) {
            // The system has run short of something, such as ports; the next push tries again.
            return;
        }
        // The due time and not the present one: due at 2000 ms, connected at 2300 and answered at
        // 2350 makes a wait of 350 ms.
        _came = due;
    }
    // The limit on reads gives the others their turn even when news of the room keeps pouring in.
    for (int reads = 0; _step < _steps.size() && reads < READS_PER_PUSH;) {
        // Empty means that the current step's request has yet to be encoded; it is cleared after
        // each answer.
        if (_sending.empty()) {
            _sending = *net::encodeRequest(_steps[_step].request);
            _sent = 0;
        }
        // A write may take a part only, and the next push goes on behind it. Answers are not
        // looked for until the whole request is out.
        _sent += _connection->write(std::string_view(_sending).substr(_sent));
        const std::optional<std::string> message = _sent < _sending.size() ? std::nullopt : _connection->nextMessage();
        if (!message) {
            // Looked at only when no message is left, so an answer that came before the closing
            // still counts.
            if (_connection->wasClosed())
                end(true);
            return;
        }
        ++reads;
        const std::optional<net::Reply> reply = net::decodeReply(*message);
        // News of the room can come between a request and its answer; it neither completes the
        // step nor fails it.
        if (reply && isA<net::RoomVariablesUpdate>(*reply))
            continue;
        if (!reply || !_steps[_step].isHoped(*reply))
            return end(true);
        // Each time counts from the arrival and not from the previous answer, so the last one is
        // the whole wait.
        _answeredMillis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - _came).count());
        ++_step;
        _sending.clear();
    }
    if (_step == _steps.size())
        end();
}

double Arrival::millis() const {
    // -1 marks a player that did not get through all its steps, whether it was turned away or ran
    // out of time.
    return _answeredMillis.size() == _steps.size() ? _answeredMillis.back() : -1;
}

void Arrival::count(benchmark::State& state) const {
    state.counters[_name + "_ms"] = millis();
    for (std::size_t step = 0; step < _steps.size(); ++step) {
        // Steps without a counter name still add to the later times but are not listed themselves.
        if (_steps[step].counter)
            state.counters[_name + "_" + _steps[step].counter + "_ms"] =
                step < _answeredMillis.size() ? _answeredMillis[step] : -1;
    }
}

Arrival newPlayer(const Siege& siege, const std::string& name, std::chrono::milliseconds at,
                  std::chrono::milliseconds bound) {
    return {name,
            siege.address(),
            PLAYERS_HOST,
            at,
            {{samples::signup(name), isSignedUp, "signup"},
             {samples::login(name), isA<net::Login>},
             {net::JoinRoomRequest{samples::GAME}, isA<net::RoomJoin>},
             {samples::score(400, &siege.photo()), isScored}},
            bound};
}

Arrival owner(const Siege& siege, const std::string& name, const std::string& account, std::chrono::milliseconds at,
              std::chrono::milliseconds bound) {
    // `name` labels the counters, while `account` is what logs in.
    return {name, siege.address(), PLAYERS_HOST, at, {{samples::login(account), isA<net::Login>}}, bound};
}

void playersAmid(benchmark::State& state, Siege& siege, std::vector<Crowd>& crowds, std::chrono::milliseconds length,
                 std::vector<Arrival>& players) {
    // One start for all players, so that their `at` offsets are on the same clock.
    const auto start = Clock::now();
    siege.attackWith([&] {
        for (Crowd& crowd : crowds)
            crowd.push();
        for (Arrival& player : players)
            player.push(start);
    });
    bool isStopped = false;
    // Reads the crowds' figures before clear() destroys them. The siege's callback stays in place
    // and finds no crowds from then on, so players still under way are pushed to their end.
    const auto stop = [&] {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        int requestsAnswered = 0;
        // The counters add up over the crowds. A crowd with 10 arrivals and 40 answers adds 30
        // answered requests.
        for (const Crowd& crowd : crowds) {
            state.counters["attackers_arrived"] += crowd.arrivals();
            state.counters["attackers_answered"] += crowd.answers();
            state.counters["attackers_closed"] += crowd.closed();
            // Each of them is greeted first.
            requestsAnswered += crowd.answers() - crowd.arrivals();
        }
        state.counters["attack_s"] = seconds;
        state.counters["attack_requests_answered_per_s"] = requestsAnswered / seconds;
        crowds.clear();
        isStopped = true;
    };
    // Each player is over within its bound.
    while (!std::ranges::all_of(players, &Arrival::isOver)) {
        if (!isStopped && Clock::now() >= start + length)
            stop();
        siege.turn();
        std::this_thread::yield();
    }
    // When the players are over before `length` has passed, the crowds are still there and their
    // figures not yet taken.
    if (!isStopped)
        stop();
    double longest = 0;
    for (const Arrival& player : players) {
        player.count(state);
        // Once -1, it stays so: waits of 120, -1 and 300 give -1, as a longest wait means nothing
        // when a player never got through.
        longest = longest < 0 || player.millis() < 0 ? -1 : std::max(longest, player.millis());
        state.counters["players_refused"] += player.wasRefused() ? 1 : 0;
    }
    state.counters["longest_wait_ms"] = longest;
    siege.report(state);
}

} // namespace bench
