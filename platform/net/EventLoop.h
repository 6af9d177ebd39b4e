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

    /// On the steady clock of the machine.
    EventLoop();
    /// Deadlines are kept at each poll, and from time to time while the loop runs.
    explicit EventLoop(Clock clock);
    ~EventLoop();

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

} // namespace net
