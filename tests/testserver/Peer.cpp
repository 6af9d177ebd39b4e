#include "tests/testserver/Peer.h"

#include "tests/testserver/TestServer.h"

namespace testserver {

Peer::Peer(net::EventLoop& loop, const net::Address& server, std::function<void()> turn)
    : _loop(loop), _turn(std::move(turn)), _channel(loop.dialer(server)()) {
    _channel->start({[this](std::string_view message) { _inbox.emplace_back(message); }, [this] { _closed = true; }});
    ask<net::Welcome>(net::Hello{});
}

std::optional<net::Reply> Peer::next() {
    repeatUntil([this] { return hasNews(); },
                [this] {
                    _loop.poll();
                    if (_turn)
                        _turn();
                });
    if (_inbox.empty())
        return std::nullopt;
    net::Reply reply = net::decodeReply(_inbox.front()).value();
    _inbox.pop_front();
    return reply;
}

} // namespace testserver
