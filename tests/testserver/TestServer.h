#pragma once

#include "platform/display/Bitmap.h"
#include "server/Server.h"
#include "tests/testserver/RawConnection.h"
#include "tools/rig/TemporaryFolder.h"

namespace testserver {

/// A real server in this process, on a loopback port of its own, that only works when it is told to. Give its address
/// to the net::Network. Then `rig.onStep = [&] { server.step(); }` is a server that answers within a frame; stepping it
/// every tenth frame makes a slow one; and after stop() there is none. Its calendar, and the clock of its deadlines,
/// are the current base::Clock: without one, time stands still for it.
class TestServer {
public:
    explicit TestServer(std::optional<net::Identity> identity = std::nullopt);
    ~TestServer();

    const net::Address& address() const { return _address; }
    const std::filesystem::path& dataFolder() const { return _folder.path(); }

    /// Closes all connections and refuses new ones. The data and the port are kept.
    void stop();
    void start();
    /// Restarts it with other options, such as smaller limits.
    void configure(const std::function<void(server::Options&)>& change);
    const server::Options& options() const { return _options; }
    /// Whether a request is with the database or the password hashing.
    bool isWorking() const { return _server && _server->isWorking(); }

    /// One round trip: all that the current network has sent is handled, and the answers wait for its next poll.
    void step();
    /// Steps, and polls the network, until neither has more to say.
    void settle();
    /// A single turn of the server that waits for nothing, for clients that do not keep up or are not the network's.
    /// Whether there was anything to do.
    bool poll();
    /// Turns until it has read all that these clients have sent, and done all that it can with it: a test may move
    /// the clock then.
    void awaitTaken(std::initializer_list<const RawConnection*> clients);
    net::Traffic traffic() const { return _loop ? _loop->traffic() : net::Traffic(); }

    // These two restart a server that is running, so they come before the clients do.

    /// The e-mail address is the name at example.com.
    void addUser(const std::string& name, const std::string& password);
    /// The user must exist. A photo is 480 by 360.
    void addScore(const std::string& name, int points, const display::Bitmap* photo = nullptr);

private:
    bool isInBalance() const;
    void editData(const std::function<void(server::Database&)>& edit);

    drive::TemporaryFolder _folder;
    std::optional<net::Identity> _identity;
    /// A socket that only keeps other processes off the port.
    int _reservation;
    net::Address _address{"127.0.0.1"};
    server::Options _options;
    std::optional<net::EventLoop> _loop;
    std::optional<server::Server> _server;
};

/// Calls `turn` until the condition holds. Throws std::runtime_error rather than hang for good.
void repeatUntil(const std::function<bool()>& condition, const std::function<void()>& turn);

} // namespace testserver
