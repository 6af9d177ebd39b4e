/*
 * Holds requests in memory until they are ready, and moves them to and from a field of the store.
 * Each waiting entry carries a flag that tells whether the field already has a copy. readBack
 * loads the copies, release sends the entries and then deletes their copies, and store writes only
 * those that have none before it empties the queue. The flag is what keeps entries from being
 * stored twice.
 */
#include "api/com/WaitingQueue.h"

#include "platform/net/Protocol.h"

#include <algorithm>
#include <array>
#include <utility>

namespace api {
namespace {

/// The list screen asks for these again when it needs them.
constexpr std::array<std::string_view, 2> DO_NOT_CACHE_LIST = {kinds::FACESNAP_IMAGES,
                                                               net::protocol::FACESNAP_HIGH_SCORES};

net::ServerObject toStored(const QueuedRequestData& entry) {
    return {{"Kind", entry.type},
            {"Command", entry.request.type},
            {"UseRoom", entry.request.useRoom},
            {"Parameters", entry.request.data}};
}

net::ServerObject toStored(const RoomVarsRequestData& entry) {
    return {{"Room", entry.room}, {"Variable", entry.type}};
}

bool fromStored(const net::ServerObject& stored, QueuedRequestData& entry) {
    entry.type = stored.get<std::string>("Kind").value_or("");
    entry.request.type = stored.get<std::string>("Command").value_or("");
    entry.request.useRoom = stored.get<bool>("UseRoom").value_or(false);
    entry.request.data = stored.get<net::ServerObject>("Parameters").value_or(net::ServerObject());
    // Missing or mistyped values were replaced by defaults above, so encoding the entry again and
    // comparing exposes them. An entry without Kind gains an empty one, differs from what was
    // stored and is refused.
    return toStored(entry) == stored;
}

bool fromStored(const net::ServerObject& stored, RoomVarsRequestData& entry) {
    entry = {stored.get<std::string>("Room").value_or(""), stored.get<std::string>("Variable").value_or("")};
    return toStored(entry) == stored;
}

} // namespace

template <typename Entry>
void WaitingQueue<Entry>::release(const std::function<bool(const Entry&)>& isReady,
                                  const std::function<void(const Entry&)>& send) {
    // The count is fixed at the start, so a send that puts its entry back in the queue cannot keep
    // this loop running forever.
    for (std::size_t left = _waiting.size(); left > 0; --left) {
        // Each round searches from the front again, since the last send may have changed the list
        // and the readiness of others.
        const auto next = std::ranges::find_if(_waiting, [&](const Waiting& each) { return isReady(each.entry); });
        if (next == _waiting.end())
            return;
        const Waiting taken = std::move(*next);
        // The entry leaves the list before it is sent, so that send can push or store without
        // meeting it again.
        _waiting.erase(next);
        send(taken.entry);
        // The copy goes only after send has returned; if send throws, the request is still in the
        // store.
        if (taken.isStored)
            forget(taken.entry);
    }
}

template <typename Entry>
void WaitingQueue<Entry>::store() {
    for (const auto& [entry, isStored] : _waiting) {
        if (!isStored && std::ranges::count(DO_NOT_CACHE_LIST, entry.type) == 0)
            _store.append(_field, toStored(entry));
    }
    _waiting.clear();
    // The entries now exist only in the store, so the next readBack has to load them again.
    _isReadBack = false;
}

template <typename Entry>
void WaitingQueue<Entry>::readBack() {
    // Sets the flag and tests its old value in one step; a second call before the next store would
    // otherwise add every entry twice.
    if (std::exchange(_isReadBack, true))
        return;
    for (const net::ServerObject& stored : _store.list(_field)) {
        if (Entry entry; fromStored(stored, entry))
            _waiting.push_back({std::move(entry), true});
    }
}

template <typename Entry>
void WaitingQueue<Entry>::forget(const Entry& entry) {
    std::vector<net::ServerObject> stored = _store.list(_field);
    // Removes only the first match, so of two equal requests the other copy stays until it is sent
    // too.
    if (const auto sent = std::ranges::find(stored, toStored(entry)); sent != stored.end())
        stored.erase(sent);
    _store.setList(_field, stored);
    _store.flush();
}

// The template's methods are defined in this source file, so each entry type in use has to be
// instantiated here.
template class WaitingQueue<QueuedRequestData>;
template class WaitingQueue<RoomVarsRequestData>;

} // namespace api
