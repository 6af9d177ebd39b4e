#pragma once

#include "platform/net/Address.h"
#include "platform/net/Frame.h"

#include <memory>
#include <string>
#include <string_view>

struct ssl_st;

namespace testserver {

/// A bare TCP connection to a server on this machine, from an IPv4 or IPv6 address of its choosing, for clients that
/// misbehave below the protocol. It sends what it is told, each write as it comes, and either reads the server's
/// messages or drops them. Like the game, it speaks TLS beyond loopback, and where the address asks for it; it trusts
/// any certificate.
class RawConnection {
public:
    /// Connected once made, though the server may not have accepted it yet, nor the handshake have begun. Throws
    /// std::system_error.
    explicit RawConnection(const net::Address& server, const std::string& from = "127.0.0.1");
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection();

    /// As much as the system takes at once; gives how much that was. Over TLS nothing is taken until the handshake is
    /// done, and bytes that were not taken must be offered again, before any others.
    std::size_t write(std::string_view bytes);
    /// Over TLS, once the handshake is done: the records that TLS makes of the bytes, which go nowhere until they are
    /// written bare, all or in part; with a new key first if asked, which the server takes without an answer. Throws
    /// std::logic_error before.
    std::string seal(std::string_view bytes, bool newKeyFirst = false);
    /// As much as the system takes at once, below TLS.
    std::size_t writeBare(std::string_view bytes);
    /// What has come since the last look, below TLS; it does not wait.
    std::string readBare();
    /// Whether the server has closed its end. What it has sent meanwhile is read and dropped.
    bool isClosed();
    /// The next whole message that the server has sent, if it has come; it does not wait.
    std::optional<std::string> nextMessage();
    /// Whether all that was written has reached the server's end, though the server may not have read it.
    bool isDelivered() const;
    /// Whether, besides, a server in this process has read it all. Before a test moves the clock, it knows then that
    /// the server has had every byte.
    bool isTaken() const;
    /// Whether writing or reading has found the connection closed.
    bool wasClosed() const { return _closed; }
    /// Of what has been read, TLS aside.
    std::size_t received() const { return _received; }

private:
    /// Goes on with the TLS handshake, if there is one; whether it is done.
    bool isReady();
    /// One read of what has come, if anything has; false once nothing has, or the connection is closed.
    bool readSome(net::FrameReader* into);

    int _socket = -1;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> _tls;
    bool _isShaken = false;
    bool _closed = false;
    std::size_t _received = 0;
    net::FrameReader _reader{net::MAX_REPLY_SIZE};
};

} // namespace testserver
