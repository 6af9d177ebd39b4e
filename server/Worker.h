#pragma once

#include "platform/base/Turns.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace server {

/// Threads for work that would hold up the network. Owners, the clients' address groups within their networks, take
/// turns by the time that their jobs have held a thread against those that waited beside them (base::Turns), so that a
/// newcomer waits for the jobs under way and no more. An owner's jobs start in the order in which they were given.
class Worker {
public:
    /// What becomes of the jobs that have not started when the worker is destroyed.
    enum class AtExit { Finish, Drop };
    using Ticket = std::uint64_t;

    Worker(int threads, AtExit atExit);
    ~Worker();

    /// The job must not throw.
    Ticket add(const base::TurnOwner& owner, std::function<void()> job);
    /// Drops the job unless it has started, and tells whether it did. The job is destroyed on this thread.
    bool cancel(Ticket ticket);

private:
    struct Job {
        Ticket ticket;
        base::TurnOwner owner;
        std::function<void()> run;
    };

    void work();

    AtExit _atExit;
    std::mutex _mutex;
    std::condition_variable _changed;
    base::Turns<Job> _jobs;
    /// Of the jobs that have not started.
    std::unordered_map<Ticket, base::Turns<Job>::Handle> _waiting;
    Ticket _lastTicket = 0;
    bool _exiting = false;
    std::vector<std::jthread> _threads;
};

} // namespace server
