#pragma once

#include <asio/ip/tcp.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace net::detail {

/// A socket as a TLS stream reads and writes it. While it takes turns, what the peer has sent waits for a turn before
/// the stream works on it, and the turn ends as soon as the stream waits for the peer again: so the thread's work on
/// handshakes can be shared out, and a peer that is slow to answer holds no turn while it is.
class TurnTakingSocket {
public:
    using Socket = asio::ip::tcp::socket;
    using executor_type = Socket::executor_type;
    using lowest_layer_type = Socket::lowest_layer_type;
    /// Goes on with what was read, or fails with the error.
    using Step = std::function<void(const asio::error_code&)>;

    struct Turns {
        /// Runs the step in a turn, later.
        std::function<void(Step)> await;
        std::function<void()> end;
    };

    explicit TurnTakingSocket(Socket& socket) : _socket(socket) {}

    /// From now on; none: no longer. With `hasTurn`, the first read is in a turn that it has already.
    void takeTurns(std::optional<Turns> turns, bool hasTurn = false) {
        _turns = std::move(turns);
        _hasTurn = hasTurn;
    }

    executor_type get_executor() { return _socket.get_executor(); }
    lowest_layer_type& lowest_layer() { return _socket.lowest_layer(); }
    const lowest_layer_type& lowest_layer() const { return _socket.lowest_layer(); }

    template <typename Buffers, typename Handler>
    void async_read_some(const Buffers& buffers, Handler&& handler) {
        // An empty read is how the stream runs a handler later, as if posted.
        if (!_turns || asio::buffer_size(buffers) == 0 || std::exchange(_hasTurn, false))
            return _socket.async_read_some(buffers, std::forward<Handler>(handler));
        _turns->end();
        // Shared, because the step must be copyable.
        auto shared = std::make_shared<std::decay_t<Handler>>(std::forward<Handler>(handler));
        _socket.async_read_some(buffers, [this, shared](const asio::error_code& error, std::size_t size) {
            if (error || !_turns)
                return (*shared)(error, size);
            _turns->await([shared, size](const asio::error_code& refusal) { (*shared)(refusal, refusal ? 0 : size); });
        });
    }

    template <typename Buffers, typename Handler>
    void async_write_some(const Buffers& buffers, Handler&& handler) {
        _socket.async_write_some(buffers, std::forward<Handler>(handler));
    }

private:
    Socket& _socket;
    std::optional<Turns> _turns;
    bool _hasTurn = false;
};

} // namespace net::detail
