/*
 * Runs a client's connection: connect() dials and sends a Hello, incoming replies are decoded and
 * queued as events, and deliverEvents() hands them to the listener. Room variables change only at
 * delivery, so what joinedRoom() returns matches the events the listener has seen. A Welcome must
 * open the conversation before the deadline, or the attempt fails.
 */
#include "platform/net/Client.h"

#include "platform/base/Clock.h"
#include "platform/net/Codec.h"
#include "platform/net/Network.h"

#include <algorithm>
#include <array>

namespace net {

std::string_view eventName(const Event& event) {
    // Must follow the order of the alternatives in Event, since the variant's index picks the
    // name.
    static constexpr std::array<std::string_view, std::variant_size_v<Event>> NAMES = {
        "connection result",    "connection lost", "connection retry",   "connection resume", "login",
        "login error",          "logout",          "extension response", "room join",         "room join error",
        "room variables update"};
    return NAMES[event.index()];
}

Client::Client(Listener listener) : _network(&Network::current()), _listener(std::move(listener)) {
    _network->_clients.push_back(this);
}

Client::~Client() {
    // The slot is emptied rather than erased, so the other clients keep their positions in the
    // list.
    if (_network)
        *std::ranges::find(_network->_clients, this) = nullptr;
    detach();
}

void Client::connect() {
    if (_channel || !_network)
        return;
    if (!_network->_dialer) {
        // Repeated calls without a dialer add no second failure while an event is still waiting.
        if (_events.empty())
            _events.emplace_back(ConnectionResult{false});
        return;
    }
    _welcomed = false;
    _deadline = base::now() + CONNECT_TIMEOUT_MILLIS;
    _channel = _network->_dialer();
    // The handlers hold a bare pointer to this client. That works because close() ends all handler
    // calls, and the destructor closes the channel through detach().
    _channel->start({[this](std::string_view message) { onMessage(message); }, [this] { disconnect(); }});
    send(Hello{});
}

void Client::disconnect() {
    if (!_channel)
        return;
    std::exchange(_channel, nullptr)->close();
    _events.push_back(_welcomed ? Event(ConnectionLost{}) : Event(ConnectionResult{false}));
}

void Client::send(const Request& request) {
    if (_channel)
        _channel->send(encodeRequest(request));
}

const ServerObject* Client::joinedRoom(const std::string& name) const {
    const auto room = _rooms.find(name);
    return room == _rooms.end() ? nullptr : &room->second;
}

void Client::deliverEvents() {
    // The deadline is checked only here, so a late attempt fails at the next delivery, not at the
    // exact moment.
    if (_channel && !_welcomed && base::now() >= _deadline)
        disconnect();
    if (_events.empty())
        return;

    // The listener may destroy this client, and with it the listener.
    const Listener listener = _listener;
    const base::Lifetime alive = _owner.lifetime();
    // The count is fixed beforehand: with three events queued, a fourth that the listener causes
    // waits for the next delivery. Once the client is destroyed, the loop ends without touching a
    // member.
    for (std::size_t due = _events.size(); due > 0 && alive; --due) {
        const Event event = std::move(_events.front());
        _events.pop_front();
        updateRooms(event);
        listener(event);
    }
}

void Client::detach() {
    disconnect();
    _network = nullptr;
}

void Client::onMessage(std::string_view message) {
    std::optional<Reply> reply = decodeReply(message);
    // The welcome comes first, and only then.
    if (!reply || std::holds_alternative<Welcome>(*reply) == _welcomed)
        return disconnect();
    _welcomed = true;
    std::visit(Overloaded{
                   [this](Welcome&) { _events.emplace_back(ConnectionResult{true}); },
                   [this](auto& event) { _events.emplace_back(std::move(event)); },
               },
               *reply);
}

void Client::updateRooms(const Event& event) {
    if (std::holds_alternative<Logout>(event) || std::holds_alternative<ConnectionLost>(event)) {
        _rooms.clear();
    } else if (const auto* join = std::get_if<RoomJoin>(&event)) {
        _rooms[join->room] = join->variables;
    } else if (const auto* update = std::get_if<RoomVariablesUpdate>(&event); update && joinedRoom(update->room)) {
        // An update carries only the changed variables, so they are merged into the room; a join
        // replaces the whole set.
        for (const Field& variable : update->changed.fields())
            _rooms[update->room].put(variable.key, variable.value);
    }
}

} // namespace net
