/*
 * Rations the steps of TLS handshakes, by one limit for all clients together and one for each
 * group. A client waits in its share's handshakesBeyond while its group is at the limit, then in
 * _handshakeTurns, and then holds a turn until endHandshake() or leave(). Each turn given up lets
 * the group's next client into the line and is handed on at once.
 */
#include "platform/net/detail/Limiter.h"
#include "platform/net/detail/SocketChannel.h"

namespace net::detail {

void Limiter::awaitHandshake(Member member) {
    Client& client = *member;
    Share& share = *client.share;
    // A group's turns are in the line only as far as it may have them at once, so that whoever comes out of it may
    // start.
    if (share.handshakes >= _limits.handshakesPerAddress) {
        client.handshakeBeyond = share.handshakesBeyond.insert(share.handshakesBeyond.end(), &client);
        return;
    }
    lineUpForHandshake(client);
    giveHandshakes();
}

void Limiter::lineUpForHandshake(Client& client) {
    ++client.share->handshakes;
    client.awaitingHandshake = _handshakeTurns.push(client.owner, &client);
}

// A call that comes when the client is already in line again must not cost it its place there.
void Limiter::endHandshake(Member member) {
    if (member->isShakingHands)
        stopHandshake(*member);
}

void Limiter::refuseHello(Member member, std::size_t announced) {
    logLimit("Closed a connection from " + member->owner.name + " whose TLS hello announced " +
             std::to_string(announced) + " bytes");
}

void Limiter::stopHandshake(Client& client) {
    Share& share = *client.share;
    if (client.handshakeBeyond) {
        share.handshakesBeyond.erase(*std::exchange(client.handshakeBeyond, std::nullopt));
        return;
    }
    if (client.awaitingHandshake) {
        _handshakeTurns.erase(*std::exchange(client.awaitingHandshake, std::nullopt));
    } else if (std::exchange(client.isShakingHands, false)) {
        --_shakingHands;
    } else {
        return;
    }
    // With two allowed per group and a third client beyond, the count goes from 2 to 1 here, and
    // back to 2 as the third lines up.
    --share.handshakes;
    if (!share.handshakesBeyond.empty()) {
        Client& next = *share.handshakesBeyond.front();
        share.handshakesBeyond.pop_front();
        next.handshakeBeyond.reset();
        lineUpForHandshake(next);
    }
    giveHandshakes();
}

void Limiter::giveHandshakes() {
    while (_shakingHands < _limits.handshakes && !_handshakeTurns.empty()) {
        Client& client = next(_handshakeTurns);
        client.awaitingHandshake.reset();
        client.isShakingHands = true;
        ++_shakingHands;
        // The channel only posts its step, so nothing comes back into this loop.
        client.channel->takeHandshakeTurn();
    }
}

} // namespace net::detail
