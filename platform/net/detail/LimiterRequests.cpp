#include "platform/net/detail/Limiter.h"
#include "platform/net/detail/SocketChannel.h"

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
    if (anew) {
        client.lastArrival = now;
        client.arrivedSince = 0;
    }
    // Reads that were under way when the budget was spent may have gone past it.
    if (grew && isRequestMemorySpent())
        makeRoomFor(client);
}

void Limiter::arrived(Member member, std::size_t bytes) {
    Client& client = *member;
    client.arrivedSince += bytes;
    if (client.arrivedSince >= _limits.stallBytes) {
        client.lastArrival = _clock();
        client.arrivedSince = 0;
    }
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
    // A client between requests reads, or it could not be heard to start one, or to leave.
    if (client.held == 0 || !isRequestMemorySpent() || _pastBudget == &client)
        return true;
    makeRoomFor(client);
    if (!isRequestMemorySpent())
        return true;
    if (!client.waitingForRoom)
        client.waitingForRoom = _waitingForRoom.push(client.address, &client);
    passPastBudget();
    return false;
}

void Limiter::setRequestBytes(Client& client, std::size_t held, std::size_t working) {
    const std::size_t before = client.held + client.working;
    const std::size_t after = held + working;
    _heldBytes = _heldBytes - before + after;
    client.share->requestBytes = client.share->requestBytes - before + after;
    _traffic.requestBytes += static_cast<std::int64_t>(after) - static_cast<std::int64_t>(before);
    client.held = held;
    client.working = working;
    if (held == 0 && client.unfinished)
        _unfinished.erase(*std::exchange(client.unfinished, std::nullopt));
    if (after < before)
        onRoomMade();
}

void Limiter::makeRoomFor(const Client& asker) {
    while (isRequestMemorySpent()) {
        Client* victim = victimFor(asker);
        if (!victim)
            return;
        evict(*victim);
    }
}

Limiter::Client* Limiter::victimFor(const Client& asker) const {
    const Share* most = nullptr;
    std::size_t holding = 0;
    for (const auto& [address, share] : _addresses) {
        if (share.requestBytes > 0) {
            ++holding;
            if (!most || share.requestBytes > most->requestBytes)
                most = &share;
        }
    }
    if (!most)
        return nullptr;

    const std::int64_t now = _clock();
    Client* longest = nullptr;
    Client* stalled = nullptr;
    for (Client* client : _unfinished) {
        if (client->share != most)
            continue;
        if (!longest)
            longest = client;
        if (client->channel->isWaitingForPeer() && now - client->lastArrival >= _limits.stallTime.count() &&
            (!stalled || client->lastArrival < stalled->lastArrival))
            stalled = client;
    }
    if (stalled)
        return stalled;
    // Whoever sends at a steady pace keeps what is fairly theirs; and addresses that hold about as much as each other
    // take turns past the budget rather than close each other's requests.
    const std::size_t fairShare = _limits.requestBudget / holding;
    return asker.share->requestBytes <= fairShare && most->requestBytes > 2 * fairShare ? longest : nullptr;
}

void Limiter::stopWaitingForRoom(Client& client) {
    if (client.waitingForRoom)
        _waitingForRoom.erase(*std::exchange(client.waitingForRoom, std::nullopt));
}

void Limiter::onRoomMade() {
    if (isRequestMemorySpent())
        return;
    while (!_waitingForRoom.empty()) {
        Client& client = *_waitingForRoom.pop();
        client.waitingForRoom.reset();
        client.channel->resumeReading();
    }
}

void Limiter::passPastBudget() {
    if (_pastBudget || _waitingForRoom.empty() || !isRequestMemorySpent())
        return;
    _pastBudget = _waitingForRoom.pop();
    _pastBudget->waitingForRoom.reset();
    _pastBudget->channel->resumeReading();
}

} // namespace net::detail
