/*
 * Runs a TLS session directly on a non-blocking socket, through a custom BIO whose callbacks call
 * recv and send. Handshakes, reads and writes all go through one helper, which makes the library
 * call and turns its result into a status. The callbacks reach the stream through a pointer stored
 * in the BIO, and mark a transient socket error as retryable, which is what becomes WantRead or
 * WantWrite. Incoming bytes are also fed to the record follower before the library gets them.
 */
#include "platform/net/detail/TlsStream.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>

#include <cerrno>

namespace net::detail {
namespace {

bool isTransient(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// The library flushes its handshake output and takes 0 for a failure. Nothing is buffered here, so
// a flush has always succeeded.
long control(BIO* /*bio*/, int command, long /*number*/, void* /*pointer*/) {
    return command == BIO_CTRL_FLUSH ? 1 : 0;
}

} // namespace

TlsStream::TlsStream(asio::ip::tcp::socket& socket, ssl_ctx_st* context, Role role)
    : _socket(socket), _tls(SSL_new(context), SSL_free) {
    // Built once, by the first stream, and shared by all later ones.
    static BIO_METHOD* const method = [] {
        BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "channel socket");
        BIO_meth_set_read(made, readFromSocket);
        BIO_meth_set_write(made, writeToSocket);
        BIO_meth_set_ctrl(made, control);
        BIO_meth_set_create(made, [](BIO* bio) {
            // Until this flag is set, the library refuses to read or write through the BIO.
            BIO_set_init(bio, 1);
            return 1;
        });
        return made;
    }();
    BIO* bio = _tls ? BIO_new(method) : nullptr;
    if (!bio) {
        // Every call ends the stream.
        _tls.reset();
        return;
    }
    BIO_set_data(bio, this);
    // The session now owns the BIO, for both directions, and frees it with itself.
    SSL_set_bio(_tls.get(), bio, bio);
    // Partial writes let a call return after one record; a moving buffer lets a retry pass the
    // same bytes from another address.
    SSL_set_mode(_tls.get(),
                 SSL_MODE_RELEASE_BUFFERS | SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    if (role == Role::Server) {
        SSL_set_accept_state(_tls.get());
        _received.followHellos();
    } else {
        SSL_set_connect_state(_tls.get());
    }
}

TlsStream::~TlsStream() = default;

bool TlsStream::expectHost(const std::string& host) {
    if (!_tls)
        return false;
    X509_VERIFY_PARAM* check = SSL_get0_param(_tls.get());
    // Fails for anything but an address literal, so a name goes on to be sent as SNI and checked
    // as a host.
    if (X509_VERIFY_PARAM_set1_ip_asc(check, host.c_str()) == 1)
        return true;
    return SSL_ctrl(_tls.get(), SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, std::string(host).data()) ==
               1 &&
           X509_VERIFY_PARAM_set1_host(check, host.c_str(), host.size()) == 1;
}

TlsStream::Status TlsStream::handshake() {
    const Status status = call([](SSL* tls, std::size_t*) { return SSL_do_handshake(tls); }).status;
    if (status == Status::Done)
        _received.stopFollowingHellos();
    return status;
}

TlsStream::Progress TlsStream::read(std::span<char> into) {
    return call([into](SSL* tls, std::size_t* size) { return SSL_read_ex(tls, into.data(), into.size(), size); });
}

TlsStream::Progress TlsStream::write(std::string_view bytes) {
    return call([bytes](SSL* tls, std::size_t* size) { return SSL_write_ex(tls, bytes.data(), bytes.size(), size); });
}

template <typename Operation>
TlsStream::Progress TlsStream::call(Operation operation) {
    if (!_tls)
        return {Status::Ended};
    // What an earlier connection left on this thread's queue would be taken for this one's.
    ERR_clear_error();
    std::size_t size = 0;
    const int result = operation(_tls.get(), &size);
    return {result == 1 ? Status::Done : statusOf(result), size};
}

long TlsStream::verifyResult() const {
    return _tls ? SSL_get_verify_result(_tls.get()) : X509_V_ERR_UNSPECIFIED;
}

// Must directly follow the call, on the same thread, because the verdict also depends on the error
// queue.
TlsStream::Status TlsStream::statusOf(int result) const {
    switch (SSL_get_error(_tls.get(), result)) {
    case SSL_ERROR_WANT_READ: return Status::WantRead;
    case SSL_ERROR_WANT_WRITE: return Status::WantWrite;
    default: return Status::Ended;
    }
}

int TlsStream::readFromSocket(BIO* bio, char* into, int size) {
    auto& stream = *static_cast<TlsStream*>(BIO_get_data(bio));
    BIO_clear_retry_flags(bio);
    // A closed socket's number may already be another connection's.
    if (stream.refusedHello() || !stream._socket.is_open())
        return -1;
    const ssize_t read = ::recv(stream._socket.native_handle(), into, static_cast<std::size_t>(size), 0);
    // With EAGAIN, recv's -1 becomes WantRead; without the flag, the same -1 becomes Ended, as
    // does 0 when the peer has closed.
    if (read < 0 && isTransient(errno))
        BIO_set_retry_read(bio);
    if (read <= 0)
        return static_cast<int>(read);
    stream._received.feed({into, static_cast<std::size_t>(read)});
    // The library has not had these bytes: it takes the read for a broken connection.
    return stream.refusedHello() ? -1 : static_cast<int>(read);
}

int TlsStream::writeToSocket(BIO* bio, const char* from, int size) {
    auto& stream = *static_cast<TlsStream*>(BIO_get_data(bio));
    BIO_clear_retry_flags(bio);
    if (!stream._socket.is_open())
        return -1;
    // Without MSG_NOSIGNAL, writing to a connection the peer has closed could raise SIGPIPE and
    // kill the process.
    const ssize_t written = ::send(stream._socket.native_handle(), from, static_cast<std::size_t>(size), MSG_NOSIGNAL);
    if (written < 0 && isTransient(errno))
        BIO_set_retry_write(bio);
    return static_cast<int>(written);
}

} // namespace net::detail
