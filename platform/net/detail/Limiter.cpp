#include "platform/net/detail/Limiter.h"

#include "platform/base/Log.h"
#include "platform/net/detail/SocketChannel.h"

namespace net::detail {
namespace {

constexpr std::int64_t REFUSAL_LINE_INTERVAL = 60'000;

} // namespace

Limiter::Limiter(const Limits& limits, EventLoop::Clock clock, Traffic& traffic)
    : _limits(limits), _clock(std::move(clock)), _traffic(traffic) {}

std::optional<Limiter::Member> Limiter::admit(const std::string& address) {
    int& fromThere = _perAddress[address];
    if (std::ssize(_clients) >= _limits.connections) {
        refuse(address, std::to_string(_clients.size()) + " connections are open");
    } else if (fromThere >= _limits.connectionsPerAddress) {
        refuse(address, std::to_string(fromThere) + " connections are open from there");
    } else {
        ++fromThere;
        const auto member = _clients.insert(_clients.end(), {.address = address, .connected = _clock()});
        member->stranger = _strangers.insert(_strangers.end(), &*member);
        return member;
    }
    if (fromThere == 0)
        _perAddress.erase(address);
    return std::nullopt;
}

void Limiter::attach(Member member, SocketChannel& channel) {
    member->channel = &channel;
}

void Limiter::leave(Member member) {
    setHeld(*member, 0);
    if (member->stranger)
        _strangers.erase(*member->stranger);
    if (const auto place = _perAddress.find(member->address); --place->second == 0)
        _perAddress.erase(place);
    _clients.erase(member);
}

void Limiter::greet(Member member) {
    if (member->stranger)
        _strangers.erase(*std::exchange(member->stranger, std::nullopt));
}

void Limiter::hold(Member member, std::size_t bytes, bool anew) {
    Client& client = *member;
    if (anew && client.unfinished)
        _unfinished.erase(*std::exchange(client.unfinished, std::nullopt));
    setHeld(client, bytes);
    if (bytes > 0 && !client.unfinished) {
        client.requestBegun = _clock();
        client.unfinished = _unfinished.insert(_unfinished.end(), &client);
    }
    makeRoomForRequests();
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
    if (const auto queuers = _queuers.find(frame.get()); --queuers->second == 0) {
        _queuers.erase(queuers);
        _queuedBytes -= frame->size();
        _traffic.replyBytes -= static_cast<std::int64_t>(frame->size());
    }
    member->queued -= frame->size();
    if (member->queued == 0)
        --_behind;
    else
        member->waitingSince = _clock();
}

void Limiter::sweep() {
    const std::int64_t now = _clock();
    while (!_strangers.empty() && now - _strangers.front()->connected >= _limits.greetingDeadline.count())
        evict(*_strangers.front());
    for (auto place = _unfinished.begin();
         place != _unfinished.end() && now - (*place)->requestBegun >= _limits.requestDeadline.count();) {
        Client& client = **place++;
        if (client.channel->isWaitingForPeer())
            evict(client);
    }
}

void Limiter::refuse(const std::string& address, const std::string& reason) {
    const std::int64_t now = _clock();
    if (_lastRefusalLine && now - *_lastRefusalLine < REFUSAL_LINE_INTERVAL) {
        ++_unloggedRefusals;
        return;
    }
    const int unlogged = std::exchange(_unloggedRefusals, 0);
    base::warn("Refused a connection from ", address, ": ", reason,
               unlogged > 0 ? "; " + std::to_string(unlogged) + " more were refused since the last such line" : "");
    _lastRefusalLine = now;
}

void Limiter::makeRoomForRequests() {
    while (_heldBytes > _limits.requestBudget && _unfinished.size() > 1)
        evict(*_unfinished.front());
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

void Limiter::setHeld(Client& client, std::size_t bytes) {
    _heldBytes = _heldBytes - client.held + bytes;
    _traffic.requestBytes += static_cast<std::int64_t>(bytes) - static_cast<std::int64_t>(client.held);
    client.held = bytes;
    if (bytes == 0 && client.unfinished)
        _unfinished.erase(*std::exchange(client.unfinished, std::nullopt));
}

void Limiter::evict(Client& client) {
    client.channel->evict();
}

} // namespace net::detail
