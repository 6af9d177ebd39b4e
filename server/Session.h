#pragma once

#include "platform/base/Log.h"
#include "platform/net/Messages.h"
#include "server/Server.h"

namespace server {

/// One client's connection. It handles one request at a time, so answers come in the order of the requests, and a
/// client cannot pile up work.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(Server& server, std::shared_ptr<net::Channel> channel) : _server(server), _channel(std::move(channel)) {}

    void start();
    /// The client has gone: work that has not started for it is dropped, and work that has finishes unanswered.
    void close();
    /// The server stops: what has been asked is still done, but nobody hears of it.
    void shutDown();

private:
    struct User {
        std::string name;
        /// 0 for a guest.
        int id = 0;
    };

    // Session.cpp
    /// The last thing a closing session does: the server lets go of it.
    void leave();
    void onMessage(std::string_view message);
    void greet(const net::Hello& hello);
    void logout();
    void join(const std::string& room);
    void onExtension(const net::ExtensionRequest& request);
    void send(const net::Reply& reply);
    void answer(const char* command, net::ServerObject parameters);

    // SessionAccounts.cpp
    void sendSalt(const net::ServerObject& request);
    void signUp(const net::ServerObject& request);
    void login(const net::LoginRequest& request);
    void checkPassword(const Account& account, const std::string& password);
    /// After a right password: where it came from is kept for the lockout, and then the user is logged in.
    void rememberAndAdmit(User user);
    bool refuseIfLocked(const Account& account);
    void admit(User user);

    // SessionScores.cpp
    void postScore(const net::ServerObject& request);
    void sendPictures(const net::ServerObject& request);

    // SessionTracking.cpp
    void track(const std::vector<const net::ServerObject*>& events, int visitId, bool isCurrentVisit);

    /// Runs `job` on the worker, in the turn of the client's address, and then `then` with its result back on the
    /// loop, even if the client has left by then, unless it left before the job started. The job must not touch the
    /// session. If it throws, the client is sent `onFailure` instead. Once the client has left, nothing new starts.
    template <typename Job, typename Then>
    void await(Worker& worker, net::Reply onFailure, Job job, Then then);
    void beginWait();
    void endWait();

    Server& _server;
    std::shared_ptr<net::Channel> _channel;
    bool _closed = false;
    bool _greeted = false;
    std::optional<User> _user;
    Visit _visit;
    int _waits = 0;
    /// The last job given to a worker, which may not have started, and what is taken back if it is dropped unstarted.
    Worker* _worker = nullptr;
    Worker::Ticket _job = 0;
    std::function<void()> _ifDropped;
};

template <typename Job, typename Then>
void Session::await(Worker& worker, net::Reply onFailure, Job job, Then then) {
    if (_closed)
        return;
    beginWait();
    _worker = &worker;
    _ifDropped = nullptr;
    _job = worker.add({_channel->peerNetwork(), _channel->peerGroup()},
                      [self = shared_from_this(), &loop = _server._loop, onFailure = std::move(onFailure),
                       job = std::move(job), then = std::move(then)]() mutable {
                          std::optional<std::invoke_result_t<Job&>> result;
                          try {
                              result.emplace(job());
                          } catch (const std::exception& error) {
                              base::warn("A request has failed: ", error.what());
                          }
                          // The session is handed back whole, so that it never ends on this thread.
                          loop.post([self = std::move(self), onFailure = std::move(onFailure), then = std::move(then),
                                     result = std::move(result)]() mutable {
                              if (result)
                                  then(std::move(*result));
                              else
                                  self->send(onFailure);
                              self->endWait();
                          });
                      });
}

} // namespace server
