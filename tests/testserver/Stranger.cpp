/*
 * Speaks the protocol over a raw connection, a message at a time. Sending and receiving both wait
 * in repeatUntil(), which runs _turn, if there is one, so that a server in the same thread can
 * make progress.
 */
#include "tests/testserver/Stranger.h"

#include "platform/net/Codec.h"
#include "tests/testserver/TestServer.h"

namespace testserver {

Stranger::Stranger(const net::Address& server, const std::string& from, std::function<void()> turn)
    : _connection(server, from), _turn(std::move(turn)) {
    ask<net::Welcome>(net::Hello{});
}

void Stranger::send(const net::Request& request) {
    sendBytes(*net::encodeRequest(request));
}

void Stranger::sendBytes(std::string_view bytes) {
    // Each write may take only part of the bytes; once the connection is closed, the rest is
    // dropped without an error.
    repeatUntil([&] { return bytes.empty() || _connection.wasClosed(); },
                [&] {
                    bytes.remove_prefix(_connection.write(bytes));
                    if (_turn)
                        _turn();
                });
}

std::optional<net::Reply> Stranger::next() {
    std::optional<std::string> message;
    // Looks for a message before it looks at the connection, so one that came before the closing
    // is still returned.
    repeatUntil([&] { return message || (message = _connection.nextMessage()) || _connection.wasClosed(); },
                [this] {
                    if (_turn)
                        _turn();
                });
    if (!message)
        return std::nullopt;
    return net::decodeReply(*message).value();
}

} // namespace testserver
