/*
 * Sets up the database, the room and the limits from the options, and holds a session for each
 * accepted channel until it ends.
 */
#include "server/Server.h"

#include "server/Session.h"

#include <chrono>

namespace server {

std::int64_t systemDate() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Server::Server(net::EventLoop& loop, Options options)
    : _loop(loop), _options(std::move(options)), _database(_options.dataFolder, _options.tracking.fileSize),
      _room(loop, _options.gameName, _database.bestScores(GameRoom::LIST_LENGTH), _options.roomUpdateInterval) {}

Server::~Server() {
    // shutDown() takes the session out of the set, so each turn begins with a new first one.
    while (!_sessions.empty())
        (*_sessions.begin())->shutDown();
}

void Server::accept(std::shared_ptr<net::Channel> channel) {
    const auto session = std::make_shared<Session>(*this, std::move(channel));
    _sessions.insert(session);
    session->start();
}

} // namespace server
