#include "server/Worker.h"

namespace server {

Worker::Worker(int threads, AtExit atExit) : _atExit(atExit) {
    for (int count = 0; count < threads; ++count)
        _threads.emplace_back([this] { work(); });
}

Worker::~Worker() {
    base::Turns<Job> dropped;
    const std::lock_guard lock(_mutex);
    _exiting = true;
    if (_atExit == AtExit::Drop) {
        std::swap(dropped, _jobs);
        _waiting.clear();
    }
    _changed.notify_all();
}

Worker::Ticket Worker::add(const std::string& owner, std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    const Ticket ticket = ++_lastTicket;
    _waiting.emplace(ticket, _jobs.push(owner, {ticket, std::move(job)}));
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
    while (true) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _exiting || !_jobs.empty(); });
        if (_jobs.empty())
            return;
        const Job job = _jobs.pop();
        _waiting.erase(job.ticket);
        lock.unlock();
        job.run();
    }
}

} // namespace server
