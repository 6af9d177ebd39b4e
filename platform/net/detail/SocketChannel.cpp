#include "platform/net/detail/SocketChannel.h"

#include "platform/base/Log.h"

#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <netinet/tcp.h>

namespace net::detail {
namespace {

/// A server takes no more requests from a client that is this far behind with reading its answers, not counting the
/// frames that say how things stand, which take each other's place...
constexpr std::size_t BACKLOG_TO_WAIT = 1U << 20U;
/// ...and what is sent unasked does not pile up beyond this.
constexpr std::size_t BACKLOG_TO_CLOSE = 32U << 20U;

/// No frame starts with this byte: it would be far too large.
constexpr char TLS_HANDSHAKE_RECORD = 0x16;

bool expectHost(SSL* connection, const std::string& host) {
    X509_VERIFY_PARAM* check = SSL_get0_param(connection);
    if (X509_VERIFY_PARAM_set1_ip_asc(check, host.c_str()) == 1)
        return true;
    return SSL_ctrl(connection, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, std::string(host).data()) ==
               1 &&
           X509_VERIFY_PARAM_set1_host(check, host.c_str(), host.size()) == 1;
}

} // namespace

SocketChannel::SocketChannel(Socket socket, std::optional<Address> server, Tls tls, Traffic& traffic,
                             std::shared_ptr<Limiter> limiter, Limiter::Member member)
    : _socket(std::move(socket)), _resolver(_socket.get_executor()), _server(std::move(server)), _tls(std::move(tls)),
      _reader(_server ? MAX_REPLY_SIZE : MAX_REQUEST_SIZE), _traffic(traffic), _limiter(std::move(limiter)),
      _member(member) {
    learnPeerAddress();
    ++_traffic.channels;
    if (_limiter)
        _limiter->attach(_member, *this);
}

SocketChannel::~SocketChannel() {
    leaveLimiter();
}

/// The completion handler that goes on with `step`, unless the operation failed or the channel was closed or evicted
/// meanwhile.
template <typename Step>
auto SocketChannel::then(Step step) {
    return [self = shared_from_this(), step](const asio::error_code& error, const auto&... results) {
        if (error)
            self->fail();
        else if (!self->isGone())
            step(results...);
    };
}

template <typename Operation>
void SocketChannel::withStream(Operation operation) {
    if (_secure)
        operation(*_secure);
    else
        operation(_socket);
}

void SocketChannel::start(Handlers handlers) {
    _handlers = std::move(handlers);
    if (_server)
        connect();
    else
        awaitFirstByte();
}

void SocketChannel::send(Frame frame) {
    enqueue({std::move(frame), std::nullopt});
}

void SocketChannel::sendLatest(Frame frame, const std::string& topic) {
    if (isGone())
        return;
    // The stale one gives back its room before the new one takes some.
    if (const auto stale = std::ranges::find(unsent(), _outbox.end(), topic, &Outgoing::topic); stale != _outbox.end())
        drop(stale);
    enqueue({std::move(frame), topic});
}

void SocketChannel::enqueue(Outgoing outgoing) {
    if (isGone())
        return;
    if (_backlog > BACKLOG_TO_CLOSE && !_server)
        return evict();
    ++_sent;
    ++_traffic.sent;
    _backlog += outgoing.frame->size();
    if (outgoing.topic)
        _latestBacklog += outgoing.frame->size();
    _outbox.push_back(std::move(outgoing));
    // Making room for it may take this very channel.
    if (_limiter)
        _limiter->queue(_member, _outbox.back().frame);
    if (_open && _outbox.size() == 1 && !isGone())
        write();
}

SocketChannel::Outbox::iterator SocketChannel::unsent() {
    return _open && !_outbox.empty() ? std::next(_outbox.begin()) : _outbox.begin();
}

void SocketChannel::uncount(const Outgoing& outgoing) {
    _backlog -= outgoing.frame->size();
    if (outgoing.topic)
        _latestBacklog -= outgoing.frame->size();
}

SocketChannel::Outbox::iterator SocketChannel::drop(const Outbox::iterator& frame) {
    uncount(*frame);
    --_sent;
    --_traffic.sent;
    if (_limiter)
        _limiter->drop(_member, frame->frame);
    return _outbox.erase(frame);
}

void SocketChannel::written() {
    const Outgoing& frame = _outbox.front();
    uncount(frame);
    if (_limiter)
        _limiter->unqueue(_member, frame.frame);
    _outbox.pop_front();
}

void SocketChannel::setPaused(bool paused) {
    _paused = paused;
    if (paused)
        return;
    if (_limiter && std::exchange(_working, 0) > 0)
        _limiter->work(_member, 0);
    asio::post(_socket.get_executor(), [self = shared_from_this()] { self->receive(); });
}

void SocketChannel::close() {
    if (std::exchange(_closed, true))
        return;
    leaveLimiter();
    // It holds the channel, which holds it.
    if (_handshakeStep)
        takeHandshakeTurn();
    --_traffic.channels;
    _traffic.sent -= _sent;
    _traffic.received -= _received;
    _resolver.cancel();
    asio::error_code ignored;
    _socket.close(ignored);
}

void SocketChannel::evict() {
    leaveLimiter();
    if (std::exchange(_evicted, true) || _closed)
        return;
    // The memory goes now, for the sake of the budgets, although the channel ends only after what is ready to run; but
    // not the message that is being handled, which may be what made this client send too much.
    if (!_delivering)
        _reader = FrameReader(0);
    for (auto frame = unsent(); frame != _outbox.end();)
        frame = drop(frame);
    asio::post(_socket.get_executor(), [self = shared_from_this()] { self->fail(); });
}

void SocketChannel::leaveLimiter() {
    if (!_limiter)
        return;
    for (const Outgoing& outgoing : _outbox)
        _limiter->drop(_member, outgoing.frame);
    std::exchange(_limiter, nullptr)->leave(_member);
}

void SocketChannel::connect() {
    asio::error_code isName;
    auto address = asio::ip::make_address(_server->host, isName);
    if (!isName || isLoopback(_server->host)) {
        // No name server gets to say where "localhost" is: the connection to it is not encrypted.
        if (isName)
            address = asio::ip::address_v4::loopback();
        _socket.async_connect({address, _server->port}, then([this] { onConnected(); }));
        return;
    }
    _resolver.async_resolve(_server->host, std::to_string(_server->port), then([this](const auto& endpoints) {
                                asio::async_connect(_socket, endpoints, then([this](const auto&) { onConnected(); }));
                            }));
}

void SocketChannel::learnPeerAddress() {
    asio::error_code unknown;
    const auto peer = _socket.remote_endpoint(unknown);
    if (!unknown) {
        _peerAddress = peer.address().to_string();
        _peerGroup = addressGroup(_peerAddress);
        _peerNetwork = addressNetwork(_peerAddress);
    }
}

void SocketChannel::onConnected() {
    learnPeerAddress();
    if (_tls)
        shakeHands(asio::ssl::stream_base::client);
    else
        open();
}

void SocketChannel::awaitFirstByte() {
    _socket.async_receive(asio::buffer(_chunk, 1), Socket::message_peek, then([this](std::size_t) {
                              if (_tls && _chunk[0] == TLS_HANDSHAKE_RECORD)
                                  awaitFirstHandshakeTurn();
                              else if (!_peerAddress.empty() && isLoopback(_peerAddress))
                                  open();
                              else
                                  fail();
                          }));
}

void SocketChannel::awaitFirstHandshakeTurn() {
    // What TLS takes of memory is made only in the turn, so that those who wait hold no more than their socket.
    awaitHandshakeTurn([this](const asio::error_code& error) {
        if (error)
            fail();
        else
            shakeHands(asio::ssl::stream_base::server, true);
    });
}

void SocketChannel::shakeHands(asio::ssl::stream_base::handshake_type role, bool hasTurn) {
    _secure.emplace(_socket, *_tls);
    if (_server && !expectHost(_secure->native_handle(), _server->host))
        return fail();
    if (_limiter)
        _secure->next_layer().takeTurns(
            TurnTakingSocket::Turns{[this](TurnTakingSocket::Step step) { awaitHandshakeTurn(std::move(step)); },
                                    [this] { endHandshakeTurn(); }},
            hasTurn);
    _secure->async_handshake(role, [this, next = then([this] { open(); })](const asio::error_code& error) {
        _secure->next_layer().takeTurns(std::nullopt);
        endHandshakeTurn();
        if (const long verdict = SSL_get_verify_result(_secure->native_handle()); _server && verdict != X509_V_OK)
            base::warn("The certificate of ", _server->text(), " is refused: ", X509_verify_cert_error_string(verdict));
        next(error);
    });
}

void SocketChannel::awaitHandshakeTurn(TurnTakingSocket::Step step) {
    _handshakeStep = std::move(step);
    if (_limiter)
        _limiter->awaitHandshake(_member);
    else
        takeHandshakeTurn();
}

void SocketChannel::takeHandshakeTurn() {
    // The handshake's work is a task of its own, as the other clients' are.
    asio::post(_socket.get_executor(), [self = shared_from_this()] {
        if (const auto step = std::exchange(self->_handshakeStep, nullptr))
            step(self->isGone() ? asio::error::operation_aborted : asio::error_code());
    });
}

void SocketChannel::endHandshakeTurn() {
    if (_limiter)
        _limiter->endHandshake(_member);
}

void SocketChannel::open() {
    asio::error_code ignored;
    _socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    _socket.set_option(Socket::keep_alive(true), ignored);
    _open = true;
    if (!_outbox.empty())
        write();
    receive();
}

bool SocketChannel::isHeldBack() const {
    return isGone() || !_open || _paused || (!_server && _backlog - _latestBacklog > BACKLOG_TO_WAIT);
}

void SocketChannel::receive() {
    while (!_reading && !_awaitingTurn) {
        if (isHeldBack()) {
            _stalled = true;
            return;
        }
        if (_waitingForRoom)
            return;
        if (_reader.isBroken())
            return fail();
        if (_reader.hasMessage()) {
            // A server's clients take turns by address, a message a turn.
            if (_limiter && !std::exchange(_hasTurn, false)) {
                _awaitingTurn = true;
                return _limiter->awaitTurn(_member);
            }
            deliver();
            continue;
        }
        // Time in which nothing was read does not count against the request that is arriving.
        if (std::exchange(_stalled, false) && _limiter)
            _limiter->hold(_member, _reader.held(), true);
        // Time in which it waits for room goes on counting.
        if (_limiter && !_limiter->mayRead(_member)) {
            _waitingForRoom = true;
            return;
        }
        // An idle client keeps no room for the messages that it has sent, which the budget no longer counts.
        if (_reader.held() == 0 && !_delivering)
            _reader.compact();
        _reading = true;
        const std::size_t most = _limiter ? _limiter->readSize() : _chunk.size();
        withStream([this, most](auto& stream) {
            stream.async_read_some(asio::buffer(_chunk.data(), most), then([this](std::size_t size) {
                                       _reading = false;
                                       const bool wasEmpty = _reader.held() == 0;
                                       _reader.feed({_chunk.data(), size});
                                       if (_limiter) {
                                           _limiter->hold(_member, _reader.held(), wasEmpty);
                                           _limiter->arrived(_member, size);
                                       }
                                       receive();
                                   }));
        });
    }
}

void SocketChannel::deliver() {
    const std::string_view message = *_reader.next();
    ++_received;
    ++_traffic.received;
    if (_limiter) {
        if (_received == 1)
            _limiter->greet(_member);
        _limiter->hold(_member, _reader.held(), true);
        _limiter->took(_member);
    }
    if (isGone())
        return;
    // The handler may read again, and so come back here.
    const bool outer = std::exchange(_delivering, true);
    _handlers.onMessage(message);
    _delivering = outer;
    // A request that is still being worked on counts for as long as that lasts, but once: the bytes that it came in
    // are given back, since the work has its own copy.
    if (_limiter && _paused && !isGone() && !outer) {
        _working = message.size();
        _reader.compact();
        _limiter->work(_member, _working);
        _limiter->hold(_member, _reader.held(), false);
    }
}

void SocketChannel::takeTurn() {
    _awaitingTurn = false;
    _hasTurn = true;
    receive();
}

void SocketChannel::resumeReading() {
    asio::post(_socket.get_executor(), [self = shared_from_this()] {
        self->_waitingForRoom = false;
        self->receive();
    });
}

bool SocketChannel::hasPeerLeft() {
    tcp_info state{};
    socklen_t size = sizeof state;
    // A peer that has sent its last byte, or reset the connection; what it sent before may still be unread.
    return getsockopt(_socket.native_handle(), IPPROTO_TCP, TCP_INFO, &state, &size) == 0 &&
           (state.tcpi_state == TCP_CLOSE_WAIT || state.tcpi_state == TCP_CLOSE);
}

void SocketChannel::write() {
    // A failed write closes nothing: the peer's last messages may still be waiting, and reading will find the end.
    const auto onWritten = [this, self = shared_from_this()](const asio::error_code&, std::size_t) {
        written();
        if (!isGone() && !_outbox.empty())
            write();
        receive();
    };
    withStream([&](auto& stream) { asio::async_write(stream, asio::buffer(*_outbox.front().frame), onWritten); });
}

void SocketChannel::fail() {
    if (_closed)
        return;
    close();
    _handlers.onClosed();
}

} // namespace net::detail
