#pragma once

#include <sqlite3.h>

#include <condition_variable>
#include <mutex>

namespace server {

/// Holds up every commit of the databases that this process opens while it lives, from the time it is shut until it
/// is opened or let go, so that a test can look at the server while a request is with the database, however fast the
/// disk is.
class StorageGate {
public:
    StorageGate() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(&hookCommits)); }
    StorageGate(const StorageGate&) = delete;
    StorageGate& operator=(const StorageGate&) = delete;
    ~StorageGate() {
        open();
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&hookCommits));
    }

    void shut() { setShut(true); }
    void open() { setShut(false); }

private:
    /// Shared with the threads that commit, which may go on after the gate is gone.
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool isShut = false;
    };

    static State& state() {
        static State shared;
        return shared;
    }

    static void setShut(bool isShut) {
        {
            const std::lock_guard lock(state().mutex);
            state().isShut = isShut;
        }
        state().changed.notify_all();
    }

    static int hookCommits(sqlite3* database, const char** /*error*/, const sqlite3_api_routines* /*api*/) {
        sqlite3_commit_hook(database, &awaitOpen, nullptr);
        return SQLITE_OK;
    }

    static int awaitOpen(void* /*unused*/) {
        std::unique_lock lock(state().mutex);
        state().changed.wait(lock, [] { return !state().isShut; });
        // The commit goes on.
        return 0;
    }
};

} // namespace server
