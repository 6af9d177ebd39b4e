#pragma once

#include "platform/display/Bitmap.h"
#include "platform/net/Messages.h"
#include "tests/testserver/RawConnection.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

// Players who come while an attack goes on, several of them waiting at once, and how long each waits.
namespace bench {

class Crowd;
class Siege;

/// A player who comes at a moment of its own and takes its steps without holding up the attack or the other players:
/// each request goes once the one before has had the answer hoped for.
class Arrival {
public:
    /// A request, and whether its answer is the one hoped for. News of the room is not an answer.
    struct Step {
        net::Request request;
        std::function<bool(const net::Reply&)> isHoped;
        /// If its own time is a counter: NAME_COUNTER_ms.
        const char* counter = nullptr;
    };

    /// Greets the server before its steps. It gives up `bound` after it was due.
    Arrival(std::string name, net::Address server, std::string from, std::chrono::milliseconds at,
            std::vector<Step> steps, std::chrono::milliseconds bound);

    /// Comes once it is due, counting from `start`, and then sends and reads what it can.
    void push(std::chrono::steady_clock::time_point start);
    /// Done, refused, closed or given up.
    bool isOver() const { return _isOver; }
    /// Whether an answer was not the one hoped for, such as USRLOCKEDOUT, or the server closed it.
    bool wasRefused() const { return _wasRefused; }
    /// From its coming to the hoped-for answer of its last step, or -1 when that did not come within the bound.
    double millis() const;
    /// That as NAME_ms, and so for each step that has a counter.
    void count(benchmark::State& state) const;

private:
    void end(bool isRefused = false) {
        _isOver = true;
        _wasRefused = isRefused;
        _connection.reset();
    }

    std::string _name;
    net::Address _server;
    std::string _from;
    std::chrono::milliseconds _at;
    std::vector<Step> _steps;
    std::chrono::milliseconds _bound;
    std::unique_ptr<testserver::RawConnection> _connection;
    std::chrono::steady_clock::time_point _came;
    /// Of the request being sent, the greeting's first.
    std::size_t _step = 0;
    std::string _sending;
    std::size_t _sent = 0;
    /// Of each step answered as hoped, the greeting's first.
    std::vector<double> _answeredMillis;
    bool _isOver = false;
    bool _wasRefused = false;
};

/// From 127.0.0.1, signs up, logs in, joins the room and posts a photo score, as the siege's new player does.
Arrival newPlayer(const Siege& siege, const std::string& name, std::chrono::milliseconds at,
                  std::chrono::milliseconds bound);
/// From 127.0.0.1, logs in to an account that has logged in from there before.
Arrival owner(const Siege& siege, const std::string& name, const std::string& account, std::chrono::milliseconds at,
              std::chrono::milliseconds bound);

/// Lets the crowds push while the players come and go, and stops them once the players are all over or `length` has
/// passed. Counters: each player's (Arrival::count()), the longest wait of all (-1 if one was not within its bound),
/// how many were refused, and what the crowds had; then the siege's report.
void playersAmid(benchmark::State& state, Siege& siege, std::vector<Crowd>& crowds, std::chrono::milliseconds length,
                 std::vector<Arrival>& players);

} // namespace bench
