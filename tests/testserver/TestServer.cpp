/*
 * Runs a real server on an event loop of its own within the test's process; the loop turns only
 * when poll() is called. step() turns the clients' loop and the server's until their traffic
 * counts agree and no work is pending, and settle() also polls the network, which may give rise to
 * more traffic. The options, the data folder and the reserved port outlast stop(), so start()
 * resumes with the same data at the same address. Accounts and scores are written by editData()
 * while the server is down.
 */
#include "tests/testserver/TestServer.h"

#include "api/com/EncryptLib.h"
#include "api/com/Requests.h"
#include "platform/base/Clock.h"
#include "platform/net/Crypto.h"
#include "platform/net/Network.h"

#include <netinet/in.h>
#include <unistd.h>

namespace testserver {
namespace {

constexpr int CHEAP_PASSWORD_COST = 4;

std::int64_t clockDate() {
    return base::Clock::exists() ? base::Clock::current().date() : 0;
}

std::int64_t clockMillis() {
    return base::Clock::exists() ? base::Clock::current().millis() : 0;
}

// Binds to port 0, for which the system picks a free port, and reads the choice back with
// getsockname. The socket never listens; it holds the port for as long as it is open, also while
// the server is stopped.
std::uint16_t reservePort(int reservation) {
    const int on = 1;
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (setsockopt(reservation, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(reservation, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(reservation, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::system_error(errno, std::generic_category(), "no free port");
    return ntohs(address.sin_port);
}

net::EventLoop& clientLoop() {
    net::EventLoop* loop = net::Network::current().loop();
    if (!loop)
        throw std::logic_error("the network was not given the test server's address");
    return *loop;
}

} // namespace

TestServer::TestServer(std::optional<net::Identity> identity)
    : _identity(std::move(identity)),
      _reservation(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)), _options{.dataFolder = dataFolder(),
                                                                             .passwordCost = CHEAP_PASSWORD_COST,
                                                                             .date = clockDate} {
    _address.port = reservePort(_reservation);
    _address.alwaysSecure = _identity.has_value();
    start();
}

TestServer::~TestServer() {
    close(_reservation);
}

// The server was built on the loop, so it goes first.
void TestServer::stop() {
    _server.reset();
    _loop.reset();
}

void TestServer::start() {
    if (_server)
        return;
    // The callback looks _server up only when a connection is accepted, so it can be handed over
    // before the server exists. The server in turn needs the loop, which fixes this order.
    _loop.emplace(clockMillis).listen(_address, _identity, _options.limits, [this](auto channel) {
        _server->accept(std::move(channel));
    });
    _server.emplace(*_loop, _options);
}

// The change is made to the options in use, so what earlier calls changed stays changed.
void TestServer::configure(const std::function<void(server::Options&)>& change) {
    stop();
    change(_options);
    start();
}

void TestServer::step() {
    repeatUntil([this] { return isInBalance(); },
                [this] {
                    clientLoop().poll();
                    poll();
                });
}

void TestServer::settle() {
    do {
        step();
        // The network's poll may make the client send again, which upsets the balance and calls
        // for another step.
        net::Network::current().poll();
    } while (!isInBalance());
}

bool TestServer::poll() {
    return _loop && _loop->poll();
}

void TestServer::awaitTaken(std::initializer_list<const RawConnection*> clients) {
    // Once a turn has found nothing to do, what it read in earlier turns has been seen to.
    bool isIdle = false;
    // Starts out as not idle, so at least one turn is made even if the clients' bytes have already
    // been taken.
    repeatUntil([&] { return isIdle && std::ranges::all_of(clients, &RawConnection::isTaken); },
                [&] { isIdle = !poll(); });
}

void TestServer::addUser(const std::string& name, const std::string& password) {
    const std::string salt = api::EncryptLib::GenerateSalt();
    server::Verifier verifier{{1}, CHEAP_PASSWORD_COST};
    // The key is derived from the salted hash of the password, not from the password itself. The
    // verifier has a salt of its own, apart from the account's.
    verifier.key = net::scrypt(api::EncryptLib::EncryptPassword(password, salt).value(), verifier.salt, verifier.cost);
    editData([&](server::Database& data) { data.addAccount({0, name, salt, verifier}, name + "@example.com"); });
}

void TestServer::addScore(const std::string& name, int points, const display::Bitmap* photo) {
    const server::Score score{.points = points,
                              .date = clockDate(),
                              .thumbnail = photo ? api::makeThumbnail(*photo).toArgb() : base::Bytes()};
    editData([&](server::Database& data) {
        data.addScore(data.findAccount(name).value().id, score, photo ? photo->toArgb() : base::Bytes());
    });
}

bool TestServer::isInBalance() const {
    const net::Traffic theirs = clientLoop().traffic();
    const net::Traffic ours = traffic();
    // What one end has sent, the other must have received, in both directions. If the clients sent
    // 120 bytes and the server has 100, 20 are still on their way. Equal counts are not enough
    // while a request is being worked on, as its answer is yet to be sent.
    return theirs.channels == ours.channels && theirs.sent == ours.received && theirs.received == ours.sent &&
           !isWorking();
}

void TestServer::editData(const std::function<void(server::Database&)>& edit) {
    const bool wasRunning = _server.has_value();
    stop();
    {
        // The inner block closes this database before the server opens the folder again.
        server::Database data(dataFolder());
        edit(data);
    }
    if (wasRunning)
        start();
}

void repeatUntil(const std::function<bool()>& condition, const std::function<void()>& turn) {
    // The limit is for the whole wait and is real time, not the game's clock, which may stand
    // still. The condition is tested first, so a wait that is already over makes no turn.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    for (bool first = true; !condition(); first = false) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("the other end of the connection has stopped answering");
        if (!first)
            std::this_thread::yield();
        turn();
    }
}

} // namespace testserver
