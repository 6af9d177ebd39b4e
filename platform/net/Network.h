#pragma once

#include "platform/base/Current.h"
#include "platform/net/Address.h"
#include "platform/net/EventLoop.h"

namespace net {

class Client;

/// The application's way to its game server. The host makes one, and polls it once in each pass of its loop.
class Network : public base::Current<Network> {
public:
    /// Without an address no server is reachable: every attempt fails at a later poll, and no socket is touched.
    explicit Network(const std::optional<Address>& server = std::nullopt);
    /// Reaches the server by other means than sockets.
    explicit Network(Dialer dialer) : _dialer(std::move(dialer)) {}
    /// Clients that are still there lose their connections, and hear nothing of it.
    ~Network();

    /// Moves the bytes that are ready and delivers the clients' events. It never waits.
    void poll();
    /// Whether a client is connecting, is connected or has events to hear. If not, polling can wait.
    bool isActive() const;

    /// The loop that moves the bytes; null unless the network was made with an address.
    EventLoop* loop() { return _loop.get(); }

private:
    friend class Client;

    std::unique_ptr<EventLoop> _loop;
    Dialer _dialer;
    /// A client that goes leaves a null behind, so that it may go in the middle of a poll.
    std::vector<Client*> _clients;
};

} // namespace net
