#pragma once

#include "platform/net/Codec.h"
#include "platform/net/EventLoop.h"
#include "tests/testserver/Asking.h"

#include <deque>

namespace testserver {

/// A bare client that says just what it is told to, and waits for the answers.
class Peer : public Asking<Peer> {
public:
    /// Greets the server. `turn` is called while waiting, for a server in this process.
    Peer(net::EventLoop& loop, const net::Address& server, std::function<void()> turn = {});
    Peer(const Peer&) = delete;
    ~Peer() { _channel->close(); }

    net::Channel& channel() { return *_channel; }
    void send(const net::Request& request) { _channel->send(net::encodeRequest(request)); }
    /// None once the connection is closed.
    std::optional<net::Reply> next();
    bool hasNews() const { return _closed || !_inbox.empty(); }

private:
    net::EventLoop& _loop;
    std::function<void()> _turn;
    std::shared_ptr<net::Channel> _channel;
    std::deque<std::string> _inbox;
    bool _closed = false;
};

} // namespace testserver
