#include "platform/net/Crypto.h"
#include "platform/net/Protocol.h"
#include "server/Session.h"

namespace server {
namespace {

constexpr std::size_t PLAYER_ID_BYTES = 16;
constexpr std::size_t MAX_PLAYER_ID_LENGTH = 64;

/// The tracking id that the events carry, or a new one.
std::string playerOf(const std::vector<const net::ServerObject*>& events) {
    for (const net::ServerObject* event : events) {
        const auto* id = event->find<std::string>("PlayerGUID");
        if (id && !id->empty() && id->size() <= MAX_PLAYER_ID_LENGTH)
            return *id;
    }
    return net::toHex(net::randomBytes(PLAYER_ID_BYTES));
}

std::vector<TrackedEvent> readEvents(const std::vector<const net::ServerObject*>& events) {
    std::vector<TrackedEvent> read;
    for (const net::ServerObject* event : events) {
        const auto activity = event->get<int>("AID");
        if (const auto date = event->get<std::int64_t>("DateTime"); activity && date)
            read.push_back({*activity, *date, event->get<int>("DataInt"), event->get<std::string>("DataVar")});
    }
    return read;
}

} // namespace

void Session::track(const std::vector<const net::ServerObject*>& events, int visitId, bool isCurrentVisit) {
    if (_visit.player.empty())
        _visit.player = playerOf(events);
    // Until the client has heard the number of this visit, the connection knows it.
    const Visit visit{_visit.player, isCurrentVisit && _visit.id != 0 ? _visit.id : visitId};

    await(
        _server._storage, net::ExtensionResponse{net::protocol::TRACKING, {}},
        [&database = _server._database, visit, read = readEvents(events)] { return database.addEvents(visit, read); },
        [this, isCurrentVisit](int keptUnder) {
            net::ServerObject ids{{"PlayerGUID", _visit.player}};
            if (isCurrentVisit) {
                _visit.id = keptUnder;
                ids.put("PlayerVID", keptUnder);
            }
            answer(net::protocol::TRACKING, std::move(ids));
        });
}

} // namespace server
