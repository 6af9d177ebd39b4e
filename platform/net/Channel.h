#pragma once

#include "platform/net/Frame.h"

#include <functional>

namespace net {

/// One end of a connection that carries whole messages. No call blocks, and none calls a handler: those run from the
/// event loop. A channel stays open until it is closed, by either end.
class Channel {
public:
    struct Handlers {
        std::function<void(std::string_view message)> onMessage;
        /// The connection could not be made, has ended, or has broken a limit.
        std::function<void()> onClosed;
    };

    virtual ~Channel() = default;

    virtual void start(Handlers handlers) = 0;
    /// Frames sent before the connection is up wait for it.
    virtual void send(Frame frame) = 0;
    /// Sends a frame that only says how something stands now, such as a room's variables: it takes the place of one of
    /// the same topic that is still unsent, which is out of date, and goes after all that was sent before it. So a
    /// peer that is behind holds one of a topic, besides one that may be on its way.
    virtual void sendLatest(Frame frame, const std::string& topic) = 0;
    /// While paused, the peer's messages wait, and in the end so does the peer.
    virtual void setPaused(bool paused) = 0;
    /// Drops what is unsent. No handler is called after this.
    virtual void close() = 0;
    /// The group of the other end's IP address, by which a server counts it (net::addressGroup()); empty while it is
    /// not known.
    virtual const std::string& peerGroup() const = 0;
    /// The network that holds that group (net::addressNetwork()), which a server shares between first.
    virtual const std::string& peerNetwork() const = 0;
};

} // namespace net
