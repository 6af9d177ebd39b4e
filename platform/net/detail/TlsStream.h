#pragma once

#include "platform/net/detail/TlsRecords.h"

#include <asio/ip/tcp.hpp>

#include <memory>
#include <span>
#include <string>

struct bio_st;
struct ssl_st;
struct ssl_ctx_st;

namespace net::detail {

/// TLS over a socket that it does not own. The library reads from the socket and writes to it itself, with no buffers
/// between, and gives its own back whenever they are empty: so a connection that waits, between requests or for the
/// peer, holds only the session's state. No call waits: one that cannot go on says what the socket must be ready for
/// before it is made again. A server's end closes the stream on a client whose hello, first or second, announces more
/// than MAX_HELLO_SIZE, before the library has seen that length.
class TlsStream {
public:
    enum class Role { Client, Server };
    enum class Status {
        Done,
        WantRead,
        WantWrite,
        /// Closed by the peer, broken or refused: nothing more goes through.
        Ended,
    };
    struct Progress {
        Status status;
        /// Of the bytes read or written.
        std::size_t size = 0;
    };

    /// The socket must outlive it, and not block.
    TlsStream(asio::ip::tcp::socket& socket, ssl_ctx_st* context, Role role);
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;
    ~TlsStream();

    /// For a client: the server's certificate must be for that name or address.
    bool expectHost(const std::string& host);
    Status handshake();
    Progress read(std::span<char> into);
    /// Writes a record or more of the bytes, and tells how many. Made again after WantWrite, it takes the same bytes.
    Progress write(std::string_view bytes);
    /// The verdict on the peer's certificate, as X509_V_OK or an error of X509_verify_cert_error_string().
    long verifyResult() const;
    /// What a hello of the client's announced, when that was too much: the stream has ended there.
    std::optional<std::size_t> refusedHello() const { return _received.refusedHello(); }
    /// Whether a record from the peer has begun to come and is not whole yet: reads give nothing of it until it is.
    bool isMidRecord() const { return _received.isMidRecord(); }

private:
    static int readFromSocket(bio_st* bio, char* into, int size);
    static int writeToSocket(bio_st* bio, const char* from, int size);
    /// Of the library's call on the session, which gives 1 when it is done and may say how many bytes it moved.
    template <typename Operation>
    Progress call(Operation operation);
    /// After a call that gave that result.
    Status statusOf(int result) const;

    asio::ip::tcp::socket& _socket;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> _tls;
    /// What the library has read from the socket.
    TlsRecords _received;
};

} // namespace net::detail
