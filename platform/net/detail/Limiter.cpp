#include "platform/net/detail/Limiter.h"

#include "platform/base/Log.h"
#include "platform/net/detail/SocketChannel.h"

namespace net::detail {
namespace {

constexpr std::int64_t LIMIT_LINE_INTERVAL = 60'000;
/// A group that has had so many turns lately is busy, however few it asks for at once.
constexpr double TURNS_QUANTUM = 100;

} // namespace

Limiter::Limiter(const Limits& limits, EventLoop::Clock clock, Traffic& traffic, Post post)
    : _limits(limits), _clock(std::move(clock)), _traffic(traffic), _post(std::move(post)), _turns(TURNS_QUANTUM),
      _handshakeTurns(TURNS_QUANTUM), _waitingForRoom(TURNS_QUANTUM) {}

std::optional<Limiter::Member> Limiter::admit(const std::string& group) {
    Share& share = _groups[group];
    if (share.connections >= _limits.connectionsPerAddress) {
        refuse(group, std::to_string(share.connections) + " connections are open from there");
    } else if (std::ssize(_clients) >= _limits.connections && !makeRoomFor(share, group)) {
        refuse(group, std::to_string(_clients.size()) + " connections are open, " + std::to_string(share.connections) +
                          " of them from there");
    } else {
        ++share.connections;
        const std::int64_t now = _clock();
        const auto member =
            _clients.insert(_clients.end(), {.group = group, .share = &share, .connected = now, .idleSince = now});
        member->stranger = _strangers.insert(_strangers.end(), &*member);
        member->idle = share.byIdleness.insert(share.byIdleness.end(), &*member);
        return member;
    }
    if (share.connections == 0)
        _groups.erase(group);
    return std::nullopt;
}

bool Limiter::makeRoomFor(const Share& share, const std::string& group) {
    // Its group counts among those that hold some, as it will once it is in. Then a group that holds less than its
    // share is never the one that holds the most.
    if (std::int64_t{share.connections} * std::ssize(_groups) >= _limits.connections)
        return false;
    Client& idlest = *longestIdleWhereMostAreHeld();
    logLimit("Closed a connection from " + idlest.group + ", idle for " +
             std::to_string((_clock() - idlest.idleSince) / 1000) + " s, to make room for one from " + group);
    evict(idlest);
    return true;
}

Limiter::Client* Limiter::longestIdleWhereMostAreHeld() const {
    Client* idlest = nullptr;
    int most = 0;
    for (const auto& [group, share] : _groups) {
        if (share.connections > most ||
            (share.connections == most && most > 0 && share.byIdleness.front()->idleSince < idlest->idleSince)) {
            most = share.connections;
            idlest = share.byIdleness.front();
        }
    }
    return idlest;
}

void Limiter::heard(Client& client) {
    client.idleSince = _clock();
    std::list<Client*>& order = client.share->byIdleness;
    order.splice(order.end(), order, client.idle);
}

void Limiter::attach(Member member, SocketChannel& channel) {
    member->channel = &channel;
}

void Limiter::leave(Member member) {
    Client& client = *member;
    stopWaitingForRoom(client);
    if (_pastBudget == &client)
        _pastBudget = nullptr;
    setRequestBytes(client, 0, 0);
    passPastBudget();
    if (client.awaitingTurn)
        _turns.erase(*client.awaitingTurn);
    if (client.stranger)
        _strangers.erase(*client.stranger);
    stopHandshake(client);
    client.share->byIdleness.erase(client.idle);
    if (--client.share->connections == 0)
        _groups.erase(client.group);
    _clients.erase(member);
}

void Limiter::greet(Member member) {
    if (member->stranger)
        _strangers.erase(*std::exchange(member->stranger, std::nullopt));
    heard(*member);
}

void Limiter::awaitTurn(Member member) {
    member->awaitingTurn = _turns.push(member->group, &*member);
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
    client.awaitingTurn.reset();
    // A turn is one message, which may end the channel.
    const auto channel = client.channel->shared_from_this();
    channel->takeTurn();
    postTurn();
}

Limiter::Client& Limiter::next(base::Turns<Client*>& turns) {
    return *turns.pop(1, std::chrono::milliseconds(_clock()));
}

void Limiter::queue(Member member, const Frame& frame) {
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
    forget(*member, frame);
    if (member->queued > 0)
        member->waitingSince = _clock();
}

void Limiter::drop(Member member, const Frame& frame) {
    forget(*member, frame);
}

void Limiter::forget(Client& client, const Frame& frame) {
    if (const auto queuers = _queuers.find(frame.get()); --queuers->second == 0) {
        _queuers.erase(queuers);
        _queuedBytes -= frame->size();
        _traffic.replyBytes -= static_cast<std::int64_t>(frame->size());
    }
    client.queued -= frame->size();
    if (client.queued == 0)
        --_behind;
}

void Limiter::sweep() {
    const std::int64_t now = _clock();
    while (!_strangers.empty() && now - _strangers.front()->connected >= _limits.greetingDeadline.count())
        evict(*_strangers.front());
    for (auto place = _unfinished.begin();
         place != _unfinished.end() && now - (*place)->requestBegun >= _limits.requestDeadline.count();) {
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

void Limiter::refuse(const std::string& group, const std::string& reason) {
    logLimit("Refused a connection from " + group + ": " + reason);
}

void Limiter::logLimit(const std::string& line) {
    const std::int64_t now = _clock();
    if (_lastLimitLine && now - *_lastLimitLine < LIMIT_LINE_INTERVAL) {
        ++_unloggedLimits;
        return;
    }
    const int unlogged = std::exchange(_unloggedLimits, 0);
    base::warn(line, unlogged > 0 ? "; " + std::to_string(unlogged) +
                                        " more were refused or closed for room since the last such line"
                                  : "");
    _lastLimitLine = now;
}

void Limiter::makeRoomForReplies() {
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
