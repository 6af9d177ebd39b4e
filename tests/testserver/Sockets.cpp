/*
 * Answers questions about TCP sockets from what the kernel keeps, without touching the data in
 * them. The functions that need a socket they were not given look through this process's open
 * files in /proc/self/fd and pick it by its names: the other end of a connection by its pair of
 * addresses, a listener by its port. A failed system call counts as "no" or as none, not as an
 * error.
 */
#include "tests/testserver/Sockets.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <charconv>
#include <cstring>
#include <filesystem>
#include <functional>

namespace testserver {
namespace {

struct Name {
    sockaddr_storage address{};
    socklen_t size = 0;

    bool operator==(const Name& other) const {
        // Sizes first: only that many bytes of the storage were filled in.
        return size == other.size && std::memcmp(&address, &other.address, size) == 0;
    }
};

std::optional<Name> nameOf(int socket, bool ofPeer) {
    // The size goes in as the room there is and comes back as the length of the name.
    Name name{.size = sizeof(sockaddr_storage)};
    auto* address = reinterpret_cast<sockaddr*>(&name.address);
    const int result = ofPeer ? getpeername(socket, address, &name.size) : getsockname(socket, address, &name.size);
    return result == 0 ? std::optional(name) : std::nullopt;
}

std::uint16_t portOf(const Name& name) {
    if (name.address.ss_family == AF_INET)
        return ntohs(reinterpret_cast<const sockaddr_in*>(&name.address)->sin_port);
    return name.address.ss_family == AF_INET6 ? ntohs(reinterpret_cast<const sockaddr_in6*>(&name.address)->sin6_port)
                                              : 0;
}

/// The first of the open files of this process that matches; other files than sockets have no socket names.
std::optional<int> findSocket(const std::function<bool(int)>& matches) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        const std::string number = entry.path().filename().string();
        // Stays -1 when the entry's name is not a number, and the entry is then passed over.
        int file = -1;
        std::from_chars(number.data(), number.data() + number.size(), file);
        if (file >= 0 && matches(file))
            return file;
    }
    return std::nullopt;
}

} // namespace

bool isDelivered(int socket) {
    // Both what has not been sent and what the other end has not acknowledged.
    int unacknowledged = 0;
    return ioctl(socket, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged == 0;
}

bool isReadByPeer(int socket) {
    const std::optional<Name> ours = nameOf(socket, false);
    const std::optional<Name> theirs = nameOf(socket, true);
    // Bytes still on their way are missing from the other end's unread count, so a 0 there means
    // something only after delivery.
    if (!ours || !theirs || !isDelivered(socket))
        return false;
    // The other end has the same two names, swapped: if ours is port 5000 and theirs 80, its own
    // name is 80 and its peer's 5000.
    const std::optional<int> peer =
        findSocket([&](int file) { return nameOf(file, false) == theirs && nameOf(file, true) == ours; });
    int unread = 0;
    return peer && ioctl(*peer, FIONREAD, &unread) == 0 && unread == 0;
}

std::optional<int> waitingToBeAccepted(std::uint16_t port) {
    const std::optional<int> listener = findSocket([port](int file) {
        int listening = 0;
        socklen_t size = sizeof listening;
        const std::optional<Name> name = nameOf(file, false);
        // Connections accepted from a listener share its port, so the port alone does not single
        // it out.
        return name && portOf(*name) == port && getsockopt(file, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) == 0 &&
               listening == 1;
    });
    // Of a listening socket, the system gives the length of its queue as the bytes not yet acknowledged.
    tcp_info info{};
    socklen_t size = sizeof info;
    if (!listener || getsockopt(*listener, IPPROTO_TCP, TCP_INFO, &info, &size) != 0)
        return std::nullopt;
    return static_cast<int>(info.tcpi_unacked);
}

} // namespace testserver
