#pragma once

#include "platform/base/Owner.h"
#include "platform/net/Channel.h"
#include "platform/net/Messages.h"

#include <deque>
#include <map>

namespace net {

class Network;

struct ConnectionResult {
    bool success = false;
};
struct ConnectionLost {};
/// These two frame the resumption of a broken connection. Version 1 of the protocol offers none, so with it a broken
/// connection is always lost.
struct ConnectionRetry {};
struct ConnectionResume {};

using Event = std::variant<ConnectionResult, ConnectionLost, ConnectionRetry, ConnectionResume, Login, LoginError,
                           Logout, ExtensionResponse, RoomJoin, RoomJoinError, RoomVariablesUpdate>;

std::string_view eventName(const Event& event);

/// A client of the current network's server. Its events come from the network's poll, never from inside a call. It may
/// be destroyed from one of them, and may connect again after a failure or a loss.
class Client {
public:
    using Listener = std::function<void(const Event&)>;

    /// An attempt that the server has not answered by then has failed.
    static constexpr std::int64_t CONNECT_TIMEOUT_MILLIS = 5000;

    explicit Client(Listener listener);
    ~Client();

    /// Answered by one ConnectionResult. Does nothing while connecting or connected.
    void connect();
    /// Answered by ConnectionLost, or by a failed ConnectionResult while connecting.
    void disconnect();
    /// Without a connection the request is dropped.
    void send(const Request& request);

    /// The variables of a joined room, as of the events delivered so far; null for any other room.
    const ServerObject* joinedRoom(const std::string& name) const;

private:
    friend class Network;

    bool isActive() const { return _channel || !_events.empty(); }
    void deliverEvents();
    void detach();
    void onMessage(std::string_view message);
    void updateRooms(const Event& event);

    Network* _network;
    Listener _listener;
    base::Owner _owner;
    std::shared_ptr<Channel> _channel;
    bool _welcomed = false;
    std::int64_t _deadline = 0;
    std::deque<Event> _events;
    std::map<std::string, ServerObject> _rooms;
};

} // namespace net
