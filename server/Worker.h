#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace server {

/// Threads for work that would hold up the network. Jobs start in the order in which they were given.
class Worker {
public:
    /// What becomes of the jobs that have not started when the worker is destroyed.
    enum class AtExit { Finish, Drop };

    Worker(int threads, AtExit atExit);
    ~Worker();

    /// The job must not throw.
    void add(std::function<void()> job);

private:
    void work();

    AtExit _atExit;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    bool _exiting = false;
    std::vector<std::jthread> _threads;
};

} // namespace server
