#pragma once

#include <cstdint>
#include <optional>

namespace testserver {

// What the system knows of the sockets of a server in this process, so that a test knows what the server has had
// before it moves the clock, without giving the server a way to tell.

/// Whether all that was written to this connected socket has reached the system's queue at the other end.
bool isDelivered(int socket);
/// Whether, besides, the other end's socket is in this process and all of it has been read from there.
bool isReadByPeer(int socket);
/// How many connections wait in the system's queue of the socket of this process that listens on that port; none if
/// there is no such socket.
std::optional<int> waitingToBeAccepted(std::uint16_t port);

} // namespace testserver
