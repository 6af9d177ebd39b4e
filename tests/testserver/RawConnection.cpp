#include "tests/testserver/RawConnection.h"

#include "tests/testserver/Sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>
#include <system_error>

namespace testserver {
namespace {

sockaddr_storage socketAddress(const std::string& host, std::uint16_t port) {
    sockaddr_storage address{};
    const std::string ip = host == "localhost" ? "127.0.0.1" : host;
    if (auto* ipv4 = reinterpret_cast<sockaddr_in*>(&address); inet_pton(AF_INET, ip.c_str(), &ipv4->sin_addr) == 1) {
        ipv4->sin_family = AF_INET;
        ipv4->sin_port = htons(port);
    } else if (auto* ipv6 = reinterpret_cast<sockaddr_in6*>(&address);
               inet_pton(AF_INET6, ip.c_str(), &ipv6->sin6_addr) == 1) {
        ipv6->sin6_family = AF_INET6;
        ipv6->sin6_port = htons(port);
    } else {
        throw std::system_error(EINVAL, std::generic_category(), host + " is not an IP address");
    }
    return address;
}

socklen_t sizeOf(const sockaddr_storage& address) {
    return address.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
}

/// Shared by all connections. Writes may be taken in part, and offered again from elsewhere.
SSL_CTX* clientTls() {
    static const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> tls = [] {
        // TLS writes to a socket whose peer has gone as if it were a file, which would end the process.
        std::signal(SIGPIPE, SIG_IGN);
        std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> made(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
        SSL_CTX_set_min_proto_version(made.get(), TLS1_3_VERSION);
        SSL_CTX_set_verify(made.get(), SSL_VERIFY_NONE, nullptr);
        SSL_CTX_set_mode(made.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
        return made;
    }();
    return tls.get();
}

/// Whether the TLS call that gave this only has to wait for the socket.
bool isWaiting(SSL* tls, int result) {
    const int error = SSL_get_error(tls, result);
    return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
}

} // namespace

RawConnection::RawConnection(const net::Address& server, const std::string& from) : _tls(nullptr, SSL_free) {
    const sockaddr_storage source = socketAddress(from, 0);
    const sockaddr_storage target = socketAddress(server.host, server.port);
    _socket = socket(target.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Without TCP_NODELAY a small write waits until what went before it is acknowledged, which a server that has
    // nothing to answer does late, and a test could not know what the server has had. A port taken at binding would
    // be kept from the machine's other connections, to any server, while this one lasts and for a minute after; one
    // taken at connecting is shared.
    const int on = 1;
    if (_socket < 0 || source.ss_family != target.ss_family ||
        setsockopt(_socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0 ||
        setsockopt(_socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &on, sizeof on) != 0 ||
        bind(_socket, reinterpret_cast<const sockaddr*>(&source), sizeOf(source)) != 0 ||
        connect(_socket, reinterpret_cast<const sockaddr*>(&target), sizeOf(target)) != 0) {
        const int error = source.ss_family != target.ss_family ? EAFNOSUPPORT : errno;
        if (_socket >= 0)
            ::close(_socket);
        throw std::system_error(error, std::generic_category(), "cannot connect from " + from);
    }
    if (server.alwaysSecure || !net::isLoopback(server.host)) {
        // TLS reads and writes must not wait either.
        fcntl(_socket, F_SETFL, fcntl(_socket, F_GETFL) | O_NONBLOCK);
        _tls.reset(SSL_new(clientTls()));
        SSL_set_fd(_tls.get(), _socket);
        SSL_set_connect_state(_tls.get());
    }
}

RawConnection::~RawConnection() {
    _tls.reset();
    ::close(_socket);
}

bool RawConnection::isReady() {
    if (!_tls || _isShaken)
        return true;
    if (_closed)
        return false;
    ERR_clear_error();
    const int result = SSL_do_handshake(_tls.get());
    _isShaken = result == 1;
    _closed = !_isShaken && !isWaiting(_tls.get(), result);
    return _isShaken;
}

std::size_t RawConnection::write(std::string_view bytes) {
    if (_closed || bytes.empty() || !isReady())
        return 0;
    if (_tls) {
        std::size_t written = 0;
        ERR_clear_error();
        if (const int result = SSL_write_ex(_tls.get(), bytes.data(), bytes.size(), &written); result != 1)
            _closed = !isWaiting(_tls.get(), result);
        return written;
    }
    return writeBare(bytes);
}

std::string RawConnection::seal(std::string_view bytes, bool newKeyFirst) {
    if (!_tls || !isReady())
        throw std::logic_error("only a TLS connection whose handshake is done seals what it sends");
    // TLS writes to memory for a while, and then to the socket again, which it reads from meanwhile.
    BIO* socket = SSL_get_wbio(_tls.get());
    BIO_up_ref(socket);
    BIO* sealed = BIO_new(BIO_s_mem());
    SSL_set0_wbio(_tls.get(), sealed);
    // The new key goes before what is written next, or at once if nothing is.
    bool isSealed = !newKeyFirst || (SSL_key_update(_tls.get(), SSL_KEY_UPDATE_NOT_REQUESTED) == 1 &&
                                     (!bytes.empty() || SSL_do_handshake(_tls.get()) == 1));
    for (std::size_t written = 0; isSealed && !bytes.empty(); bytes.remove_prefix(written))
        isSealed = SSL_write_ex(_tls.get(), bytes.data(), bytes.size(), &written) == 1;
    char* records = nullptr;
    const long size = BIO_get_mem_data(sealed, &records);
    std::string made(records, static_cast<std::size_t>(size));
    SSL_set0_wbio(_tls.get(), socket);
    if (!isSealed)
        throw std::runtime_error("TLS has not sealed the bytes");
    return made;
}

std::size_t RawConnection::writeBare(std::string_view bytes) {
    if (_closed || bytes.empty())
        return 0;
    const ssize_t written = send(_socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
        _closed = true;
    return written > 0 ? static_cast<std::size_t>(written) : 0;
}

std::string RawConnection::readBare() {
    std::array<char, 4096> bytes{};
    std::string read;
    while (!_closed) {
        const ssize_t got = recv(_socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
        if (got > 0) {
            read.append(bytes.data(), static_cast<std::size_t>(got));
            continue;
        }
        _closed = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
        break;
    }
    _received += read.size();
    return read;
}

bool RawConnection::isDelivered() const {
    return testserver::isDelivered(_socket);
}

bool RawConnection::isTaken() const {
    return isReadByPeer(_socket);
}

bool RawConnection::isClosed() {
    // A server that never stops sending gets another look next time.
    for (int reads = 0; reads < 64 && readSome(nullptr);)
        ++reads;
    return _closed;
}

std::optional<std::string> RawConnection::nextMessage() {
    while (true) {
        if (const auto message = _reader.next())
            return std::string(*message);
        if (!readSome(&_reader))
            return std::nullopt;
    }
}

bool RawConnection::readSome(net::FrameReader* into) {
    // Shared by all connections, which are read one at a time.
    thread_local std::array<char, 64U << 10U> bytes;
    if (_closed || !isReady())
        return false;
    std::size_t read = 0;
    if (_tls) {
        ERR_clear_error();
        if (const int result = SSL_read_ex(_tls.get(), bytes.data(), bytes.size(), &read); result != 1) {
            _closed = !isWaiting(_tls.get(), result);
            return false;
        }
    } else if (const ssize_t got = recv(_socket, bytes.data(), bytes.size(), MSG_DONTWAIT); got > 0) {
        read = static_cast<std::size_t>(got);
    } else {
        _closed = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR);
        return false;
    }
    _received += read;
    if (into)
        into->feed({bytes.data(), read});
    return true;
}

} // namespace testserver
