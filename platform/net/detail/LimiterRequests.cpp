#include "platform/net/detail/Limiter.h"
#include "platform/net/detail/SocketChannel.h"

#include <algorithm>

namespace net::detail {

void Limiter::hold(Member member, std::size_t bytes, bool anew) {
    Client& client = *member;
    const std::int64_t now = _clock();
    if (anew && client.unfinished)
        _unfinished.erase(*std::exchange(client.unfinished, std::nullopt));
    const bool grew = bytes > client.held;
    setRequestBytes(client, bytes, client.working);
    if (bytes > 0 && !client.unfinished) {
        client.requestBegun = now;
        client.unfinished = _unfinished.insert(_unfinished.end(), &client);
    }
    if (anew)
        startWindow(client, now, now);
    // Reads that were under way when the budget was spent may have gone past it.
    if (grew && isRequestMemorySpent())
        makeRoom();
}

void Limiter::begin(Member member) {
    Client& client = *member;
    if (client.unfinished)
        return;
    const std::int64_t now = _clock();
    client.requestBegun = now;
    client.unfinished = _unfinished.insert(_unfinished.end(), &client);
    startWindow(client, now, now);
}

void Limiter::arrived(Member member, std::size_t bytes) {
    Client& client = *member;
    // A stranger is idle until it has said something whole.
    if (!client.stranger)
        heard(client);
    const std::int64_t now = _clock();
    // What counts is what comes within a stall time, so that a trickle cannot add up to a pace over a long while.
    if (now - client.windowStart >= _limits.stallTime.count())
        startWindow(client, now, client.lastArrival);
    client.arrivedSince += bytes;
    if (client.arrivedSince >= _limits.stallBytes)
        startWindow(client, now, now);
}

void Limiter::startWindow(Client& client, std::int64_t now, std::int64_t lastArrival) {
    client.windowStart = now;
    client.arrivedSince = 0;
    client.lastArrival = lastArrival;
}

void Limiter::took(Member member) {
    // What may go past the budget is one request, not a connection.
    if (_pastBudget == &*member) {
        _pastBudget = nullptr;
        passPastBudget();
    }
}

void Limiter::work(Member member, std::size_t bytes) {
    setRequestBytes(*member, member->held, bytes);
}

bool Limiter::mayRead(Member member) {
    Client& client = *member;
    // A client between requests reads, or it could not be heard to start one, or to leave. A group within its fair
    // share of its network's reads on, past the budget if need be: those beyond theirs wait for what they hold to
    // finish.
    if (client.held == 0 || !isRequestMemorySpent() || _pastBudget == &client || isWithinFairShare(*client.share))
        return true;
    makeRoom();
    if (!isRequestMemorySpent())
        return true;
    if (!client.waitingForRoom)
        client.waitingForRoom = _waitingForRoom.push(client.owner, &client);
    passPastBudget();
    return false;
}

bool Limiter::isWithinFairShare(const Share& share) const {
    // So the groups of a network together read on up to its share, however many it shows.
    const std::size_t networkShare = _limits.requestBudget / std::max<std::size_t>(1, _holdingNetworks);
    return share.requestBytes < networkShare / std::max<std::size_t>(1, share.network->holdingGroups);
}

void Limiter::setRequestBytes(Client& client, std::size_t held, std::size_t working) {
    const std::size_t before = client.held + client.working;
    const std::size_t after = held + working;
    Share& share = *client.share;
    Network& network = *share.network;
    const std::size_t fromThere = share.requestBytes - before + after;
    const std::size_t fromItsNetwork = network.requestBytes - before + after;
    if ((share.requestBytes == 0) != (fromThere == 0))
        fromThere > 0 ? ++network.holdingGroups : --network.holdingGroups;
    if ((network.requestBytes == 0) != (fromItsNetwork == 0))
        fromItsNetwork > 0 ? ++_holdingNetworks : --_holdingNetworks;
    _heldBytes = _heldBytes - before + after;
    share.requestBytes = fromThere;
    network.requestBytes = fromItsNetwork;
    _traffic.requestBytes += static_cast<std::int64_t>(after) - static_cast<std::int64_t>(before);
    client.held = held;
    client.working = working;
    if (held == 0 && client.unfinished)
        _unfinished.erase(*std::exchange(client.unfinished, std::nullopt));
    if (after < before)
        onRoomMade();
}

void Limiter::makeRoom() {
    while (isRequestMemorySpent()) {
        Client* stalled = stalledWhereMostIsHeld();
        if (!stalled)
            return;
        evict(*stalled);
    }
}

Limiter::Client* Limiter::stalledWhereMostIsHeld() const {
    // In the network that holds the most.
    const Share* most = nullptr;
    for (const auto& [group, share] : _groups) {
        if (!most || std::pair(share.network->requestBytes, share.requestBytes) >
                         std::pair(most->network->requestBytes, most->requestBytes))
            most = &share;
    }
    const std::int64_t now = _clock();
    Client* stalled = nullptr;
    // One that holds nothing yet, such as a TLS record begun, would make no room.
    for (Client* client : _unfinished) {
        if (client->share == most && client->held > 0 && isStalled(*client, now) &&
            (!stalled || client->lastArrival < stalled->lastArrival))
            stalled = client;
    }
    return stalled;
}

void Limiter::stopWaitingForRoom(Client& client) {
    if (client.waitingForRoom)
        _waitingForRoom.erase(*std::exchange(client.waitingForRoom, std::nullopt));
}

void Limiter::onRoomMade() {
    if (isRequestMemorySpent())
        return;
    // As many as the room takes, each reading at most a chunk before it asks again, in turn by group.
    for (std::size_t room = _limits.requestBudget - _heldBytes; !_waitingForRoom.empty();) {
        wake(next(_waitingForRoom));
        if (room <= READ_SIZE)
            break;
        room -= READ_SIZE;
    }
}

void Limiter::sweepRequests() {
    onRoomMade();
    // The one past the budget is there to finish, not to stall; nor to hold the place while the server does not read
    // it, because it is behind with its answers.
    const std::int64_t now = _clock();
    if (!_pastBudget || now - _pastBudget->lastArrival < _limits.stallTime.count())
        return;
    if (isStalled(*_pastBudget, now)) {
        evict(*_pastBudget);
    } else {
        _pastBudget = nullptr;
        passPastBudget();
    }
}

bool Limiter::isStalled(const Client& client, std::int64_t now) const {
    return client.channel->isWaitingForPeer() && now - client.lastArrival >= _limits.stallTime.count();
}

void Limiter::passPastBudget() {
    if (_pastBudget || _waitingForRoom.empty() || !isRequestMemorySpent())
        return;
    _pastBudget = &next(_waitingForRoom);
    wake(*_pastBudget);
}

void Limiter::wake(Client& client) {
    client.waitingForRoom.reset();
    // It has not stalled while it was not read; but the time of its request has gone on.
    const std::int64_t now = _clock();
    startWindow(client, now, now);
    client.channel->resumeReading();
}

} // namespace net::detail
