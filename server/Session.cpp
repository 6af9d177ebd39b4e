/*
 * Takes one client's messages from its channel, passes each request to its handler and sends the
 * encoded replies. A session must be greeted before anything else, and joining a room also needs a
 * user. While work is waited for, between beginWait() and endWait(), the channel is paused.
 * However the session ends, leave() runs once, guarded by _closed.
 */
#include "server/Session.h"

#include "platform/net/Codec.h"
#include "platform/net/Protocol.h"

namespace server {

namespace protocol = net::protocol;

void Session::start() {
    _channel->start({[this](std::string_view message) { onMessage(message); }, [this] { close(); }});
}

void Session::close() {
    // Set before anything else, so that a second call, even one from within leave(), does nothing.
    if (std::exchange(_closed, true))
        return;
    // The job holds the session too, as the server does until it is let go.
    if (_worker && _worker->cancel(_job)) {
        // Only a job that could still be cancelled is settled here. As _closed is already set,
        // endWait() lowers the counts without resuming the channel.
        if (_ifDropped)
            _ifDropped();
        endWait();
    }
    leave();
}

// Unlike close(), this leaves a waiting job alone, so that a score already read is still written.
void Session::shutDown() {
    if (!std::exchange(_closed, true))
        leave();
}

void Session::leave() {
    _channel->close();
    _server._room.leave(*_channel);
    // Last, because the set may hold the last reference to this session. Callers must not touch
    // its members afterwards.
    _server._sessions.erase(shared_from_this());
}

void Session::onMessage(std::string_view message) {
    // The comparison below holds for a second Hello (true and true) and for any other request
    // before the first (false and false). Both end the session.
    const std::optional<net::Request> request = net::decodeRequest(message);
    // The greeting comes first, and only then.
    if (!request || std::holds_alternative<net::Hello>(*request) == _greeted)
        return close();
    std::visit(net::Overloaded{
                   [this](const net::Hello& hello) { greet(hello); },
                   [this](const net::LoginRequest& credentials) { login(credentials); },
                   [this](const net::LogoutRequest&) { logout(); },
                   [this](const net::JoinRoomRequest& wanted) { join(wanted.room); },
                   [this](const net::ExtensionRequest& extension) { onExtension(extension); },
               },
               *request);
}

void Session::greet(const net::Hello& hello) {
    if (hello.version != net::PROTOCOL_VERSION)
        return close();
    _greeted = true;
    send(net::Welcome{});
}

void Session::logout() {
    _user.reset();
    _server._room.leave(*_channel);
    send(net::Logout{});
}

// The lobby is answered without variables and keeps no members.
void Session::join(const std::string& room) {
    if (!_user)
        send(net::RoomJoinError{"You need to be logged in to join a room."});
    else if (room == _server._room.name())
        _server._room.join(*_channel);
    else if (room == protocol::LOBBY)
        send(net::RoomJoin{room, {}});
    else
        send(net::RoomJoinError{"This server has no room for that game."});
}

// There is one game, so it makes no difference whether a command is sent to its room or to the zone.
void Session::onExtension(const net::ExtensionRequest& request) {
    const net::ServerObject& parameters = request.parameters;
    if (request.command == protocol::USER_SALT) {
        sendSalt(parameters);
    } else if (request.command == protocol::SIGNUP) {
        signUp(parameters);
    } else if (request.command == protocol::TRACKING_REQUEST) {
        // A live event is handled as a batch of one from the current visit. A missing visit number
        // becomes 0, which stands for none.
        track({&parameters}, parameters.get<int>("PlayerVID").value_or(0), true);
    } else if (request.command == protocol::CACHED_TRACKING_REQUEST) {
        track(parameters.objectsIn("Array"), parameters.get<int>("VID").value_or(0),
              parameters.get<bool>("IsCurrentVisit").value_or(false));
    } else if (request.command == protocol::PLAYER_DATA_REQUEST) {
        // A missing or unknown type matches neither case and gets no answer.
        const auto type = parameters.get<std::string>("Type");
        if (type == protocol::HIGH_SCORE)
            postScore(parameters);
        else if (type == protocol::FACESNAP_IMAGES)
            sendPictures(parameters);
    }
}

void Session::send(const net::Reply& reply) {
    _channel->send(net::encodeReply(reply));
}

void Session::answer(const char* command, net::ServerObject parameters) {
    send(net::ExtensionResponse{command, std::move(parameters)});
}

// Waits may overlap: the first pauses the channel, and only the end of the last resumes it. Each
// call needs its endWait(), or the channel stays paused and Server::isWorking() stays true.
void Session::beginWait() {
    ++_server._jobs;
    if (++_waits == 1)
        _channel->setPaused(true);
}

void Session::endWait() {
    --_server._jobs;
    if (--_waits == 0 && !_closed)
        _channel->setPaused(false);
}

} // namespace server
