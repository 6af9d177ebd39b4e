#pragma once

#include <chrono>
#include <cstddef>

namespace net {

/// What a listener holds its clients to. The two budgets are shared by all of them: when one is spent, a client is
/// closed to make room, the one whose request has been arriving the longest, or the one that has waited the longest
/// for its answers to be read. The last client left keeps what it alone holds, within a connection's own limits.
struct Limits {
    /// Open connections, in all and from one IP address.
    int connections = 4096;
    int connectionsPerAddress = 256;
    /// Bytes held for requests that have not fully arrived.
    std::size_t requestBudget = std::size_t{32} << 20U;
    /// Bytes of answers that wait for their clients to read them. An answer sent to many counts once.
    std::size_t replyBudget = std::size_t{96} << 20U;
    /// From connecting to the first whole message.
    std::chrono::milliseconds greetingDeadline{10'000};
    /// From the first byte of a request to its last. An idle client has all the time it likes between requests, and
    /// time in which the server does not read from a client, because it is busy with the last request or waits for
    /// the client to read, does not count.
    std::chrono::milliseconds requestDeadline{30'000};
};

} // namespace net
