/*
 * Keeps waiting callbacks in the order they were added and hands a response to the watchers and to
 * the oldest match. Delivery works on copies, so the lists are settled before a callback runs.
 */
#include "api/remote/ResponseCallbacks.h"

#include <algorithm>
#include <iterator>

namespace api {

// Watchers of the type stay.
void ResponseCallbacks::removeAll(std::string_view type) {
    std::erase_if(_entries, [type](const auto& entry) { return entry.type == type; });
}

void ResponseCallbacks::deliver(const Response& response) {
    const auto isGone = [](const auto& entry) { return !entry.isWanted(); };
    std::erase_if(_entries, isGone);
    std::erase_if(_watchers, isGone);
    const auto isOfType = [&](const auto& entry) { return entry.type == response.type; };

    // The registry is put in order first: a callback may register again, or cause the next response.
    std::vector<ResponseCallbackData> hearers;
    std::ranges::copy_if(_watchers, std::back_inserter(hearers), isOfType);
    if (const auto oldest = std::ranges::find_if(_entries, isOfType); oldest != _entries.end()) {
        // A reference to the copy in hearers, not to the entry, so type and group can still be
        // read after the entry is erased.
        const ResponseCallbackData& taker = hearers.emplace_back(*oldest);
        if (!taker.persistent)
            _entries.erase(oldest);
        if (taker.group != 0)
            std::erase_if(_entries, [&](const auto& entry) { return entry.group == taker.group; });
    }
    for (const ResponseCallbackData& hearer : hearers)
        hearer.callback(response.data);
}

} // namespace api
