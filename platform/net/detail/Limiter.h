#pragma once

#include "platform/base/Turns.h"
#include "platform/net/EventLoop.h"
#include "platform/net/Limits.h"

#include <list>
#include <unordered_map>

namespace net::detail {

class SocketChannel;

/// Holds the clients of one listener to its Limits, all together: it shares out the places, keeps what they make the
/// server hold within the budgets, keeps their time, and shares the loop's time and the TLS handshakes between the
/// networks of their addresses (net::addressNetwork()), and within a network's share between their address groups
/// (net::addressGroup()), of which one host holds one. A client that must go is evicted: its channel leaves at once,
/// and closes soon after.
class Limiter : public std::enable_shared_from_this<Limiter> {
    struct Client;

public:
    using Member = std::list<Client>::iterator;
    /// Runs a task on the loop, later.
    using Post = std::function<void(std::function<void()>)>;
    /// The most that a channel reads at once...
    static constexpr std::size_t READ_SIZE = std::size_t{32} << 10U;
    /// ...and while the memory for requests is spent, so that those who wait for room hold little.
    static constexpr std::size_t SHORT_READ_SIZE = std::size_t{4} << 10U;

    Limiter(const Limits& limits, EventLoop::Clock clock, Traffic& traffic, Post post);

    const Limits& limits() const { return _limits; }

    // LimiterPlaces.cpp

    /// A place for a new client from that group of that network, unless it would be one too many, which may be the
    /// place of an idle client from elsewhere (see Limits). Refusals, and those closed to make room, are logged, a line
    /// a minute at most.
    std::optional<Member> admit(const std::string& network, const std::string& group);

    // Limiter.cpp

    /// The channel must leave before it goes, and give back what it has queued first.
    void attach(Member member, SocketChannel& channel);
    void leave(Member member);

    /// Its first whole message has come.
    void greet(Member member);
    /// Its next message waits for the turn of its group, which the channel is given with takeTurn().
    void awaitTurn(Member member);

    // LimiterHandshakes.cpp

    /// What the peer has sent for its TLS handshake waits for a handshake turn of its group, which the channel is
    /// given with takeHandshakeTurn().
    void awaitHandshake(Member member);
    /// Its handshake turn, if it has one, is over: the handshake waits for the peer again, or has ended.
    void endHandshake(Member member);
    /// A TLS hello of it announced that many bytes, more than a client sends, and it is closed for it: logged as the
    /// refusals are.
    void refuseHello(Member member, std::size_t announced);

    // LimiterRequests.cpp

    /// The memory that its request that is arriving takes. `anew` when the server has just begun to wait for a
    /// request (after the last was taken, or after a pause): its time starts again.
    void hold(Member member, std::size_t bytes, bool anew);
    /// Its request has begun to arrive, though none of it is held yet, as when a TLS record has begun and is not whole:
    /// its time starts, and runs until hold() says that nothing has begun.
    void begin(Member member);
    /// So many bytes of it have been read.
    void arrived(Member member, std::size_t bytes);
    /// A whole request of it has been taken.
    void took(Member member);
    /// The memory of a whole request that the server is working on; 0 once it is done.
    void work(Member member, std::size_t bytes);
    /// Whether it may read more of the request that is arriving. If not, it waits, and the channel is resumed with
    /// resumeReading() once there is room.
    bool mayRead(Member member);
    std::size_t readSize() const { return isRequestMemorySpent() ? SHORT_READ_SIZE : READ_SIZE; }

    // Limiter.cpp

    void queue(Member member, const Frame& frame);
    /// Written: the client's next answer, if any, is now the one to send.
    void unqueue(Member member, const Frame& frame);
    /// Dropped unsent, which does not shorten its wait.
    void drop(Member member, const Frame& frame);

    /// Evicts the clients that are past a deadline, and those that have gone while the server was not reading them.
    void sweep();

private:
    /// What the clients of one network hold, all its groups together.
    struct Network {
        int connections = 0;
        /// Its groups that hold a place.
        int groups = 0;
        std::size_t requestBytes = 0;
        /// Its groups that hold some.
        std::size_t holdingGroups = 0;
    };

    /// What the clients of one group hold.
    struct Share {
        Network* network = nullptr;
        int connections = 0;
        /// Its clients, the longest idle first.
        std::list<Client*> byIdleness;
        std::size_t requestBytes = 0;
        /// Its clients that have a handshake turn or wait in _handshakeTurns, handshakesPerAddress at most; and those
        /// that wait behind them, the longest waiting first.
        int handshakes = 0;
        std::list<Client*> handshakesBeyond;
    };

    struct Client {
        SocketChannel* channel = nullptr;
        /// Its network and group, by which it takes turns.
        base::TurnOwner owner;
        Share* share = nullptr;
        std::int64_t connected = 0;
        /// In _strangers until its first message.
        std::optional<std::list<Client*>::iterator> stranger;
        std::optional<base::Turns<Client*>::Handle> awaitingTurn;
        /// In its share's byIdleness.
        std::list<Client*>::iterator idle;
        std::int64_t idleSince = 0;

        std::optional<base::Turns<Client*>::Handle> awaitingHandshake;
        std::optional<std::list<Client*>::iterator> handshakeBeyond;
        bool isShakingHands = false;

        std::size_t held = 0;
        std::size_t working = 0;
        std::int64_t requestBegun = 0;
        /// Since the server began to wait for its request, or since stallBytes of it last came within a stall time.
        std::int64_t lastArrival = 0;
        /// Of what has come since then, or since windowStart if that is later.
        std::int64_t windowStart = 0;
        std::size_t arrivedSince = 0;
        /// In _unfinished while a request of it is arriving.
        std::optional<std::list<Client*>::iterator> unfinished;
        std::optional<base::Turns<Client*>::Handle> waitingForRoom;

        std::size_t queued = 0;
        /// Since its oldest unsent answer has been the one to send.
        std::int64_t waitingSince = 0;
    };

    // LimiterPlaces.cpp
    void refuse(const std::string& group, const std::string& reason);
    /// Closes a client for one from that group, if its network holds less than its share of the places, or the group
    /// less than its share of its network's.
    bool makeRoomFor(const Share& share, const std::string& group);
    /// In the network that holds the most, or in that one, the group that holds the most.
    Client* longestIdleWhereMostAreHeld(const Network* within) const;
    void forgetShare(const base::TurnOwner& owner);
    /// It is no longer idle.
    void heard(Client& client);
    /// One line a minute at most, with a count of those that it did not mention.
    void logLimit(const std::string& line);

    // Limiter.cpp
    /// One turn at a time waits on the loop, so that whatever else is ready runs between turns.
    void postTurn();
    void giveTurn();
    /// Whose turn it is, which counts as one, whatever it takes: a message, a step of a handshake, or a read for
    /// request memory.
    Client& next(base::Turns<Client*>& turns);

    // LimiterHandshakes.cpp
    void lineUpForHandshake(Client& client);
    void stopHandshake(Client& client);
    void giveHandshakes();

    // LimiterRequests.cpp
    bool isRequestMemorySpent() const { return _heldBytes >= _limits.requestBudget; }
    /// Whether the group holds less than its fair share of its network's fair share.
    bool isWithinFairShare(const Share& share) const;
    void setRequestBytes(Client& client, std::size_t held, std::size_t working);
    void makeRoom();
    Client* stalledWhereMostIsHeld() const;
    bool isStalled(const Client& client, std::int64_t now) const;
    static void startWindow(Client& client, std::int64_t now, std::int64_t lastArrival);
    void stopWaitingForRoom(Client& client);
    void onRoomMade();
    void wake(Client& client);
    void sweepRequests();
    void passPastBudget();

    // Limiter.cpp
    void makeRoomForReplies();
    static void evict(Client& client);

    Limits _limits;
    EventLoop::Clock _clock;
    Traffic& _traffic;
    Post _post;

    std::list<Client> _clients;
    std::unordered_map<std::string, Network> _networks;
    std::unordered_map<std::string, Share> _groups;
    /// Oldest first.
    std::list<Client*> _strangers;
    base::Turns<Client*> _turns;
    bool _isTurnPosted = false;

    base::Turns<Client*> _handshakeTurns;
    /// Those that have a handshake turn.
    int _shakingHands = 0;

    /// The longest waited for first.
    std::list<Client*> _unfinished;
    std::size_t _heldBytes = 0;
    /// Those that hold some, among whom the budget is shared.
    std::size_t _holdingNetworks = 0;
    base::Turns<Client*> _waitingForRoom;
    /// The one client that may read past the budget.
    Client* _pastBudget = nullptr;

    /// By the frame, since one may be queued for many clients.
    std::unordered_map<const std::string*, int> _queuers;
    std::size_t _queuedBytes = 0;
    int _behind = 0;

    std::optional<std::int64_t> _lastLimitLine;
    int _unloggedLimits = 0;
};

} // namespace net::detail
