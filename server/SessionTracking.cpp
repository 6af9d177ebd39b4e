/*
 * Keeps the events that a client reports, within limits on their number and text, and answers with
 * the ids to report under. The player's id and the visit's number stay in the session between
 * requests. The address's quota is read and charged on the loop before a storage job writes the
 * events.
 */
#include "platform/net/Crypto.h"
#include "platform/net/Protocol.h"
#include "server/Session.h"

#include <utility>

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

/// At most that many bytes of UTF-8, and no part of a character.
std::optional<std::string> cut(std::optional<std::string> text, std::size_t length) {
    if (text && text->size() > length) {
        // Looks at the first byte to be cut off and steps back while it continues a character.
        // Cutting "aé", three bytes, to 2 finds the second byte of "é" there, so the length falls
        // to 1 and "a" is left.
        while (length > 0 && (static_cast<unsigned char>((*text)[length]) & 0xC0U) == 0x80U)
            --length;
        text->resize(length);
    }
    return text;
}

// An event without "AID" or "DateTime" is skipped and does not count towards `most`.
std::vector<TrackedEvent> readEvents(const std::vector<const net::ServerObject*>& events, std::size_t most,
                                     std::size_t textLength) {
    std::vector<TrackedEvent> read;
    for (const net::ServerObject* event : events) {
        if (read.size() == most)
            break;
        const auto activity = event->get<int>("AID");
        if (const auto date = event->get<std::int64_t>("DateTime"); activity && date)
            read.push_back(
                {*activity, *date, event->get<int>("DataInt"), cut(event->get<std::string>("DataVar"), textLength)});
    }
    return read;
}

} // namespace

void Session::track(const std::vector<const net::ServerObject*>& events, int visitId, bool isCurrentVisit) {
    // Once the connection has an id, the one in later events is not looked at here.
    if (_visit.player.empty())
        _visit.player = playerOf(events);
    // Until the client has heard the number of this visit, the connection knows it.
    const Visit visit{_visit.player, isCurrentVisit && _visit.id != 0 ? _visit.id : visitId};
    // Called directly when nothing is to be stored, otherwise from the continuation. Events of an
    // earlier visit neither change the connection's visit number nor get it back.
    const auto reply = [this, isCurrentVisit](std::optional<int> keptUnder) {
        net::ServerObject ids{{"PlayerGUID", _visit.player}};
        if (isCurrentVisit && keptUnder)
            _visit.id = *keptUnder;
        if (isCurrentVisit && _visit.id != 0)
            ids.put("PlayerVID", _visit.id);
        answer(net::protocol::TRACKING, std::move(ids));
    };

    const TrackingLimits& limits = _server._options.tracking;
    const std::int64_t now = _server._options.date();
    const std::string& address = _channel->peerGroup();
    // With 50 events allowed per batch and 20 left this minute, 20 are kept. The floor of 0
    // matters because a negative number would become a huge size_t.
    const auto allowed = static_cast<std::size_t>(
        std::max(0, std::min(limits.eventsPerBatch, _server._trackingQuota.left(address, now))));
    std::vector<TrackedEvent> kept = readEvents(events, allowed, limits.textLength);
    if (kept.empty())
        return reply(std::nullopt);
    // Charged before the job runs, so other connections from the same address see it at once, and
    // only for events that are kept.
    _server._trackingQuota.use(address, static_cast<int>(kept.size()), now);

    await(
        _server._storage, net::ExtensionResponse{net::protocol::TRACKING, {}},
        [&database = _server._database, visit, kept = std::move(kept)] { return database.addEvents(visit, kept); },
        [this, reply](std::optional<int> keptUnder) {
            // The flag is exchanged only when nothing was kept, so the log gets this warning the
            // first time and not for every batch.
            if (!keptUnder && !std::exchange(_server._isTrackingFull, true))
                base::warn("tracking.db is full at ", _server._options.tracking.fileSize,
                           " bytes: new events are dropped");
            reply(keptUnder);
        });
}

} // namespace server
