#pragma once

#include "platform/net/Address.h"
#include "platform/net/Channel.h"
#include "platform/net/Limits.h"

#include <filesystem>
#include <vector>

namespace net {

/// What a loop's open channels have carried, in messages.
struct Traffic {
    /// Those still connecting included.
    std::int64_t channels = 0;
    std::int64_t sent = 0;
    std::int64_t received = 0;
    /// What the clients of its listeners make it hold, in bytes: of requests that are still arriving, and of answers
    /// that they have still to read.
    std::int64_t requestBytes = 0;
    std::int64_t replyBytes = 0;
};

/// A server's certificate chain and private key, as PEM files.
struct Identity {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// Makes a new connection to one server at each call.
using Dialer = std::function<std::shared_ptr<Channel>()>;

/// Moves the bytes of TCP and TLS connections. Handlers run on the thread that polls or runs the loop. Its channels
/// and dialers must be let go before it is.
class EventLoop {
public:
    using Acceptor = std::function<void(std::shared_ptr<Channel>)>;
    /// Milliseconds, which never go back. The deadlines of Limits are kept by it.
    using Clock = std::function<std::int64_t()>;
    class Timer;

    /// On the steady clock of the machine.
    EventLoop();
    /// Deadlines and timers are kept at each poll, and from time to time while the loop runs.
    explicit EventLoop(Clock clock);
    ~EventLoop();

    /// The time on its clock.
    std::int64_t now() const;
    /// Runs the task once the clock has reached that time: at the first poll from then on, or about then while the
    /// loop runs. A task set by a task runs at a later turn at the earliest.
    [[nodiscard]] Timer at(std::int64_t time, std::function<void()> task);

    /// Beyond loopback the connections are TLS, and the server must show a certificate for its address that this
    /// machine trusts.
    Dialer dialer(const Address& server);
    /// Accepts clients as long as the loop lives, holding them to the limits, and gives the port, which the system
    /// picks for port 0. Clients from other machines must speak TLS, so only loopback will do without an identity.
    /// Throws base::InputError.
    std::uint16_t listen(const Address& address, const std::optional<Identity>& identity, const Limits& limits,
                         Acceptor onAccept);

    /// Does a bounded amount of the work that is ready, and tells whether there was any.
    bool poll();
    /// Works until stop() is called.
    void run();
    /// From now on these signals stop the loop instead of the process.
    void stopOn(const std::vector<int>& signals);

    // Any thread may call these two.
    void post(std::function<void()> task);
    void stop();

    const Traffic& traffic() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// A task that waits for its time on a loop, and is dropped if this is let go first. The loop must outlive it.
class EventLoop::Timer {
public:
    Timer() = default;
    Timer(Timer&& other) noexcept;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer();

    /// Whether the task waits to run.
    bool isSet() const;

private:
    friend class EventLoop;
    struct Key {
        std::int64_t time;
        /// The count of timers set before it.
        std::uint64_t order;
        bool operator<(const Key& other) const { return time != other.time ? time < other.time : order < other.order; }
    };

    Timer(State& state, Key key) : _state(&state), _key(key) {}

    State* _state = nullptr;
    Key _key{};
};

} // namespace net
