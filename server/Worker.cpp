#include "server/Worker.h"

namespace server {
namespace {

/// Of a thread's time, in milliseconds: a group, or a network, that has had a second more than those that wait beside
/// it is busy, however few jobs it gives at once.
constexpr double QUANTUM = 1000;

} // namespace

Worker::Worker(int threads, AtExit atExit) : _atExit(atExit), _jobs(QUANTUM) {
    for (int count = 0; count < threads; ++count)
        _threads.emplace_back([this] { work(); });
}

Worker::~Worker() {
    base::Turns<Job> dropped(QUANTUM);
    const std::lock_guard lock(_mutex);
    _exiting = true;
    if (_atExit == AtExit::Drop) {
        std::swap(dropped, _jobs);
        _waiting.clear();
    }
    _changed.notify_all();
}

Worker::Ticket Worker::add(const base::TurnOwner& owner, std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    const Ticket ticket = ++_lastTicket;
    _waiting.emplace(ticket, _jobs.push(owner, {ticket, owner, std::move(job)}));
    _changed.notify_one();
    return ticket;
}

bool Worker::cancel(Ticket ticket) {
    std::function<void()> dropped;
    const std::lock_guard lock(_mutex);
    const auto waiting = _waiting.find(ticket);
    if (waiting == _waiting.end())
        return false;
    dropped = std::move(waiting->second.item->run);
    _jobs.erase(waiting->second);
    _waiting.erase(waiting);
    return true;
}

void Worker::work() {
    using namespace std::chrono;
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _exiting || !_jobs.empty(); });
        if (_jobs.empty())
            return;
        Job job = _jobs.pop();
        _waiting.erase(job.ticket);
        lock.unlock();
        const steady_clock::time_point start = steady_clock::now();
        // What it holds goes with it, unlocked, since that may call back.
        std::exchange(job.run, nullptr)();
        lock.lock();
        _jobs.serve(job.owner, duration<double, std::milli>(steady_clock::now() - start).count());
    }
}

} // namespace server
