#include "tests/testserver/RawConnection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace testserver {
namespace {

sockaddr_in ipv4(const std::string& host, std::uint16_t port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
    if (inet_pton(AF_INET, host == "localhost" ? "127.0.0.1" : host.c_str(), &address.sin_addr) != 1)
        throw std::system_error(EINVAL, std::generic_category(), host + " is not an IPv4 address");
    return address;
}

} // namespace

RawConnection::RawConnection(const net::Address& server, const std::string& from)
    : _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in source = ipv4(from, 0);
    const sockaddr_in target = ipv4(server.host, server.port);
    if (_socket < 0 || bind(_socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(_socket, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        const int error = errno;
        if (_socket >= 0)
            ::close(_socket);
        throw std::system_error(error, std::generic_category(), "cannot connect from " + from);
    }
}

RawConnection::~RawConnection() {
    ::close(_socket);
}

std::size_t RawConnection::write(std::string_view bytes) {
    if (_closed || bytes.empty())
        return 0;
    const ssize_t written = send(_socket, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
        _closed = true;
    return written > 0 ? static_cast<std::size_t>(written) : 0;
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
    if (_closed)
        return false;
    const ssize_t read = recv(_socket, bytes.data(), bytes.size(), MSG_DONTWAIT);
    if (read > 0) {
        _received += static_cast<std::size_t>(read);
        if (into)
            into->feed({bytes.data(), static_cast<std::size_t>(read)});
        return true;
    }
    if (read == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        _closed = true;
    return false;
}

} // namespace testserver
