#pragma once

#include "api/com/LocalStore.h"
#include "api/com/Requests.h"

#include <list>

namespace api {

/// Requests that cannot go out yet, oldest first, and the field of the store in which they outlast the run.
/// A stored entry stays in the store until it has been sent. `Entry` is QueuedRequestData or RoomVarsRequestData.
template <typename Entry>
class WaitingQueue {
public:
    WaitingQueue(LocalStore& store, std::string field) : _store(store), _field(std::move(field)) {}

    bool empty() const { return _waiting.empty(); }
    void push(Entry entry) { _waiting.push_back({std::move(entry), false}); }

    /// Takes out the entries that are ready, and sends each. `send` may use the queue.
    void release(const std::function<bool(const Entry&)>& isReady, const std::function<void(const Entry&)>& send);

    /// Empties the queue into the store, which is left to be flushed. What is only good for this moment is dropped.
    void store();
    /// Puts the stored entries behind the waiting ones, unless they are in the queue already.
    void readBack();

private:
    struct Waiting {
        Entry entry;
        bool isStored;
    };

    void forget(const Entry& entry);

    LocalStore& _store;
    std::string _field;
    std::list<Waiting> _waiting;
    bool _isReadBack = false;
};

} // namespace api
