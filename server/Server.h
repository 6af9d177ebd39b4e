#pragma once

#include "platform/net/EventLoop.h"
#include "server/Database.h"
#include "server/GameRoom.h"
#include "server/Lockout.h"
#include "server/Quota.h"
#include "server/Worker.h"

namespace server {

class Session;

/// Milliseconds since 1970.
std::int64_t systemDate();

/// What a client may leave in tracking.db. Events beyond the caps are dropped without a word.
struct TrackingLimits {
    /// Of an event's "DataVar", in bytes; a longer one is cut.
    std::size_t textLength = 256;
    int eventsPerBatch = 500;
    /// Of one address, however many connections it opens.
    int eventsPerMinute = 1000;
    /// Of the file. Past it new events are dropped, with one line in the log.
    std::uint64_t fileSize = Database::MAX_TRACKING_FILE_SIZE;
};

struct Options {
    std::filesystem::path dataFolder;
    /// The name of the game's room.
    std::string gameName = "Perkwell";
    /// Of scrypt, for new accounts.
    int passwordCost = 15;
    /// From one address group in an hour, however many connections it opens, and from all the groups of one network
    /// together. Past either a sign-up is refused unhashed.
    int signupsPerHour = 20;
    int networkSignupsPerHour = 200;
    std::function<std::int64_t()> date = systemDate;
    /// The least time between two updates of the lists to the room's members. Changes within it are gathered.
    std::chrono::milliseconds roomUpdateInterval{1'000};
    /// For whoever listens on the server's behalf to give to net::EventLoop::listen().
    net::Limits limits;
    TrackingLimits tracking;
};

/// The accounts, scores and photos of one game, served to whichever channels it is given. All of it happens on the
/// loop's thread, except for the database and the password hashing, which have threads of their own.
class Server {
public:
    /// The loop must outlive the server, and must not be run after it. Throws base::InputError.
    Server(net::EventLoop& loop, Options options);
    /// Closes every connection. Scores that have been read are still written.
    ~Server();

    void accept(std::shared_ptr<net::Channel> channel);

    /// Whether a request is with one of the other threads.
    bool isWorking() const { return _jobs > 0; }

private:
    friend class Session;

    net::EventLoop& _loop;
    Options _options;
    Database _database;
    GameRoom _room;
    Lockout _lockout;
    Quota _trackingQuota{_options.tracking.eventsPerMinute, Quota::MINUTE};
    Quota _signupQuota{_options.signupsPerHour, Quota::HOUR};
    Quota _networkSignupQuota{_options.networkSignupsPerHour, Quota::HOUR};
    /// Whether tracking.db has been found full, which is said once.
    bool _isTrackingFull = false;
    std::unordered_set<std::shared_ptr<Session>> _sessions;
    std::int64_t _guests = 0;
    int _jobs = 0;

    // Last, so that they stop before what their jobs use is gone.
    Worker _storage{1, Worker::AtExit::Finish};
    Worker _hashing{2, Worker::AtExit::Drop};
};

} // namespace server
