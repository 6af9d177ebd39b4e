#include "platform/net/detail/SocketChannel.h"

#include "platform/base/Log.h"

#include <asio/connect.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <netinet/tcp.h>
#include <openssl/x509_vfy.h>

namespace net::detail {
namespace {

/// A server takes no more requests from a client that is this far behind with reading its answers, not counting the
/// frames that say how things stand, which take each other's place...
constexpr std::size_t BACKLOG_TO_WAIT = 1U << 20U;
/// ...and what is sent unasked does not pile up beyond this.
constexpr std::size_t BACKLOG_TO_CLOSE = 32U << 20U;

/// No frame starts with this byte: it would be far too large.
constexpr char TLS_HANDSHAKE_RECORD = 0x16;

/// What every channel of this thread reads into, one at a time. What it read is taken at once, so that no channel
/// holds a buffer while it waits.
std::span<char> readBuffer() {
    thread_local std::vector<char> buffer(Limiter::READ_SIZE);
    return buffer;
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
    asio::error_code ignored;
    _socket.non_blocking(true, ignored);
    if (!_tls)
        return open();
    _secure = std::make_unique<TlsStream>(_socket, _tls->native_handle(), TlsStream::Role::Client);
    if (!_secure->expectHost(_server->host))
        return fail();
    shakeHands();
}

asio::error_code SocketChannel::peek(char& byte) {
    asio::error_code error;
    _socket.receive(asio::buffer(&byte, 1), Socket::message_peek, error);
    return error;
}

void SocketChannel::awaitFirstByte() {
    asio::error_code ignored;
    _socket.non_blocking(true, ignored);
    _socket.async_wait(Socket::wait_read, then([this] {
                           char first = 0;
                           const asio::error_code error = peek(first);
                           if (error == asio::error::would_block)
                               awaitFirstByte();
                           else if (!error && _tls && first == TLS_HANDSHAKE_RECORD)
                               awaitFirstHandshakeTurn();
                           else if (!error && !_peerAddress.empty() && isLoopback(_peerAddress))
                               open();
                           else
                               fail();
                       }));
}

void SocketChannel::awaitFirstHandshakeTurn() {
    // What TLS takes of memory is made only in the turn, so that those who wait hold no more than their socket.
    awaitHandshakeTurn([this](const asio::error_code& error) {
        if (error)
            return fail();
        _secure = std::make_unique<TlsStream>(_socket, _tls->native_handle(), TlsStream::Role::Server);
        shakeHands();
    });
}

void SocketChannel::shakeHands() {
    const TlsStream::Status status = _secure->handshake();
    if (status == TlsStream::Status::WantRead || status == TlsStream::Status::WantWrite)
        return awaitPeerInHandshake(status == TlsStream::Status::WantRead);
    endHandshakeTurn();
    if (const long verdict = _secure->verifyResult(); _server && verdict != X509_V_OK)
        base::warn("The certificate of ", _server->text(), " is refused: ", X509_verify_cert_error_string(verdict));
    if (const auto announced = _secure->refusedHello(); announced && _limiter)
        _limiter->refuseHello(_member, *announced);
    if (status == TlsStream::Status::Done)
        open();
    else
        fail();
}

void SocketChannel::awaitPeerInHandshake(bool isReading) {
    // The turn ends once the loop has come round to it, as a write of the answer would have: ended at once, the turns
    // would fill the loop with handshakes back to back, and every step of other clients would wait for all of them.
    asio::post(_socket.get_executor(), [self = shared_from_this()] { self->endHandshakeTurn(); });
    _socket.async_wait(isReading ? Socket::wait_read : Socket::wait_write, then([this, isReading] {
                           // A peer that has gone takes no turn to be seen off.
                           char next = 0;
                           if (const asio::error_code error = isReading ? peek(next) : asio::error_code();
                               error && error != asio::error::would_block)
                               return fail();
                           awaitHandshakeTurn([this](const asio::error_code& error) {
                               if (error)
                                   fail();
                               else
                                   shakeHands();
                           });
                       }));
}

void SocketChannel::awaitHandshakeTurn(HandshakeStep step) {
    // The last turn is over, if that has not been seen to yet.
    endHandshakeTurn();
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
        // The handler's view of the reader's bytes must stay as it is until it returns.
        if (_delivering)
            readSoon();
        else
            readSome(false);
    }
}

void SocketChannel::readSoon() {
    asio::post(_socket.get_executor(), [self = shared_from_this()] {
        if (!self->isGone())
            self->readSome(true);
    });
}

void SocketChannel::awaitBytes() {
    _socket.async_wait(Socket::wait_read, then([this] { readSome(true); }));
}

void SocketChannel::readSome(bool isOwnTask) {
    // What has come is taken from the shared buffer at once; the rest of the work is a task of its own, as if the
    // socket had read it.
    const auto goOn = [this, isOwnTask](auto step) {
        if (isOwnTask)
            step();
        else
            asio::post(_socket.get_executor(), [self = shared_from_this(), step] {
                if (!self->isGone())
                    step();
            });
    };
    const std::span<char> buffer = readBuffer().first(_limiter ? _limiter->readSize() : Limiter::READ_SIZE);
    std::size_t size = 0;
    if (_secure) {
        const TlsStream::Progress read = _secure->read(buffer);
        if (read.status == TlsStream::Status::WantRead) {
            followRecord();
            return awaitBytes();
        }
        // Such as an answer that the peer's message calls for.
        if (read.status == TlsStream::Status::WantWrite) {
            _socket.async_wait(Socket::wait_write, then([this] { readSome(true); }));
            return;
        }
        if (read.status == TlsStream::Status::Ended)
            return goOn([this] { fail(); });
        size = read.size;
    } else {
        asio::error_code error;
        size = _socket.read_some(asio::buffer(buffer.data(), buffer.size()), error);
        if (error == asio::error::would_block)
            return awaitBytes();
        if (error)
            return goOn([this] { fail(); });
    }
    // A request that began in a record began at the record's first byte.
    const bool begunInRecord = std::exchange(_requestInRecord, false);
    const bool wasEmpty = _reader.held() == 0 && !begunInRecord;
    _reader.feed({buffer.data(), size});
    goOn([this, size, wasEmpty] {
        _reading = false;
        if (_limiter) {
            _limiter->hold(_member, _reader.held(), wasEmpty);
            _limiter->arrived(_member, size);
        }
        receive();
    });
}

void SocketChannel::followRecord() {
    if (!_limiter)
        return;
    // Nothing of a record can be read until it is whole, but its first byte is the first of a request, as a frame's is.
    const bool begun = _reader.held() == 0 && _secure->isMidRecord();
    if (begun == _requestInRecord)
        return;
    _requestInRecord = begun;
    // A record that has ended with nothing to read, such as a new key, began none.
    if (begun)
        _limiter->begin(_member);
    else
        _limiter->hold(_member, 0, true);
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
    if (_secure)
        return writeSecurely();
    asio::async_write(_socket, asio::buffer(*_outbox.front().frame),
                      [self = shared_from_this()](const asio::error_code&, std::size_t) { self->onWritten(); });
}

void SocketChannel::writeSecurely() {
    const std::string_view frame = *_outbox.front().frame;
    while (_writtenOfFront < frame.size()) {
        const TlsStream::Progress written = _secure->write(frame.substr(_writtenOfFront));
        if (written.status == TlsStream::Status::Ended)
            break;
        if (written.status != TlsStream::Status::Done) {
            const auto readiness =
                written.status == TlsStream::Status::WantRead ? Socket::wait_read : Socket::wait_write;
            _socket.async_wait(readiness, [self = shared_from_this()](const asio::error_code& error) {
                if (!error)
                    return self->writeSecurely();
                self->_writtenOfFront = 0;
                self->onWritten();
            });
            return;
        }
        _writtenOfFront += written.size;
    }
    _writtenOfFront = 0;
    // As a write on the socket would, it is done in a later task.
    asio::post(_socket.get_executor(), [self = shared_from_this()] { self->onWritten(); });
}

void SocketChannel::onWritten() {
    // A failed write closes nothing: the peer's last messages may still be waiting, and reading will find the end.
    written();
    if (!isGone() && !_outbox.empty())
        write();
    receive();
}

void SocketChannel::fail() {
    if (_closed)
        return;
    close();
    _handlers.onClosed();
}

} // namespace net::detail
