#pragma once

#include "platform/net/Channel.h"
#include "platform/net/EventLoop.h"
#include "platform/net/ServerObject.h"
#include "server/Database.h"

#include <unordered_set>

namespace server {

/// The room whose variables are the high-score lists. They are encoded when they go out, not for each receiver. A lone
/// change goes to the members at once; those that follow within the interval are gathered, and the members get the
/// lists as they then stand, at most once an interval. A member that is behind holds one update, the latest.
class GameRoom {
public:
    static constexpr int LIST_LENGTH = Database::LIST_LENGTH;

    /// `best` starts with the best score. The loop must outlive the room.
    GameRoom(net::EventLoop& loop, std::string name, std::vector<Score> best, std::chrono::milliseconds interval);

    const std::string& name() const { return _name; }

    /// Answers the join, with the lists as they are now.
    void join(net::Channel& member);
    void leave(net::Channel& member) { _members.erase(&member); }

    /// If the new score makes the lists, everyone in the room is told.
    void offer(Score score);

private:
    net::ServerObject variables() const;
    void sendUpdate();

    net::EventLoop& _loop;
    std::string _name;
    std::vector<Score> _best;
    std::chrono::milliseconds _interval;
    std::unordered_set<net::Channel*> _members;
    /// Null after a change, until somebody joins.
    net::Frame _joinReply;
    /// On the loop's clock.
    std::optional<std::int64_t> _lastUpdate;
    /// Set while changes are gathered.
    net::EventLoop::Timer _nextUpdate;
};

} // namespace server
