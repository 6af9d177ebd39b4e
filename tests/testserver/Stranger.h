#pragma once

#include "platform/net/Messages.h"
#include "tests/testserver/Asking.h"
#include "tests/testserver/RawConnection.h"

#include <functional>

namespace testserver {

/// A client like Peer, from a loopback address of its choosing, so that a test can stand for players elsewhere.
class Stranger : public Asking<Stranger> {
public:
    /// Greets the server. `turn` is called while waiting, for a server in this process.
    Stranger(const net::Address& server, const std::string& from, std::function<void()> turn = {});

    RawConnection& connection() { return _connection; }
    /// All of it, waiting for the server to take it.
    void send(const net::Request& request);
    void sendBytes(std::string_view bytes);
    /// None once the connection is closed.
    std::optional<net::Reply> next();

private:
    RawConnection _connection;
    std::function<void()> _turn;
};

} // namespace testserver
