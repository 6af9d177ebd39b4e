#include "server/Worker.h"

namespace server {

Worker::Worker(int threads, AtExit atExit) : _atExit(atExit) {
    for (int count = 0; count < threads; ++count)
        _threads.emplace_back([this] { work(); });
}

Worker::~Worker() {
    const std::lock_guard lock(_mutex);
    _exiting = true;
    if (_atExit == AtExit::Drop)
        _jobs.clear();
    _changed.notify_all();
}

void Worker::add(std::function<void()> job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    _changed.notify_one();
}

void Worker::work() {
    while (true) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _exiting || !_jobs.empty(); });
        if (_jobs.empty())
            return;
        const std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
    }
}

} // namespace server
