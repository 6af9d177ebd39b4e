#pragma once

#include "platform/net/EventLoop.h"
#include "platform/net/detail/Limiter.h"
#include "platform/net/detail/TlsStream.h"

#include <asio/ip/tcp.hpp>
#include <asio/ssl/context.hpp>

#include <deque>

namespace net::detail {

/// A channel over a TCP socket, with or without TLS. Its pending operations keep it alive. It holds buffers only
/// while bytes move: it reads what has come into a buffer that the thread's channels share, waits for the socket when
/// nothing has, and TLS gives its own back whenever they are empty.
class SocketChannel final : public Channel, public std::enable_shared_from_this<SocketChannel> {
public:
    using Socket = asio::ip::tcp::socket;
    using Tls = std::shared_ptr<asio::ssl::context>;

    /// A client's end, which connects to `server` when started; a server's end, already accepted, has none, and is
    /// held to the limits of its listener, if it has one.
    SocketChannel(Socket socket, std::optional<Address> server, Tls tls, Traffic& traffic,
                  std::shared_ptr<Limiter> limiter = nullptr, Limiter::Member member = {});
    SocketChannel(const SocketChannel&) = delete;
    SocketChannel& operator=(const SocketChannel&) = delete;
    ~SocketChannel() override;

    void start(Handlers handlers) override;
    void send(Frame frame) override;
    void sendLatest(Frame frame, const std::string& topic) override;
    void setPaused(bool paused) override;
    void close() override;
    const std::string& peerGroup() const override { return _peerGroup; }
    const std::string& peerNetwork() const override { return _peerNetwork; }

    /// Gives up its place with the limiter, stops at once, and soon after closes as if the peer had gone.
    void evict();
    /// Whether it waits for the peer to send more. It does not while it is paused, while the peer is behind, while it
    /// waits for its turn or for room.
    bool isWaitingForPeer() const { return _reading; }
    /// Whether the peer has closed its end, although the channel may not have read that far.
    bool hasPeerLeft();
    /// Its group's turn has come: it handles a message.
    void takeTurn();
    /// Its group's handshake turn has come: the handshake goes on with what the peer has sent.
    void takeHandshakeTurn();
    /// There is room again for what it reads.
    void resumeReading();

private:
    /// Goes on with what the socket is ready for, or fails with the error.
    using HandshakeStep = std::function<void(const asio::error_code&)>;
    struct Outgoing {
        Frame frame;
        /// Of a frame that only says how something stands now.
        std::optional<std::string> topic;
    };
    using Outbox = std::deque<Outgoing>;

    template <typename Step>
    auto then(Step step);

    void connect();
    void learnPeerAddress();
    void onConnected();
    /// Of what waits to be read, without taking it: would_block while nothing does, eof once the peer has closed.
    asio::error_code peek(char& byte);
    void awaitFirstByte();
    /// A server's end, whose first bytes are a TLS record.
    void awaitFirstHandshakeTurn();
    /// A step of the handshake, in a turn of its own where the server shares them out. While it waits for the peer it
    /// holds no turn.
    void shakeHands();
    /// For the peer to send more, or to take what the handshake sends, holding no turn meanwhile.
    void awaitPeerInHandshake(bool isReading);
    void awaitHandshakeTurn(HandshakeStep step);
    void endHandshakeTurn();
    void open();
    void receive();
    /// Reads what has come, or else once something has. `isOwnTask` when it runs in a task of its own, where it may go
    /// on at once.
    void readSome(bool isOwnTask);
    void readSoon();
    void awaitBytes();
    /// Over TLS, when a read has given nothing: tells the limiter whether a request has begun in a record.
    void followRecord();
    void deliver();
    void enqueue(Outgoing outgoing);
    /// The frames that have not begun to go: all but the one being written.
    Outbox::iterator unsent();
    /// What a frame that leaves the outbox no longer holds of the backlog.
    void uncount(const Outgoing& outgoing);
    /// Takes out a frame that has not begun to go.
    Outbox::iterator drop(const Outbox::iterator& frame);
    /// Takes out the frame that has gone.
    void written();
    void write();
    /// Of the frame being written, from `_writtenOfFront` on, as far as the socket takes it.
    void writeSecurely();
    void onWritten();
    void fail();
    void leaveLimiter();
    bool isGone() const { return _closed || _evicted; }
    bool isHeldBack() const;

    Socket _socket;
    asio::ip::tcp::resolver _resolver;
    std::optional<Address> _server;
    Tls _tls;
    /// From the first step of the handshake on.
    std::unique_ptr<TlsStream> _secure;
    /// What waits for a handshake turn.
    HandshakeStep _handshakeStep;
    Handlers _handlers;
    std::string _peerAddress;
    std::string _peerGroup;
    std::string _peerNetwork;

    FrameReader _reader;
    Outbox _outbox;
    /// Of the frame being written over TLS.
    std::size_t _writtenOfFront = 0;
    std::size_t _backlog = 0;
    /// Of the frames with a topic, of which there are two at most for each.
    std::size_t _latestBacklog = 0;

    Traffic& _traffic;
    std::int64_t _sent = 0;
    std::int64_t _received = 0;
    /// Null once it has left.
    std::shared_ptr<Limiter> _limiter;
    Limiter::Member _member;

    bool _open = false;
    bool _closed = false;
    bool _evicted = false;
    bool _paused = false;
    bool _reading = false;
    bool _awaitingTurn = false;
    bool _hasTurn = false;
    bool _waitingForRoom = false;
    /// What the request that the server is working on counts for.
    std::size_t _working = 0;
    /// Reading stopped while a request may have been arriving.
    bool _stalled = false;
    /// The limiter was told that a request has begun in a TLS record, none of which the reader holds yet.
    bool _requestInRecord = false;
    /// The message handler runs, with a view of the reader's bytes.
    bool _delivering = false;
};

} // namespace net::detail
