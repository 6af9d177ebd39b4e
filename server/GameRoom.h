#pragma once

#include "platform/net/Channel.h"
#include "platform/net/ServerObject.h"
#include "server/Database.h"

#include <unordered_set>

namespace server {

/// The room whose variables are the high-score lists. They are encoded when they change, not for each receiver.
class GameRoom {
public:
    static constexpr int LIST_LENGTH = Database::LIST_LENGTH;

    /// `best` starts with the best score.
    GameRoom(std::string name, std::vector<Score> best);

    const std::string& name() const { return _name; }

    /// Answers the join, with the lists.
    void join(net::Channel& member);
    void leave(net::Channel& member) { _members.erase(&member); }

    /// If the new score makes the lists, everyone in the room is told.
    void offer(Score score);

private:
    net::ServerObject variables() const;

    std::string _name;
    std::vector<Score> _best;
    std::unordered_set<net::Channel*> _members;
    /// Null after a change, until somebody joins.
    net::Frame _joinReply;
};

} // namespace server
