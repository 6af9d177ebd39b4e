#pragma once

#include "platform/net/Address.h"

#include <string>
#include <string_view>

namespace testserver {

/// A bare TCP connection to a server on loopback, from a loopback address of its choosing, for clients that misbehave
/// below the protocol. It sends what it is told, and reads only to see whether the server has closed it.
class RawConnection {
public:
    /// Connected once made, though the server may not have accepted it yet. Throws std::system_error.
    explicit RawConnection(const net::Address& server, const std::string& from = "127.0.0.1");
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    /// As much as the system takes at once; gives how much that was.
    std::size_t write(std::string_view bytes);
    /// Whether the server has closed its end. What it has sent meanwhile is read and dropped.
    bool isClosed();
    /// Of what has been read.
    std::size_t received() const { return _received; }

private:
    int _socket;
    bool _closed = false;
    std::size_t _received = 0;
};

} // namespace testserver
