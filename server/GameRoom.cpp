/*
 * Holds the best scores in memory and sends them to the room's members as two lists, one with
 * photos and one without. A score that makes the lists voids the stored join reply, then goes out
 * at once or by a timer, depending on when the last update went.
 */
#include "server/GameRoom.h"

#include "platform/net/Codec.h"
#include "platform/net/Protocol.h"

#include <algorithm>

namespace server {

GameRoom::GameRoom(net::EventLoop& loop, std::string name, std::vector<Score> best, std::chrono::milliseconds interval)
    : _loop(loop), _name(std::move(name)), _best(std::move(best)), _interval(interval) {}

void GameRoom::join(net::Channel& member) {
    if (!_joinReply)
        _joinReply = net::encodeReply(net::RoomJoin{_name, variables()});
    _members.insert(&member);
    member.send(_joinReply);
}

void GameRoom::offer(Score score) {
    // The first with fewer points, so a newcomer goes behind its equals: 200 offered to 300, 200,
    // 100 lands at index 2.
    const auto place = std::ranges::find_if(_best, [&](const Score& listed) { return listed.points < score.points; });
    if (place - _best.begin() >= LIST_LENGTH)
        return;
    _best.insert(place, std::move(score));
    if (_best.size() > LIST_LENGTH)
        _best.pop_back();

    _joinReply = nullptr;
    // An update that is already due will carry this change too.
    if (_nextUpdate.isSet())
        return;
    // With an interval of 1000 and the last update at 5000, a change at 5300 waits until 6000, and
    // one at 6200 goes at once.
    const std::int64_t due = _lastUpdate ? *_lastUpdate + _interval.count() : _loop.now();
    if (due <= _loop.now())
        sendUpdate();
    else
        _nextUpdate = _loop.at(due, [this] { sendUpdate(); });
}

void GameRoom::sendUpdate() {
    // Nothing is lost, since whoever joins later gets the current lists in the reply.
    if (_members.empty())
        return;
    _lastUpdate = _loop.now();
    const net::Frame update = net::encodeReply(net::RoomVariablesUpdate{_name, variables()});
    for (net::Channel* member : _members)
        member->sendLatest(update, _name);
}

net::ServerObject GameRoom::variables() const {
    net::ServerArray plain;
    net::ServerArray withPhotos;
    int rank = 0;
    for (const Score& score : _best) {
        net::ServerObject entry{{"Username", score.userName},
                                {"Score", score.points},
                                {"ID", std::to_string(score.id)},
                                {"Rank", ++rank},
                                {"DateTime", score.date}};
        // Copied before the photo is added, so this list stays without images.
        plain.emplace_back(entry);
        if (!score.thumbnail.empty())
            entry.put("ImageData", score.thumbnail);
        withPhotos.emplace_back(std::move(entry));
    }
    return {{net::protocol::FACESNAP_HIGH_SCORES, std::move(withPhotos)},
            {net::protocol::HIGH_SCORES, std::move(plain)}};
}

} // namespace server
