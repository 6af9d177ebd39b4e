#pragma once

#include <chrono>
#include <cstddef>

namespace net {

/// What a listener holds its clients to. The places and the two budgets are shared by all of them, and what they share
/// goes to the networks of their addresses (net::addressNetwork()) in turn, and within a network's share to the groups
/// of their addresses (net::addressGroup()) in turn, however many groups a network shows.
///
/// When all the places are taken, a client from a network that holds less than its share of them (the places over the
/// networks that hold some, its own among them) still gets in: the connection that has been idle the longest in the
/// group that holds the most, of the network that holds the most, is closed for it. So does one from a group that
/// holds less than its share of its network's places (what the network holds over its groups, its own among them),
/// in the group of its own network that holds the most. A connection is idle since the server last read from it, or,
/// before its first message, since it connected.
///
/// When the memory for requests is spent, a client whose request is arriving waits before it reads more, until there
/// is room, unless its group holds less than its fair share of its network's fair share (the budget over the networks
/// that hold some, over the network's groups that hold some): that one reads on, and those beyond their shares wait
/// for what they hold to finish. Room is made by closing the stalled requests of the group that holds the most, in the
/// network that holds the most. So that something always finishes, one waiting client at a time may go past the budget,
/// in turn.
///
/// When the memory for answers is spent, the client that has waited the longest for its answers to be read is closed.
struct Limits {
    /// Open connections, in all and from one address group.
    int connections = 4096;
    int connectionsPerAddress = 256;
    /// TLS handshakes that the server works on at once, in all and of one address group. A handshake takes one
    /// while the server handles what the peer has sent, which is where its cost lies, and none while it waits for the
    /// peer. The rest wait, in turn by group, and within the greeting deadline.
    int handshakes = 16;
    int handshakesPerAddress = 2;
    /// Bytes held for requests that are arriving, and for whole ones that the server is still working on.
    std::size_t requestBudget = std::size_t{32} << 20U;
    /// A request is stalled once less than `stallBytes` of it has come in this long, while the server waited for it.
    /// At that pace a photo score would not arrive within the request deadline anyway.
    std::chrono::milliseconds stallTime{2'000};
    std::size_t stallBytes = std::size_t{16} << 10U;
    /// Bytes of answers that wait for their clients to read them. An answer sent to many counts once.
    std::size_t replyBudget = std::size_t{96} << 20U;
    /// From connecting to the first whole message.
    std::chrono::milliseconds greetingDeadline{10'000};
    /// From the first byte of a request to its last. An idle client has all the time it likes between requests, and
    /// time in which the server does not read from a client, because it is busy with the last request or waits for
    /// the client to read, does not count; time in which it waits for room does.
    std::chrono::milliseconds requestDeadline{30'000};
};

} // namespace net
