#include "platform/base/Log.h"
#include "platform/net/detail/Limiter.h"

namespace net::detail {
namespace {

constexpr std::int64_t LIMIT_LINE_INTERVAL = 60'000;

} // namespace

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

} // namespace net::detail
