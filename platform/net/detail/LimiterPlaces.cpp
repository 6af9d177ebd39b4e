/*
 * Decides who gets a place, and who loses one for it. admit() enters the newcomer's group and
 * network in the maps, checks the group's limit, and if the places are all taken has makeRoomFor()
 * evict the longest idle client where most are held. That choice rests on the order of byIdleness,
 * which heard() keeps. Refusals and closures share one log line and its interval.
 */
#include "platform/base/Log.h"
#include "platform/net/detail/Limiter.h"

namespace net::detail {
namespace {

constexpr std::int64_t LIMIT_LINE_INTERVAL = 60'000;

} // namespace

std::optional<Limiter::Member> Limiter::admit(const std::string& network, const std::string& group) {
    auto [place, isNew] = _groups.try_emplace(group);
    Share& share = place->second;
    if (isNew) {
        // Elements of an unordered_map stay where they are as it grows, so shares and clients may
        // keep pointers to them until forgetShare().
        share.network = &_networks[network];
        ++share.network->groups;
    }
    if (share.connections >= _limits.connectionsPerAddress) {
        // The share outlives the eviction, since the client that makeRoomFor() closes is never of
        // this same group.
        refuse(group, std::to_string(share.connections) + " connections are open from there");
    } else if (std::ssize(_clients) >= _limits.connections && !makeRoomFor(share, group)) {
        refuse(group, std::to_string(_clients.size()) + " connections are open, " +
                          std::to_string(share.network->connections) + " of them from its network and " +
                          std::to_string(share.connections) + " from there");
    } else {
        ++share.connections;
        ++share.network->connections;
        const std::int64_t now = _clock();
        const auto member = _clients.insert(
            _clients.end(), {.owner = {network, group}, .share = &share, .connected = now, .idleSince = now});
        member->stranger = _strangers.insert(_strangers.end(), &*member);
        member->idle = share.byIdleness.insert(share.byIdleness.end(), &*member);
        return member;
    }
    // An entry without a connection would go on counting as a group, and perhaps as a network, and
    // make the shares of the others smaller.
    if (share.connections == 0)
        forgetShare({network, group});
    return std::nullopt;
}

void Limiter::forgetShare(const base::TurnOwner& owner) {
    _groups.erase(owner.name);
    if (const auto network = _networks.find(owner.party); --network->second.groups == 0)
        _networks.erase(network);
}

bool Limiter::makeRoomFor(const Share& share, const std::string& group) {
    // Its network and its group count among those that hold some, as they will once it is in. Then a network that
    // holds less than its share is never the one that holds the most, nor a group below its share of its network the
    // one of its network that holds the most.
    const Network& network = *share.network;
    const Network* within = nullptr;
    // With 100 places and 4 networks, one that holds 25 has its share (25 * 4 = 100) and must find
    // the place within itself; one that holds 24 (96) takes it from the largest network.
    if (std::int64_t{network.connections} * std::ssize(_networks) >= _limits.connections) {
        if (std::int64_t{share.connections} * network.groups >= network.connections)
            return false;
        within = &network;
    }
    Client& idlest = *longestIdleWhereMostAreHeld(within);
    // Logged first, because the eviction destroys the client that the line tells of.
    logLimit("Closed a connection from " + idlest.owner.name + ", idle for " +
             std::to_string((_clock() - idlest.idleSince) / 1000) + " s, to make room for one from " + group);
    evict(idlest);
    return true;
}

Limiter::Client* Limiter::longestIdleWhereMostAreHeld(const Network* within) const {
    Client* idlest = nullptr;
    std::pair<int, int> most{0, 0};
    for (const auto& [group, share] : _groups) {
        if (share.connections == 0 || (within && share.network != within))
            continue;
        // Pairs compare by the network's count first: {40, 5} goes before {30, 20}. Within one
        // network the first is 0, so that the group's count decides alone.
        const std::pair<int, int> held{within ? 0 : share.network->connections, share.connections};
        if (held > most || (held == most && share.byIdleness.front()->idleSince < idlest->idleSince)) {
            most = held;
            idlest = share.byIdleness.front();
        }
    }
    return idlest;
}

void Limiter::heard(Client& client) {
    client.idleSince = _clock();
    std::list<Client*>& order = client.share->byIdleness;
    // A splice leaves the iterator valid, so client.idle still points at its place.
    order.splice(order.end(), order, client.idle);
}

void Limiter::refuse(const std::string& group, const std::string& reason) {
    logLimit("Refused a connection from " + group + ": " + reason);
}

void Limiter::logLimit(const std::string& line) {
    const std::int64_t now = _clock();
    // Of refusals at 0, 10, 50 and 61 seconds, the first and the last are written, and the last
    // mentions 2 more.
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
