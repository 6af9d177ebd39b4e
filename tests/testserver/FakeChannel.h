#pragma once

#include "platform/net/Address.h"
#include "platform/net/Channel.h"

#include <vector>

namespace testserver {

/// A channel whose other end is the test itself.
class FakeChannel final : public net::Channel {
public:
    /// The messages that were sent on it.
    std::vector<std::string> sent;
    bool isClosed = false;
    std::string address = "127.0.0.1";

    /// Bytes from the other end; whole messages among them are handed on, unless the channel is paused.
    void receive(std::string_view bytes = {}) {
        _incoming.feed(bytes);
        while (!isClosed && !_paused) {
            const auto message = _incoming.next();
            if (!message)
                break;
            _handlers.onMessage(*message);
        }
        if (_incoming.isBroken())
            hangUp();
    }

    void hangUp() {
        if (!isClosed) {
            close();
            _handlers.onClosed();
        }
    }

    void start(Handlers handlers) override { _handlers = std::move(handlers); }
    void send(net::Frame frame) override {
        _outgoing.feed(*frame);
        sent.emplace_back(_outgoing.next().value());
    }
    /// The test takes each frame at once, so none is ever left to replace.
    void sendLatest(net::Frame frame, const std::string&) override { send(std::move(frame)); }
    void setPaused(bool paused) override { _paused = paused; }
    void close() override { isClosed = true; }
    const std::string& peerGroup() const override { return address; }
    const std::string& peerNetwork() const override { return _network = net::addressNetwork(address); }

private:
    Handlers _handlers;
    net::FrameReader _incoming{net::MAX_REPLY_SIZE};
    net::FrameReader _outgoing{net::MAX_REPLY_SIZE};
    bool _paused = false;
    mutable std::string _network;
};

} // namespace testserver
