#include "platform/net/EventLoop.h"

#include "platform/base/Files.h"
#include "platform/net/detail/Limiter.h"
#include "platform/net/detail/SocketChannel.h"

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <asio/steady_timer.hpp>

#include <algorithm>
#include <list>
#include <map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace net {
namespace {

using asio::ip::tcp;
using detail::Limiter;
using detail::SocketChannel;

/// Enough for a few pictures, and little enough that a peer that never stops sending cannot hold up a frame.
constexpr int HANDLERS_PER_POLL = 128;
constexpr std::chrono::milliseconds ACCEPT_RETRY_DELAY(100);
/// Connections taken from the system's queue in one go: enough to keep it short, and few enough that the loop's other
/// work goes on between them.
constexpr int ACCEPTS_AT_ONCE = 512;
/// Deadlines are kept to within a tenth of the shorter, and no more closely than this.
constexpr std::chrono::milliseconds MIN_SWEEP_INTERVAL(10);
constexpr std::chrono::milliseconds MAX_SWEEP_INTERVAL(1000);
/// Once so many connections have closed since the most were open, the memory that they left is given back to the
/// system. The allocator would keep it, scattered, and the next wave would not fit in all of it.
constexpr std::int64_t CLOSED_TO_GIVE_BACK = 256;

std::int64_t steadyMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

SocketChannel::Tls makeTls(asio::ssl::context::method role) {
    auto tls = std::make_shared<asio::ssl::context>(role);
    SSL_CTX_set_min_proto_version(tls->native_handle(), TLS1_3_VERSION);
    return tls;
}

SocketChannel::Tls makeClientTls() {
    auto tls = makeTls(asio::ssl::context::tls_client);
    tls->set_verify_mode(asio::ssl::verify_peer);
    tls->set_default_verify_paths();
    return tls;
}

SocketChannel::Tls makeServerTls(const Identity& identity) {
    auto tls = makeTls(asio::ssl::context::tls_server);
    asio::error_code error;
    if (tls->use_certificate_chain_file(identity.certificate.string(), error))
        throw base::InputError(identity.certificate.string() + " cannot be read as a PEM certificate");
    if (tls->use_private_key_file(identity.key.string(), asio::ssl::context::pem, error) ||
        SSL_CTX_check_private_key(tls->native_handle()) != 1)
        throw base::InputError(identity.key.string() + " cannot be read as the certificate's PEM key");
    return tls;
}

class Listener {
public:
    Listener(tcp::acceptor acceptor, SocketChannel::Tls tls, Traffic& traffic, const Limits& limits,
             EventLoop::Clock clock, EventLoop::Acceptor onAccept)
        : _acceptor(std::move(acceptor)), _retry(_acceptor.get_executor()), _sweep(_acceptor.get_executor()),
          _tls(std::move(tls)), _traffic(traffic),
          _limiter(std::make_shared<Limiter>(limits, std::move(clock), traffic,
                                             [executor = _acceptor.get_executor()](std::function<void()> task) {
                                                 asio::post(executor, std::move(task));
                                             })),
          _onAccept(std::move(onAccept)) {
        // So that accept() can empty the system's queue without waiting.
        _acceptor.non_blocking(true);
        accept();
        sweepLater();
    }

    std::uint16_t port() const { return _acceptor.local_endpoint().port(); }

    void sweep() {
        _limiter->sweep();
        _mostOpen = std::max(_mostOpen, _traffic.channels);
        if (_mostOpen - _traffic.channels >= CLOSED_TO_GIVE_BACK) {
            _mostOpen = _traffic.channels;
#ifdef __GLIBC__
            malloc_trim(0);
#endif
        }
    }

private:
    void accept() {
        _acceptor.async_accept([this](const asio::error_code& error, tcp::socket socket) {
            if (error) {
                // Most likely the process is out of file descriptors until a client leaves.
                _retry.expires_after(ACCEPT_RETRY_DELAY);
                _retry.async_wait([this](const asio::error_code&) { accept(); });
                return;
            }
            take(std::move(socket));
            // Those waiting in the system's queue are taken at once, so that a client waits there only for the
            // accepting of those ahead of it, not for the work that they make: that is shared out by group here.
            for (int more = 1; more < ACCEPTS_AT_ONCE; ++more) {
                tcp::socket next(_acceptor.get_executor());
                asio::error_code none;
                _acceptor.accept(next, none);
                if (none)
                    break;
                take(std::move(next));
            }
            accept();
        });
    }

    void take(tcp::socket socket) {
        asio::error_code gone;
        const auto peer = socket.remote_endpoint(gone).address();
        // A refused client is closed with its socket.
        const std::string ip = peer.to_string();
        if (const auto member = gone ? std::nullopt : _limiter->admit(addressNetwork(ip), addressGroup(ip)))
            _onAccept(
                std::make_shared<SocketChannel>(std::move(socket), std::nullopt, _tls, _traffic, _limiter, *member));
    }

    void sweepLater() {
        const Limits& limits = _limiter->limits();
        _sweep.expires_after(std::clamp(std::min(limits.greetingDeadline, limits.requestDeadline) / 10,
                                        MIN_SWEEP_INTERVAL, MAX_SWEEP_INTERVAL));
        _sweep.async_wait([this](const asio::error_code& cancelled) {
            if (!cancelled) {
                sweep();
                sweepLater();
            }
        });
    }

    tcp::acceptor _acceptor;
    asio::steady_timer _retry;
    asio::steady_timer _sweep;
    SocketChannel::Tls _tls;
    Traffic& _traffic;
    std::shared_ptr<Limiter> _limiter;
    EventLoop::Acceptor _onAccept;
    /// Since memory was last given back.
    std::int64_t _mostOpen = 0;
};

} // namespace

struct EventLoop::State {
    explicit State(Clock ticks) : clock(std::move(ticks)) {}

    /// Runs the tasks that are due and were set before it began, and tells how many.
    int runTimers() {
        const std::int64_t now = clock();
        const std::uint64_t setBefore = timersSet;
        int ran = 0;
        for (auto due = timers.begin(); due != timers.end() && due->first.time <= now;) {
            if (due->first.order >= setBefore) {
                ++due;
                continue;
            }
            const std::function<void()> task = std::move(due->second);
            timers.erase(due);
            task();
            ++ran;
            // The task may have set or dropped others.
            due = timers.begin();
        }
        return ran;
    }

    /// While the loop runs, a real timer wakes it for the next task.
    void wakeForTimers() {
        if (timers.empty() || (wakeAt && *wakeAt <= timers.begin()->first.time))
            return;
        wakeAt = timers.begin()->first.time;
        wake.expires_after(std::chrono::milliseconds(std::max<std::int64_t>(0, *wakeAt - clock())));
        wake.async_wait([this](const asio::error_code& cancelled) {
            if (cancelled)
                return;
            wakeAt.reset();
            runTimers();
            wakeForTimers();
        });
    }

    Clock clock;
    Traffic traffic;
    asio::io_context context{1};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(context);
    std::optional<asio::signal_set> signals;
    std::list<Listener> listeners;
    std::map<Timer::Key, std::function<void()>> timers;
    std::uint64_t timersSet = 0;
    asio::steady_timer wake{context};
    std::optional<std::int64_t> wakeAt;
};

EventLoop::EventLoop() : EventLoop(steadyMillis) {}

EventLoop::EventLoop(Clock clock) : _state(std::make_unique<State>(std::move(clock))) {}

EventLoop::~EventLoop() = default;

std::int64_t EventLoop::now() const {
    return _state->clock();
}

EventLoop::Timer EventLoop::at(std::int64_t time, std::function<void()> task) {
    const Timer::Key key{time, _state->timersSet++};
    _state->timers.emplace(key, std::move(task));
    _state->wakeForTimers();
    return {*_state, key};
}

EventLoop::Timer::Timer(Timer&& other) noexcept : _state(std::exchange(other._state, nullptr)), _key(other._key) {}

EventLoop::Timer& EventLoop::Timer::operator=(Timer&& other) noexcept {
    if (this != &other) {
        const Timer dropped(std::move(*this));
        _state = std::exchange(other._state, nullptr);
        _key = other._key;
    }
    return *this;
}

EventLoop::Timer::~Timer() {
    if (_state)
        _state->timers.erase(_key);
}

bool EventLoop::Timer::isSet() const {
    return _state && _state->timers.contains(_key);
}

Dialer EventLoop::dialer(const Address& server) {
    // Reading the machine's trusted certificates takes a while, so it is done now rather than in a frame.
    const auto tls = server.alwaysSecure || !isLoopback(server.host) ? makeClientTls() : nullptr;
    return [&state = *_state, server, tls] {
        return std::make_shared<SocketChannel>(tcp::socket(state.context), server, tls, state.traffic);
    };
}

std::uint16_t EventLoop::listen(const Address& address, const std::optional<Identity>& identity, const Limits& limits,
                                Acceptor onAccept) {
    const std::string refusal = "cannot listen on " + address.text() + ": ";
    asio::error_code isName;
    const auto ip = asio::ip::make_address(address.host == "localhost" ? "127.0.0.1" : address.host, isName);
    if (isName)
        throw base::InputError(refusal + "not an IP address");
    if (!identity && !isLoopback(address.host))
        throw base::InputError(refusal + "beyond loopback a certificate and its key are needed");

    auto tls = identity ? makeServerTls(*identity) : nullptr;
    try {
        tcp::acceptor acceptor(_state->context, {ip, address.port});
        return _state->listeners
            .emplace_back(std::move(acceptor), std::move(tls), _state->traffic, limits, _state->clock,
                          std::move(onAccept))
            .port();
    } catch (const asio::system_error& error) {
        throw base::InputError(refusal + error.code().message());
    }
}

bool EventLoop::poll() {
    int handled = 0;
    while (handled < HANDLERS_PER_POLL && _state->context.poll_one() > 0)
        ++handled;
    handled += _state->runTimers();
    // After the work that was ready, so that what a client sent in time is read before its time is judged.
    for (Listener& listener : _state->listeners)
        listener.sweep();
    return handled > 0;
}

void EventLoop::run() {
    _state->context.run();
}

void EventLoop::stopOn(const std::vector<int>& signals) {
    _state->signals.emplace(_state->context);
    for (const int signal : signals)
        _state->signals->add(signal);
    _state->signals->async_wait([this](const asio::error_code& cancelled, int) {
        if (!cancelled)
            stop();
    });
}

void EventLoop::post(std::function<void()> task) {
    asio::post(_state->context, std::move(task));
}

void EventLoop::stop() {
    _state->context.stop();
}

const Traffic& EventLoop::traffic() const {
    return _state->traffic;
}

} // namespace net
