#pragma once

#include "platform/net/Client.h"

namespace api {

/// One instance of the client library, tied to a zone. Its events are logged on their way to the listener.
class ServerConnection {
public:
    ServerConnection(std::string zone, net::Client::Listener listener);

    void connect() { _client.connect(); }
    void disconnect() { _client.disconnect(); }
    void login(std::string username, std::string password) {
        _client.send(net::LoginRequest{std::move(username), std::move(password), _zone});
    }
    void logout() { _client.send(net::LogoutRequest{}); }
    void sendRequest(const net::Request& request) { _client.send(request); }

    bool isRoomJoined(const std::string& name) const { return roomVariables(name) != nullptr; }
    /// Null unless the room is joined.
    const net::ServerObject* roomVariables(const std::string& name) const { return _client.joinedRoom(name); }

private:
    std::string _zone;
    net::Client _client;
};

} // namespace api
