#include "platform/net/Network.h"

#include "platform/net/Client.h"

#include <algorithm>

namespace net {

Network::Network(const std::optional<Address>& server) {
    if (server) {
        _loop = std::make_unique<EventLoop>();
        _dialer = _loop->dialer(*server);
    }
}

Network::~Network() {
    for (Client* client : _clients) {
        if (client)
            client->detach();
    }
}

void Network::poll() {
    if (_loop)
        _loop->poll();
    // A client made by one of these events waits for the next poll.
    // NOLINTNEXTLINE(modernize-loop-convert): it would also move the list under an iterator.
    for (std::size_t index = 0, count = _clients.size(); index < count; ++index) {
        if (_clients[index])
            _clients[index]->deliverEvents();
    }
    std::erase(_clients, nullptr);
}

bool Network::isActive() const {
    return std::ranges::any_of(_clients, [](const Client* client) { return client && client->isActive(); });
}

} // namespace net
