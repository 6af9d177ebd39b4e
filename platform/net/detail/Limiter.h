#pragma once

#include "platform/net/EventLoop.h"
#include "platform/net/Limits.h"

#include <list>
#include <unordered_map>

namespace net::detail {

class SocketChannel;

/// Holds the clients of one listener to its Limits, all together: it counts them, keeps what they make the server
/// hold within the budgets, and keeps their time. A client that must go is evicted: its channel leaves at once, and
/// closes soon after.
class Limiter {
    struct Client;

public:
    using Member = std::list<Client>::iterator;

    Limiter(const Limits& limits, EventLoop::Clock clock, Traffic& traffic);

    const Limits& limits() const { return _limits; }

    /// A place for a new client from that address, unless it would be one too many. Refusals are logged, a line a
    /// minute at most.
    std::optional<Member> admit(const std::string& address);
    /// The channel must leave before it goes, and give back what it has queued first.
    void attach(Member member, SocketChannel& channel);
    void leave(Member member);

    /// Its first whole message has come.
    void greet(Member member);
    /// The memory that its unfinished requests take. `anew` when the server has just begun to wait for a request
    /// (after the last was taken, or after a pause): its time starts again.
    void hold(Member member, std::size_t bytes, bool anew);
    void queue(Member member, const Frame& frame);
    /// Sent, or dropped.
    void unqueue(Member member, const Frame& frame);

    /// Evicts the clients that are past a deadline.
    void sweep();

private:
    struct Client {
        SocketChannel* channel = nullptr;
        std::string address;
        std::int64_t connected = 0;
        /// In _strangers until its first message.
        std::optional<std::list<Client*>::iterator> stranger;

        std::size_t held = 0;
        std::int64_t requestBegun = 0;
        /// In _unfinished while it holds anything.
        std::optional<std::list<Client*>::iterator> unfinished;

        std::size_t queued = 0;
        /// Since its oldest unsent answer has been the one to send.
        std::int64_t waitingSince = 0;
    };

    void refuse(const std::string& address, const std::string& reason);
    void makeRoomForRequests();
    void makeRoomForReplies();
    void setHeld(Client& client, std::size_t bytes);
    static void evict(Client& client);

    Limits _limits;
    EventLoop::Clock _clock;
    Traffic& _traffic;

    std::list<Client> _clients;
    std::unordered_map<std::string, int> _perAddress;
    /// Oldest first.
    std::list<Client*> _strangers;
    /// The longest waited for first.
    std::list<Client*> _unfinished;
    std::size_t _heldBytes = 0;
    /// By the frame, since one may be queued for many clients.
    std::unordered_map<const std::string*, int> _queuers;
    std::size_t _queuedBytes = 0;
    int _behind = 0;

    std::optional<std::int64_t> _lastRefusalLine;
    int _unloggedRefusals = 0;
};

} // namespace net::detail
