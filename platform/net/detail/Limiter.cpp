/*
 * Gives clients their message turns, counts the replies queued for them, and evicts those that are
 * past a deadline or furthest behind. A turn is asked for with awaitTurn() and handed out by a
 * posted task, one at a time. What queue() adds to the sums, unqueue() or drop() must take off
 * again. An eviction runs through the channel straight back into drop() and leave(), so the lists
 * and sums have changed before evict() returns.
 */
#include "platform/net/detail/Limiter.h"

#include "platform/net/detail/SocketChannel.h"

namespace net::detail {
namespace {

/// A group, or a network, that has had so many turns more than those that wait beside it is busy, however few it asks
/// for at once.
constexpr double TURNS_QUANTUM = 100;

} // namespace

Limiter::Limiter(const Limits& limits, EventLoop::Clock clock, Traffic& traffic, Post post)
    : _limits(limits), _clock(std::move(clock)), _traffic(traffic), _post(std::move(post)), _turns(TURNS_QUANTUM),
      _handshakeTurns(TURNS_QUANTUM), _waitingForRoom(TURNS_QUANTUM) {}

void Limiter::attach(Member member, SocketChannel& channel) {
    member->channel = &channel;
}

void Limiter::leave(Member member) {
    Client& client = *member;
    // Out of the line before its bytes are given back, since the room made wakes those who wait,
    // and must not go to a client that is leaving.
    stopWaitingForRoom(client);
    if (_pastBudget == &client)
        _pastBudget = nullptr;
    setRequestBytes(client, 0, 0);
    passPastBudget();
    if (client.awaitingTurn)
        _turns.erase(*client.awaitingTurn);
    if (client.stranger)
        _strangers.erase(*client.stranger);
    // Done while the share still exists: forgetShare() destroys it with its last connection, and
    // reads the owner out of the client, which therefore goes last.
    stopHandshake(client);
    client.share->byIdleness.erase(client.idle);
    --client.share->network->connections;
    if (--client.share->connections == 0)
        forgetShare(client.owner);
    _clients.erase(member);
}

void Limiter::greet(Member member) {
    if (member->stranger)
        _strangers.erase(*std::exchange(member->stranger, std::nullopt));
    heard(*member);
}

void Limiter::awaitTurn(Member member) {
    member->awaitingTurn = _turns.push(member->owner, &*member);
    postTurn();
}

void Limiter::postTurn() {
    if (!_turns.empty() && !std::exchange(_isTurnPosted, true))
        _post([limiter = weak_from_this()] {
            if (const auto self = limiter.lock())
                self->giveTurn();
        });
}

void Limiter::giveTurn() {
    _isTurnPosted = false;
    if (_turns.empty())
        return;
    Client& client = next(_turns);
    // The pop has used up the handle; were it kept, leave() would erase it again if the message
    // ends the channel.
    client.awaitingTurn.reset();
    // A turn is one message, which may end the channel.
    const auto channel = client.channel->shared_from_this();
    channel->takeTurn();
    postTurn();
}

Limiter::Client& Limiter::next(base::Turns<Client*>& turns) {
    return *turns.pop(1);
}

void Limiter::queue(Member member, const Frame& frame) {
    // A frame shared by many counts once in the total: 1,000 bytes queued for three clients add
    // 1,000 to _queuedBytes, and 1,000 to each client's own sum.
    if (_queuers[frame.get()]++ == 0) {
        _queuedBytes += frame->size();
        _traffic.replyBytes += static_cast<std::int64_t>(frame->size());
    }
    if (member->queued == 0) {
        ++_behind;
        member->waitingSince = _clock();
    }
    member->queued += frame->size();
    makeRoomForReplies();
}

void Limiter::unqueue(Member member, const Frame& frame) {
    drop(member, frame);
    if (member->queued > 0)
        member->waitingSince = _clock();
}

void Limiter::drop(Member member, const Frame& frame) {
    if (const auto queuers = _queuers.find(frame.get()); --queuers->second == 0) {
        _queuers.erase(queuers);
        _queuedBytes -= frame->size();
        _traffic.replyBytes -= static_cast<std::int64_t>(frame->size());
    }
    member->queued -= frame->size();
    if (member->queued == 0)
        --_behind;
}

void Limiter::sweep() {
    const std::int64_t now = _clock();
    while (!_strangers.empty() && now - _strangers.front()->connected >= _limits.greetingDeadline.count())
        evict(*_strangers.front());
    for (auto place = _unfinished.begin();
         place != _unfinished.end() && now - (*place)->requestBegun >= _limits.requestDeadline.count();) {
        // Stepped on first, because the eviction takes this client out of _unfinished.
        Client& client = **place++;
        if (client.channel->isWaitingForPeer() || client.waitingForRoom)
            evict(client);
    }
    sweepRequests();
    // A client that the server does not read cannot be heard to leave, and its work would go on.
    for (auto place = _clients.begin(); place != _clients.end();) {
        Client& client = *place++;
        if (client.channel && !client.channel->isWaitingForPeer() && client.channel->hasPeerLeft())
            evict(client);
    }
}

void Limiter::makeRoomForReplies() {
    // A client that alone is behind may exceed the budget. An eviction may free nothing while
    // others still queue the same frames, but it lowers _behind, so the loop ends.
    while (_queuedBytes > _limits.replyBudget && _behind > 1) {
        Client* furthest = nullptr;
        for (Client& client : _clients) {
            if (client.queued > 0 &&
                (!furthest || client.waitingSince < furthest->waitingSince ||
                 (client.waitingSince == furthest->waitingSince && client.queued > furthest->queued)))
                furthest = &client;
        }
        evict(*furthest);
    }
}

void Limiter::evict(Client& client) {
    client.channel->evict();
}

} // namespace net::detail
